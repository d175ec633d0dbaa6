// The handlers of friends, challenges and watching.
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "data/ports/RoomsPort.h"
#include "data/ports/ScreenPorts.h"
#include "data/system/PostJson.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/ui/modal/ModalManager.h"
#include "net/login/LoginSocket.h"

using namespace MPMSG;

namespace {

// The limit holds in both directions and includes its end: an age of 20 or -20 seconds passes, 21
// does not.
constexpr std::int64_t kAcceptanceLifeSeconds = 20;

const UserDocInfo& Player() { return UserDoc().getuserInfo(); }

// As the records keep it: a name that fills its field loses its last character.
std::string KeptName(const UserName& sent) { return UserName(sent.View()).Str(); }

// The player's own name is already in its kept form, so the sent name must be cut the same way
// first. Compared as sent, a name that fills its field would not match.
bool IsPlayer(const UserName& name) { return KeptName(name) == Player().name.View(); }

// Does nothing when no rooms port is registered. The value depends on the mode: the JSON terms for
// a challenge, the watched user's id for watching.
void EnterRoom(const RoomName& room, ServerSocketType mode, const engine::Value& value) {
  if (auto* rooms = Port<RoomsPort>::Get()) rooms->ConnectServerSocket(room.Str(), mode, value);
}

void StartChallenge(UserId from, UserId to, const RoomName& room, int deskId) {
  // One text serves both the screens and the room connection, so the two can't disagree about the
  // terms.
  const std::string terms =
      StyledJson({{"fromId", PostedId(from)}, {"toId", PostedId(to)}, {"roomName", room.Str()}, {"deskId", deskId}});
  PushNotification("Notification_ChallengeStart", terms);
  EnterRoom(room, ServerSocketType::Challenge, terms);
}

// Both minimums are inclusive. With minimums of 500 coins and 10 experience, a player with 500 and
// 10 qualifies, and one with 500 and 9 does not. A qualified player who doesn't allow strangers
// still accepts challengers among the followed users.
bool WelcomesChallenge(UserId challenger, const ServerInfoEx& room) {
  const bool qualifies = Player().coins >= room.minCoins && Player().experience >= room.minExperience;
  return qualifies && (Player().allowsStrangers || std::ranges::count(UserDoc().GetFollowedUsers(), challenger) > 0);
}

void ShowChallenge(const UserDocBaseInfo& challenger, const ServerInfoEx& room) {
  ModalManager& windows = *ModalManager::getInstance();
  // A window that is already open is filled with the new challenge, so challenges don't pile up on
  // each other.
  if (auto* open = windows.Find<ChallengeWindow>(ChallengeWindow::kTag)) return open->setInfo(challenger, room);
  ChallengePort* challenges = Port<ChallengePort>::Get();
  const engine::Ref<ModalLayerEx> layer = challenges ? challenges->create() : nullptr;
  // The window gets its content before it is added to the modal layers.
  if (auto* window = dynamic_cast<ChallengeWindow*>(layer.Get())) window->setInfo(challenger, room);
  windows.AddModalLayer(layer, std::string(ChallengeWindow::kTag));
}

}  // namespace

// The names in these messages were written by another client, which has no say in the player's own.
void LoginSocket::LearnName(UserId user, const UserName& name) {
  // The player's own id is skipped here, so OnFAT can pass both names without checking which side
  // the player is on.
  if (user != Player().userId) UserDoc().CachedUser(user).name = name.View();
}

void LoginSocket::OnFIN(const MsgFIN& message) {
  UserDoc().UpUserFriendInfo(message.records);
  PushNotification("Notification_UserFriendUpdata", "");
}

void LoginSocket::OnFSI(const MsgFSI& message) {
  // OnSearchRefused posts to the same notification with the same members, so the screen needs just
  // one listener for both outcomes.
  PostJson("Notification_SearchUserResult",
           {{"code", 0}, {"userIdArray", UserDoc().UpUserFriendInfo(message.records)}});
}

// Each friend is joined to the device's social record and stored before FLT is sent. FLT also goes
// out when the list is empty.
void LoginSocket::OnRFB(const MsgRFB& message) {
  for (const SocialFriend& known : message.friends) {
    UserDoc().AddSocialInfo(SocialRecordOf(known.socialId.Str(), known.userId, known.name.Str()));
  }
  SendFLT();
}

void LoginSocket::OnFAT(const MsgFAT& message) {
  LearnName(message.userId, message.name);
  LearnName(message.targetId, message.targetName);
  // The names above are worth keeping even when somebody else gave the like. What follows is only
  // for a like the player gave.
  if (message.userId != Player().userId) return;
  UserDoc().LocAddUserLike(message.targetId, true);
  GameData().WebDownLoadUserInfo(message.targetId);
  PostJson("Notification_LikeUserResult", {{"code", 0}, {"userid", PostedId(message.targetId)}});
}

// The message has names but no ids, so the target must be found among the known users by its kept
// name. An unknown target is ignored.
void LoginSocket::OnFDL(const MsgFDL& message) {
  const auto target = UserDoc().GetUserBaseInfo(KeptName(message.targetName));
  if (!IsPlayer(message.name) || !target) return;
  UserDoc().LocAddUserLike(target->userId, false);
  PushNotification("Notification_UnlikeUserResult", PostedId(target->userId));
}

// A challenge for an unknown room or another user gets no answer. One that reaches the player is
// either shown or refused automatically: when the player doesn't qualify, doesn't accept the
// challenger or is in a game.
void LoginSocket::OnFFA(const MsgFFA& message) {
  const Challenge& challenge = message.challenge;
  const ServerInfoEx* room = GameData().GetServerRoomInfo(challenge.room.View());
  if (!room || message.targetId != Player().userId) return;
  if (WelcomesChallenge(message.challengerId, *room)) {
    // The name must be learned before GetUserBaseInfo is called below, or the window would show an
    // older one.
    LearnName(message.challengerId, challenge.challengerName);
    if (!UserDoc().UserInGame()) return ShowChallenge(UserDoc().GetUserBaseInfo(message.challengerId), *room);
  }
  GameData().LmRefuseChallenge(message.challengerId, challenge.room.Str(), ChallengeRefusal::Automatic);
}

void LoginSocket::OnFFD(const MsgFFD& message) {
  if (message.challengerId == Player().userId) PushNotification("Notification_RefuseChallenge", message.reason);
}

// The player's challenge was accepted, so the player is the challenger and the desk is 0. With a
// server time of 1000, an acceptance stamped 985 is 15 seconds old and starts the game; one
// stamped 975 is dropped. The absolute value also rejects stamps too far ahead of the clock.
void LoginSocket::OnFFM(const MsgFFM& message) {
  const Challenge& challenge = message.challenge;
  if (!GameData().GetServerRoomInfo(challenge.room.View()) || !IsPlayer(challenge.challengerName)) return;
  const auto opponent = UserDoc().GetUserBaseInfo(KeptName(challenge.targetName));
  const std::int64_t age = GameConfig::getInstance()->GetServerTime() - message.serverSeconds;
  if (opponent && std::abs(age) <= kAcceptanceLifeSeconds)
    StartChallenge(Player().userId, opponent->userId, challenge.room, 0);
}

// The opposite side of OnFFM: the player is the target, the desk comes from the message, and the
// challenger's id is passed as 0.
void LoginSocket::OnFFS(const MsgFFS& message) {
  const Challenge& challenge = message.challenge;
  if (!GameData().GetServerRoomInfo(challenge.room.View()) || !IsPlayer(challenge.targetName)) return;
  StartChallenge(0, Player().userId, challenge.room, message.deskId);
}

void LoginSocket::OnRUM(const MsgRUM& message) {
  // The wait ends with this message even if the checks below reject it, so a later one can't pull
  // the player into a room unasked. With nobody to watch the value is 0, which can't match because
  // a user id of 0 is rejected first.
  const UserId toWatch = std::exchange(GameData().watchTarget_, 0);
  if (message.userId == 0 || message.tag.View() != kGameTag) return;
  if (!GameData().GetServerRoomInfo(message.room.View())) return;
  PostJson("Notification_UserInRoomInfo", {{"userId", PostedId(message.userId)}, {"matchRoom", message.room.Str()}});
  if (message.userId == toWatch) EnterRoom(message.room, ServerSocketType::Watch, PostedId(message.userId));
}
