/*
 * Serves and changes what a player shows to others: profile numbers, face, photo, country and the
 * champion document. Each method finds its account by the request's uid and answers with a failure
 * when there is none. Changes are made on the account in memory and then saved. Photos are kept
 * apart from the accounts, one file for each account id, and the account holds just the face
 * number that points to them.
 */
#include "engine/io/FileIo.h"
#include "standin/core/JsonMembers.h"
#include "standin/web/WebApi.h"

namespace standin {
namespace {

// In bytes of the request's text, counted before anything but letters is dropped.
constexpr std::size_t kLongestCountryCode = 4;
// The face of an uploaded photo, and the sex bits that keep only the sex: the head kind of one's own picture is 0.
constexpr std::uint8_t kPhotoFace = 128;
constexpr std::uint8_t kSexBits = 3;

// The opening bytes of PNG and of JPEG; nothing after them is looked at.
bool IsPicture(std::string_view bytes) { return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8"); }

std::vector<std::pair<const char*, std::int64_t>> ProfileNumbers(const Account& account) {
  const GameCounters& games = account.games;
  return {{"usernum", account.id},
          {"sex", account.sexAndHead},
          {"face", account.face},
          {"last_money", account.coins},
          {"user_cue", account.cue},
          {"user_cue_grade", account.Item(account.cue).level},
          {"user_cue_skin", account.skins.contains(account.cue) ? account.skins.at(account.cue) : 0},
          {"user_table", account.table},
          {"win", games.wins},
          {"lose", games.losses},
          {"perfects", games.perfectGames},
          {"win_series_max", games.longestSeries},
          {"eight_games", games.knockoutsPlayed},
          {"eight_no1", games.knockoutTitles},
          {"win_skq", games.snookerWins},
          {"lose_skq", games.snookerLosses},
          {"s_highest", games.highestBreak},
          {"s_score_50", games.breaks50},
          {"s_score_100", games.breaks100},
          {"s_score_147", games.breaks147}};
}

}  // namespace

// The client reads the numbers of a profile from texts.
WebReply WebApi::Profile(const WebRequest& request) {
  Account* const account = UserOf(request);
  if (!account) return R"({"status":1})";
  MemberWriter profile;
  // These two numbers stay JSON numbers; those added below become texts.
  profile("status", 0)("face_audit", account->faceAudit ? 1 : 0)("username", account->name)("CountryCode",
                                                                                            account->country);
  for (const auto& [key, number] : ProfileNumbers(*account)) profile(key, std::to_string(number));
  // "1" for a chosen cue that cannot be used now. Cue 0 is not reported as invalid.
  profile("user_cue_invalid", std::to_string(account->cue != 0 && !world_.BooksOf(*account).IsUsable(account->cue)));
  profile("is_online", std::to_string(world_.online.count(account->id)));
  return JsonText(profile.json);
}

WebReply WebApi::ChampionDocument(const WebRequest& request) {
  const Account* const account = UserOf(request);
  return account ? WebReply(account->championDocument) : WebReply::kNotFound;
}

WebReply WebApi::SaveChampionDocument(const WebRequest& request) {
  Account* const account = UserOf(request);
  // Key 0 is refused outright, since a tempwd of "0" would otherwise match it. The comparison is
  // between texts, so a missing tempwd matches no key.
  if (!account || account->loginKey == 0 || request.Text("tempwd") != std::to_string(account->loginKey))
    return WebReply::kForbidden;
  // Kept as sent, and ChampionDocument gives back the same text.
  account->championDocument = request.Text("data");
  world_.accounts.Save(*account);
  return "ok";
}

// The next three requests carry no secret. The most that can be checked is that their user is logged in.

WebReply WebApi::SetFace(const WebRequest& request) {
  Account* const account = UserOf(request);
  if (!account || !world_.online.contains(account->id)) return WebReply::kForbidden;
  account->face = static_cast<std::uint8_t>(request.Number("face"));
  account->sexAndHead = static_cast<std::uint8_t>(request.Number("sex"));
  // Ends the wait that UploadHead began. The photo's file stays, and Head goes on serving it.
  account->faceAudit = false;
  world_.accounts.Save(*account);
  return "ok";
}

WebReply WebApi::SetCountry(const WebRequest& request) {
  Account* const account = UserOf(request);
  if (!account || !world_.online.contains(account->id)) return WebReply::kForbidden;
  account->country.clear();
  // Cut first, filtered afterwards: "U-S-A" becomes "U-S-" and then "us". The letter is unsigned
  // because isalpha and tolower are undefined for negative values other than EOF.
  for (const unsigned char letter : request.Text("country_code").substr(0, kLongestCountryCode)) {
    if (std::isalpha(letter)) account->country += static_cast<char>(std::tolower(letter));
  }
  world_.accounts.Save(*account);
  return "ok";
}

// The photo becomes the face, awaiting a look until the next face change.
WebReply WebApi::UploadHead(const WebRequest& request) {
  Account* const account = UserOf(request);
  if (!account || !world_.online.contains(account->id)) return WebReply::kForbidden;
  if (!IsPicture(request.Text("pic"))) return WebReply::kBadRequest;
  std::error_code shownByTheWrite;
  // The error is dropped on purpose: without the folder the write below fails and gives the
  // answer.
  create_directories(HeadFile(*account).parent_path(), shownByTheWrite);
  // Written before the account changes, so a failed write leaves the old face in place.
  if (!engine::WriteFileAtomically(HeadFile(*account), request.Text("pic"))) return WebReply::kUnavailable;
  account->face = kPhotoFace;
  // Keeps the two lowest bits: 5 becomes 1.
  account->sexAndHead &= kSexBits;
  account->faceAudit = true;
  world_.accounts.Save(*account);
  return "ok";
}

WebReply WebApi::Head(const WebRequest& request) {
  const Account* const account = UserOf(request);
  // An unknown user and an account without a photo both end in 404.
  const auto picture = account ? engine::ReadWholeFile(HeadFile(*account)) : std::nullopt;
  return picture ? WebReply(*picture) : WebReply::kNotFound;
}

std::filesystem::path WebApi::HeadFile(const Account& account) const {
  // Named by the id with no extension, so a new photo replaces the old one, be it PNG or JPEG.
  return world_.folder / "heads" / std::to_string(account.id);
}

}  // namespace standin
