// Profiles and head pictures on the web server.
#include <algorithm>
#include <filesystem>
#include <utility>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "data/system/PostJson.h"
#include "data/system/WebAddress.h"
#include "engine/io/FileIo.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "framework/core/AppGlobals.h"
#include "framework/core/Json.h"
#include "framework/platform/Utility.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/dialogs/TipDlg.h"

namespace {

// What follows the plus tells OnProfileReply whose reply it is, as in "DownUserHead+1001". None of
// these three marks begins with another, so a reply matches one at most.
constexpr char kHeadMark[] = "DownUserHead+";
constexpr char kSocialHeadMark[] = "DownUserSocialHead+";
constexpr char kProfileMark[] = "DownUserInfo+";
constexpr char kPictureTip[] = "MODE_TAG_PUTIMAGERESULT";
constexpr int kStockFaces = 25;
// 128, read as signed 8 bits: the player's uploaded photo.
constexpr std::int8_t kPhotoFace = -128;
constexpr float kUploadDelaySeconds = 1;
// The web server takes a head of up to 3 MiB behind its few fields; a head is shown at less than 200 pixels.
constexpr std::size_t kLargestHeadBytes = 3 << 20;
constexpr int kLongestHeadSide = 4096;

// The ids 1 to 4294967294; 0 and the largest 32-bit number are no users on the web.
bool IsWebUser(UserId user) { return user >= 1 && user < UINT32_MAX; }

UserId ParseUser(const std::string& text) { return engine::Value(text).AsInt64(); }

// The test net has a head host of its own, with the usual head host as its fallback; that one
// falls back to the main host.
std::string HeadHost() {
  const std::string host = Deployment::Text("web.host.heads", webapi::MainHost());
  return GameConfig::getInstance()->getappNet() == kTestNet ? Deployment::Text("web.host.heads.test", host) : host;
}

std::string OwnHeadPath() { return JxTool::GetNetHeadImagePath(UserDoc().GetUserId(), false); }

// OnHeadUploaded passes the player's id once the server has taken the photo. The other callers
// pass 0.
void PostHeadChanged(UserId user) { PushNotification("Notification_HeadUpFinish", PostedId(user)); }

void StoreHead(UserId user, const std::string& path, const std::string& picture) {
  // The format is told from the bytes, so an error page sent in place of a picture does not
  // replace a stored head.
  if (path.empty() || JxTool::ImageFormatOf(picture) == ImageFormat::Unknown) return;
  // Told only after the file is written, so that whoever hears it finds the new picture.
  if (engine::WriteFileAtomically(path, picture, engine::FileAccess::OwnerOnly))
    PushNotification("Notification_HeadDownFinish", PostedId(user));
}

// `arguments` is "kind+social id+user id"; the social id may hold a plus itself.
void StoreSocialHead(const std::string& arguments, const std::string& picture) {
  // Cutting at the first and the last plus keeps those inside the social id: in "2+ab+c+1001" it
  // is "ab+c", and the user is 1001. Both positions are equal when there is one plus or none, and
  // then nothing is stored.
  const std::size_t first = arguments.find('+'), last = arguments.rfind('+');
  if (first == last) return;
  const auto kind = static_cast<SocialType>(engine::Value(arguments).AsInt());
  const std::string socialId = arguments.substr(first + 1, last - first - 1);
  const UserId user = ParseUser(arguments.substr(last + 1));
  StoreHead(user, JxTool::GetSocialHeadImagePath(kind, socialId, user, false), picture);
}

// A profile's numbers come as texts, and each may be missing.
struct Profile {
  // Only a reference, so the parsed reply must outlive the Profile.
  const Json::Value& members;

  // Leaves the field as it is when the member is missing, and tells whether it was there. A record
  // thus keeps its earlier values where a profile is incomplete.
  template <class Field>
  bool Read(const char* key, Field& field) const {
    const auto text = json::TextMember(members, key);
    if (text) field = static_cast<Field>(engine::Value(*text).AsInt64());
    return text.has_value();
  }
};

void ReadLooks(const Profile& profile, UserDocBaseInfo& user) {
  if (const auto name = json::TextMember(profile.members, "username")) user.name = JxTool::UTF8TOGBK(*name);
  // Sex and kind of head share one number, so both are replaced together or not at all.
  if (MPMSG::SexAndHead packed; profile.Read("sex", packed.bits)) {
    user.sex = packed.Sex();
    user.headKind = packed.HeadKind();
  }
  profile.Read("face", user.face);
  const std::string country = json::TextMember(profile.members, "CountryCode").value_or("");
  // Kept in lower case; UpUserCountryCode turns the player's own into upper case for the web.
  if (!country.empty()) user.countryCode = JxTool::ToLower(country);
  profile.Read("is_online", user.online);
}

void ReadOutfit(const Profile& profile, UserDocBaseInfo& user) {
  // Only a 0 that was really sent becomes the free cue. A missing member leaves the record's cue
  // alone, and the table below is treated the same way.
  if (profile.Read("user_cue", user.cue.id) && user.cue.id == 0) user.cue.id = prop::kFreeCue;
  if (profile.Read("user_table", user.table) && user.table == 0) user.table = prop::kFreeTable;
  profile.Read("user_cue_grade", user.cue.grade);
  profile.Read("user_cue_invalid", user.cue.invalid);
  profile.Read("user_cue_skin", user.cue.skin);
  profile.Read("last_money", user.coins);
}

void ReadFeats(const Profile& profile, UserDocBaseInfo& user) {
  profile.Read("perfects", user.pool.perfectGames);
  profile.Read("win_series_max", user.pool.longestSeries);
  profile.Read("eight_games", user.pool.knockoutsPlayed);
  profile.Read("eight_no1", user.pool.knockoutTitles);
  profile.Read("s_highest", user.snooker.highestBreak);
  profile.Read("s_score_50", user.snooker.breaks50);
  profile.Read("s_score_100", user.snooker.breaks100);
  profile.Read("s_score_147", user.snooker.breaks147);
}

// Of the game being played, the table has newer figures than the web.
void ReadResults(const Profile& profile, UserDocBaseInfo& user) {
  const bool playing = SystemData::IsLoggedInAtTable();
  const RoomType room = GameData().GetCurRoomType();
  // The room decides which results are held back: at a pool table the web's snooker results are
  // still read, and the other way round.
  if (!playing || !IsPoolRoom(room)) {
    profile.Read("win", user.pool.wins);
    profile.Read("lose", user.pool.losses);
  }
  if (!playing || !IsSnookerRoom(room)) {
    if (std::int32_t wins = 0; profile.Read("win_skq", wins)) user.snooker.wins = wins;
    if (std::int32_t losses = 0; profile.Read("lose_skq", losses)) user.snooker.losses = losses;
  }
}

}  // namespace

// Asks for nothing when the user is no web user, when a Facebook id is empty, or for any other
// kind of account.
void SystemData::WebDownUserHead(UserId user, SocialType kind, const std::string& socialId) {
  if (!IsWebUser(user)) return;
  if (kind == SocialType::None) {
    GetWebWithMark(kHeadMark + std::to_string(user),
                   fmt::format("https://{}/blog/bloghome/image.php?action=csbphoto&uid={}", HeadHost(), user));
  } else if (kind == SocialType::Facebook && !socialId.empty()) {
    const std::string host = Deployment::Text("web.host.social", HeadHost());
    // The reply is nothing but a picture, so the mark has to carry all that StoreSocialHead needs
    // to find the file's path.
    GetWebWithMark(fmt::format("{}{}+{}+{}", kSocialHeadMark, static_cast<int>(kind), socialId, user),
                   fmt::format("https://{}/{}/picture?type=large", host, url::Encode(socialId)));
  }
}

void SystemData::WebDownLoadUserInfo(UserId user) {
  if (!IsWebUser(user)) return;
  // `uid` is the user asked about and `uid2` the player who asks.
  const std::string query = fmt::format("action=getmobileinfo_base&uid={}&uid2={}&gt=mkq", user, UserDoc().GetUserId());
  GetWebWithMark(kProfileMark + std::to_string(user), InterfaceAddress(query));
}

void SystemData::OnProfileReply(const std::string& mark, const std::string& body) {
  if (const auto id = MarkArguments(mark, kHeadMark)) {
    StoreHead(ParseUser(*id), JxTool::GetNetHeadImagePath(ParseUser(*id), false), body);
  }
  if (const auto arguments = MarkArguments(mark, kSocialHeadMark)) StoreSocialHead(*arguments, body);
  if (const auto id = MarkArguments(mark, kProfileMark)) OnProfile(ParseUser(*id), body);
}

void SystemData::OnProfile(UserId user, const std::string& reply) {
  const Json::Value members = json::Parse(reply);
  const Profile profile{members};
  UserDocBaseInfo& record = UserDoc().EditUser(user);
  UserId subject = 0;
  // A reply counts only with status 0 and the same user number as in the mark. Otherwise the
  // record stays as it was, but the notifications below still go out.
  if (json::IntMember(members, "status") == 0 && profile.Read("usernum", subject) && subject == user) {
    // Of the player's own profile only the state of the picture's review is taken; the other
    // values here would overwrite the player's own record.
    if (user != UserDoc().GetUserId()) {
      for (const auto read : {ReadLooks, ReadOutfit, ReadFeats, ReadResults}) read(profile, record);
    } else if (const auto audit = json::IntMember(members, "face_audit")) {
      UserDoc().player_.headAwaitsReview = *audit != 0;
    }
  }
  PushNotification("Notification_UserBaseInfo", PostedId(user));
  PushNotification("Notification_OtherInfoUpdata", PostedId(user));
}

void SystemData::WebChangeUserHead(std::uint8_t headKind, std::int8_t face) {
  UserDocInfo& player = UserDoc().player_;
  // The first two faces are the boy and the girl.
  if (face == 0 || face == 1) player.sex = face;
  // A face that is not among the cards is replaced by a random stock face from 0 to 24.
  player.face = GetAllCards().contains(face) ? face : static_cast<std::int8_t>(lrand48() % kStockFaces);
  player.headKind = headKind;
  player.headAwaitsReview = false;
  const std::string query = fmt::format("action=SetSysFace&uid={}&face={}&sex={}", player.userId, player.face,
                                        MPMSG::SexAndHead::Of(player.sex, headKind).bits);
  GetWebWithMark("Mark_ChangeUserHead", InterfaceAddress(query));
  PostHeadChanged(0);
}

void SystemData::SelectUserCustumHead(GetImageType source) {
  // Asked before the picker opens, so that the player does not choose a picture that would then be
  // dropped.
  if (WaitsForHeadUpload()) return;
  // The answer only tells whether the device goes along with the request; the picture itself comes
  // through the callback.
  const DeviceAnswer answer = Utility::putUserImage(source, std::bind_front(&SystemData::UserImageCallbackFunc, this));
  if (answer == DeviceAnswer::Refused) TipDlg::showTipDlg(kPictureTip, "KEY_PUTIMAGE_REFUSE", Tips_Type::Info);
  if (answer == DeviceAnswer::Failed) TipDlg::showTipDlg(kPictureTip, "KEY_PUTIMAGE_FAILED", Tips_Type::Alert);
}

// Whether the bytes make a head the web server takes and every screen can draw: small, and whole when decoded. The
// sides are read from the header first, since decoding takes all the memory that they ask for.
bool SystemData::IsFitHead(std::string_view picture) {
  if (picture.empty() || picture.size() > kLargestHeadBytes) return false;
  const ImageFormat format = JxTool::ImageFormatOf(picture);
  // Any other format yields no size, which the last check refuses.
  const auto size = format == ImageFormat::Png    ? engine::Image::PeekPngSize(picture)
                    : format == ImageFormat::Jpeg ? engine::Image::PeekJpegSize(picture)
                                                  : std::nullopt;
  // The order matters: Decode runs only once the sides are known to be small enough. At 4096 by
  // 4096 and four bytes a pixel that is still 64 MiB.
  return size && std::max(size->width, size->height) <= kLongestHeadSide && engine::Image::Decode(picture);
}

bool SystemData::WaitsForHeadUpload() {
  // headBefore_ is set from the moment a new photo is written until OnHeadUploaded takes it, so it
  // also marks an upload as pending.
  if (!headBefore_) return false;
  TipDlg::showTipDlg(kPictureTip, "KEY_PUTIMAGE_SENDING", Tips_Type::Info);
  return true;
}

void SystemData::UserImageCallbackFunc(const std::string& picture) {
  if (picture.empty()) return PostHeadChanged(0);
  // A second one, asked for before the first came, would overwrite the head that the first one's answer restores.
  if (WaitsForHeadUpload()) return;
  if (!IsFitHead(picture)) {
    TipDlg::showTipDlg(kPictureTip, "KEY_PUTIMAGE_UNFIT", Tips_Type::Alert);
    return PostHeadChanged(0);
  }
  // Read before the new photo is written to the same path, since afterwards the old picture is
  // gone.
  const engine::FileContents before = engine::ReadFileContents(OwnHeadPath());
  if (!engine::WriteFileAtomically(OwnHeadPath(), picture, engine::FileAccess::OwnerOnly)) return PostHeadChanged(0);
  const UserDocInfo& player = UserDoc().getuserInfo();
  // Taken before WebUploadUserHead changes these fields. Without a readable old picture `file`
  // stays empty, which later means that the new one is to be removed.
  headBefore_ =
      HeadBefore{.kind = player.headKind,
                 .face = player.face,
                 .awaitsReview = player.headAwaitsReview,
                 .file = before.state == engine::FileState::Read ? std::optional(before.bytes) : std::nullopt};
  timers_.After("upload head", kUploadDelaySeconds, [this] { UpHead(); });
}

// An empty reply is a refusal, a failure or a time-out: the head the player had comes back, picture and all. Only a
// head that the server has taken is told as changed.
void SystemData::OnHeadUploaded(const std::string& reply) {
  // Taking the value out ends the pending state, so the next photo can be chosen, and a second
  // answer finds nothing to restore.
  const std::optional<HeadBefore> before = std::exchange(headBefore_, std::nullopt);
  if (!before) return;
  if (!reply.empty()) return PostHeadChanged(UserDoc().GetUserId());
  UserDocInfo& player = UserDoc().player_;
  player.headKind = before->kind;
  player.face = before->face;
  player.headAwaitsReview = before->awaitsReview;
  std::error_code ignored;
  // With no earlier picture to put back, the photo that was not accepted is deleted.
  if (before->file) {
    engine::WriteFileAtomically(OwnHeadPath(), *before->file, engine::FileAccess::OwnerOnly);
  } else {
    std::filesystem::remove(OwnHeadPath(), ignored);
  }
  // Both caches go by path and may still hold the photo that was not accepted. Dropping it makes
  // the restored file be read anew.
  engine::FrameCache::Get().Remove(OwnHeadPath());
  engine::TextureCache::Get().Remove(OwnHeadPath());
  TipDlg::showTipDlg(kPictureTip, "KEY_PUTIMAGE_NOTSENT", Tips_Type::Alert);
  PostHeadChanged(0);
}

void SystemData::UpHead() {
  // The new photo lies under the same path as the old one, so the cached old picture has to go
  // before it is drawn again.
  engine::FrameCache::Get().Remove(OwnHeadPath());
  engine::TextureCache::Get().Remove(OwnHeadPath());
  // Without a network no answer comes.
  if (!WebUploadUserHead()) OnHeadUploaded("");
}

// The uploaded photo becomes the head on the web server by itself. A portrait change sent beside it could arrive after
// it and undo it, and would make every player a boy.
bool SystemData::WebUploadUserHead() {
  // Reads what UserImageCallbackFunc has written. False means that the file could not be read or
  // that there is no network, and UpHead then brings the old head back.
  const auto picture = engine::ReadWholeFile(OwnHeadPath());
  if (!picture) return false;
  UserDocInfo& player = UserDoc().player_;
  // The player sees the photo as the head before the server has answered. These are the three
  // fields that OnHeadUploaded restores after a failure.
  player.headKind = kOwnHead;
  player.face = kPhotoFace;
  player.headAwaitsReview = true;
  const auto id = static_cast<std::int64_t>(player.userId);
  return PostWebWithMark(kUploadHeadMark, InterfaceAddress(),
                         fmt::format("action=uploadimg&uid={}&ext=png&pic={}", id, *picture)) != kNoNetwork;
}

void SystemData::UpUserCountryCode() {
  const UserDocInfo& player = UserDoc().getuserInfo();
  std::string country = player.countryCode.Str();
  // The cast is needed because toupper is undefined for a negative char. Only the copy is changed.
  for (char& letter : country) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  const std::string path = fmt::format("webservice/getgps.php?action=saveCountry&uid={}&country_code={}", player.userId,
                                       url::Encode(country));
  GetWebWithMark("UP_USER_LOC", GameConfig::getInstance()->GetHostURL(path));
}

// The three answers are packed into one number as bits 1, 2 and 4: the first and the third ticked
// give 5.
void SystemData::upUserAnsition(bool first, bool second, bool third, const std::string& text) {
  PostWebWithMark("UpUserAnsition", GameConfig::getInstance()->GetHostURL("iphoneapi/active.php"),
                  fmt::format("action=surveyToppost2&uid={}&question={}&advise={}", UserDoc().GetUserId(),
                              first | second << 1 | third << 2, url::Encode(text)));
}
