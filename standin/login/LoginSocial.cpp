/*
 * Maintains the list of followed players, searches accounts and passes challenges between two
 * players who are online. A challenge starts with FFA from the challenger; the target answers with
 * FFM to accept or FFD to decline, and after an acceptance the challenger's FFS brings the target
 * into the room and ends it. Its state lives in the challenger's session alone, so the target's
 * handlers look up that session first and check that the challenge is meant for them. Account
 * names are UTF-8 and names in messages GBK, hence the conversions.
 */
#include "framework/base/Charset.h"
#include "standin/login/LoginSession.h"

namespace standin {
namespace {

using namespace MPMSG;

// FAT holds it against the number of players followed, FBF against the length of its answer.
constexpr std::size_t kMostFollowed = 500;
constexpr std::size_t kMostFound = 50;
// These two are error codes for a refused FFA.
constexpr std::uint16_t kChallengeUnaffordable = 1;
constexpr std::uint16_t kChallengeUnreachable = 2;

UserCard CardOf(const Account& account) {
  return {account.id,
          account.GbkName(),
          account.Portrait(),
          static_cast<std::uint64_t>(account.experience),
          static_cast<std::uint64_t>(account.coins),
          account.games.wins,
          account.games.losses,
          account.games.perfectGames};
}

// The flag after the level is true when a cue is equipped but cannot be used at present. With no
// cue, which is 0, it is false.
UserOutfit OutfitOf(World& world, Account& account) {
  return {account.country, static_cast<std::uint8_t>(account.cue),
          static_cast<std::uint8_t>(account.Item(account.cue).level),
          account.cue != 0 && !world.BooksOf(account).IsUsable(account.cue), static_cast<std::uint8_t>(account.table)};
}

bool Matches(const Account& account, const std::string& text) {
  // Takes unsigned characters because tolower is undefined for most negative values, which the
  // non-ASCII bytes of UTF-8 can be as plain char.
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  // An id must match in full but a name in any part: "12" finds account 12 and a player named
  // Ann12, but not account 123 by its id. An empty text finds nobody, since the search then
  // returns an empty range.
  return std::to_string(account.id) == text || !std::ranges::search(account.name, text, sameLetter).empty();
}

}  // namespace

Account* LoginSession::FindUser(const UserName& name) {
  return world_.accounts.FindByName(charset::GbkToUtf8(name.View()));
}

LoginSession* LoginSession::SessionOf(const Account* account) {
  return account && world_.online.contains(account->id) ? world_.online.at(account->id) : nullptr;
}

void LoginSession::On(const MsgFLT&) {
  MsgFIN answer;
  // Goes through the accounts and not the followed ids, so an id without an account simply drops
  // out.
  for (Account* const user :
       world_.accounts.Select([&](const Account& a) { return account_->followed.contains(a.id); })) {
    const auto weeklyScore = static_cast<std::uint64_t>(user->CoinsWonIn(WeekOf(world_.Now())));
    answer.records.push_back({CardOf(*user), SessionOf(user) != nullptr, OutfitOf(world_, *user), weeklyScore});
  }
  connection_.Send(answer);
}

void LoginSession::On(const MsgFSE& request) {
  const std::string text = charset::GbkToUtf8(request.searchText.View());
  MsgFSI answer;
  for (Account* const user :
       world_.accounts.Select([&](const Account& a) { return a.id != User() && Matches(a, text); })) {
    // Matches beyond the limit are left out without notice, in the order in which Select gives
    // them.
    if (answer.records.size() < kMostFound) answer.records.push_back({CardOf(*user), OutfitOf(world_, *user)});
  }
  connection_.Send(answer);
}

void LoginSession::On(const MsgFAT& request) {
  const Account* const target = world_.accounts.Find(request.targetId);
  const bool allowed = target && target != account_ && account_->followed.size() < kMostFollowed;
  if (allowed) account_->followed.insert(target->id);
  // Past this line the target is known to be non-null, since a null one was refused.
  if (!Commit(request.kId, allowed ? Refusal::None : Refusal::Failed)) return;
  connection_.Send(MsgFAT{account_->GbkName(), target->GbkName(), User(), target->id});
}

void LoginSession::On(const MsgFDL& request) {
  const Account* const target = FindUser(request.targetName);
  // Succeeds also when the target was not followed, as there is then nothing to erase.
  if (target) account_->followed.erase(target->id);
  if (!Commit(request.kId, target ? Refusal::None : Refusal::NoSuchUser)) return;
  connection_.Send(MsgFDL{account_->GbkName(), request.targetName});
}

// Friends on the social network are followed here too.
void LoginSession::On(const MsgFBF& request) {
  MsgRFB answer;
  for (const SocialId& socialId : request.socialIds) {
    const Account* const user = world_.accounts.FindBySocialId(socialId.View());
    // Skipped ids are not reported, so the answer can be shorter than the request.
    if (!user || user == account_ || answer.friends.size() == kMostFollowed) continue;
    account_->followed.insert(user->id);
    answer.friends.push_back({socialId, user->id, user->GbkName()});
  }
  world_.accounts.Save(*account_);
  connection_.Send(answer);
}

void LoginSession::On(const MsgFFA& request) {
  // An unknown name and a player who is offline both end up as null here.
  LoginSession* const target = SessionOf(FindUser(request.challenge.targetName));
  const RoomConfig* const room = world_.catalogue.FindRoom(request.challenge.room.View());
  if (!target || target == this || !room || !room->IsChallenge()) return Refuse(request.kId, kChallengeUnreachable);
  // The challenger must be able to enter the room.
  if (account_->experience < room->minExperience || account_->coins < room->stake)
    return Refuse(request.kId, kChallengeUnaffordable);
  // Replaces any challenge still open, and starts as not accepted. The names are taken from the
  // accounts and the catalogue, not from the request.
  challenge_ = {target->User(), {account_->GbkName(), target->account_->GbkName(), room->name}};
  target->connection_.Send(MsgFFA{challenge_->names, User(), User(), target->User()});
  Acknowledge(request.kId);
}

void LoginSession::On(const MsgFFD& request) {
  // Comes first so that the sender gets an answer even if the challenge no longer exists.
  Acknowledge(request.kId);
  LoginSession* const challenger = SessionOf(world_.accounts.Find(request.challengerId));
  if (!challenger || !challenger->HasChallenged(User())) return;
  // Reads the room from the challenge, so the reset has to come after it.
  challenger->connection_.Send(MsgFFD{challenger->User(), User(), challenger->challenge_->names.room, request.reason});
  challenger->challenge_.reset();
}

void LoginSession::On(const MsgFFM& request) {
  Acknowledge(request.kId);
  LoginSession* const challenger = SessionOf(FindUser(request.challenge.challengerName));
  // The exchange marks the challenge as accepted and returns the earlier state, so a repeated FFM
  // is not passed on. It must stay behind HasChallenged, which proves that there is a challenge to
  // mark.
  if (!challenger || !challenger->HasChallenged(User()) || std::exchange(challenger->challenge_->accepted, true))
    return;
  challenger->connection_.Send(MsgFFM{challenger->challenge_->names, User(), static_cast<std::uint32_t>(world_.Now())});
}

// FFS pulls the target's client into a room, so it is passed on only for a challenge that the target has accepted.
void LoginSession::On(const MsgFFS& request) {
  Acknowledge(request.kId);
  LoginSession* const target = SessionOf(world_.accounts.Find(request.targetId));
  // FFS comes from the challenger, so here the challenge is looked for in this session and not in
  // the other one.
  if (!target || !HasChallenged(request.targetId) || !challenge_->accepted) return;
  target->connection_.Send(MsgFFS{challenge_->names, request.deskId, request.targetId});
  // One accepted challenge allows one FFS; another needs a new FFA.
  challenge_.reset();
}

void LoginSession::On(const MsgQUM& request) {
  const auto place = world_.tables.Find(request.targetId);
  // A target who has no place, or is still waiting at one, gives the same default answer.
  connection_.Send(place && place->playing ? MsgRUM{.userId = request.targetId, .room = place->room} : MsgRUM{});
}

}  // namespace standin
