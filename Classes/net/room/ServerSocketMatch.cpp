// The room connection's part in the eight-player knockout.
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "engine/scene/Director.h"
#include "framework/base/Port.h"
#include "framework/core/Notification.h"
#include "framework/ui/modal/ModalManager.h"
#include "net/ports/MatchScreens.h"
#include "net/room/RgsServerManager.h"
#include "net/room/ServerSocket.h"
#include "net/table/GameSocket.h"

using namespace MPMSG;

namespace {

// The player's standing in a knockout room, as the login server reports it.
enum Standing : std::uint8_t { kSignedUp = 0, kPlaying = 1, kNotEntered = 255 };

// Sign-up data is stored under this id in match_.progress, so it shares the map with the running
// matches and must not be used for one of those.
constexpr std::uint16_t kSignUpMatch = 0;  // The id of a match that is still filling.

// Overwrites the whole place, so nothing of an earlier player remains. An index past the end is
// ignored. User id 0 marks an empty place: it is stored like the others, but no user info is added
// or requested for it.
void FillPlace(AllMatchProgress& progress, std::size_t index, const MatchPlace& sent) {
  if (index >= progress.places.size()) return;
  MatchProgressElem& place = progress.places[index] = {sent};
  place.name = sent.name.View();
  if (place.userId == 0) return;
  UserDoc().AddUserInfo(place);
  GameData().WebDownLoadUserInfo(place.userId);
}

// An empty list means every place, not none. Otherwise the named places are emptied and indices
// out of range are skipped: with eight places, {2, 9} empties place 2 and ignores 9.
void ClearPlaces(AllMatchProgress& progress, const std::vector<std::uint32_t>& indices) {
  if (indices.empty()) progress.places = {};
  for (const std::uint32_t index : indices)
    if (index < progress.places.size()) progress.places[index] = {};
}

// Null when no scene is running, when the scene has no child of that name, or when that child is
// of another type.
KnockoutWindow* FindKnockoutWindow() {
  engine::Scene* scene = engine::RunningScene();
  return scene ? dynamic_cast<KnockoutWindow*>(scene->FindChild(KnockoutWindow::kName)) : nullptr;
}

}  // namespace

// Picks the first requests by the player's standing in this room. A room that is missing from the
// unfinished ones counts as kNotEntered and leads to a fresh sign-up; a signed-up or playing
// player gets the match screen first and then asks for the current state. A standing outside the
// three cases sends nothing.
void ServerSocket::EnterMatchRoom() {
  const auto& rooms = UserDoc().GetUnfinishedRooms();
  const auto entry = rooms.find(roomName_);
  switch (entry == rooms.end() ? std::uint8_t{kNotEntered} : entry->second) {
    case kNotEntered:
      // A connection kept from a knockout that is over for the player: the new sign-up follows no match of it.
      match_ = {};
      GameData().SetCurTableId(kSignUpMatch);
      SendMCE(true);
      // Reads the last entry of requests_, so there must be at least one when a sign-up starts
      // here.
      return SendSIT(requests_.back().info.payWithGems);
    case kSignedUp:
      ShowMatchLayer();
      return SendMCE(true);
    case kPlaying:
      ShowMatchLayer();
      return SendRLG();
  }
}

void ServerSocket::ShowMatchLayer() {
  // Caching goes on before the screen changes, so that messages chosen by NeedToCache wait for a
  // later flush instead of reaching a screen that is being replaced.
  EnableCacheMessage();
  ModalManager::getInstance()->RemoveModalLayer("MODEAL_TAG_LOAD_CONNECTSEVER");
  ModalManager::getInstance()->RemoveModalLayer("load_entercity");
  // A knockout window that is showing a result is reused and goes back to sign-up, which spares
  // the scene change below.
  if (KnockoutWindow* window = FindKnockoutWindow(); window && window->ShowsResult()) return window->ReturnToSignUp();
  if (auto* knockout = Port<KnockoutScenePort>::Get())
    engine::Director::Get().ReplaceScene(knockout->scene(IsEntering(ServerSocketType::Reenter), false),
                                         engine::Transition::ZoomFlip());
}

// False means there was no logged-in table connection for the room and nothing was sent. Otherwise
// the run-away goes out first, while the player is still at the table and in the match.
bool ServerSocket::QuitEightGame(const std::string& room) {
  GameSocket* table = Rooms().GetLastGameSocket(room);
  if (!table || !table->IsLoggedIn()) return false;
  table->RunAwayMatch();
  table->LeaveTable();
  table->LeaveMatch();
  return true;
}

// Looks the match up with find, because operator[] would add an empty entry for each unknown id
// that is asked about. An unknown match has 0 users.
int ServerSocket::GetMatchUserCount(std::uint16_t matchId) const {
  const auto match = match_.progress.find(matchId);
  return match == match_.progress.end() ? 0 : match->second.CountUsers();
}

// Null for an unknown match. Do not hold the result across messages: OnMCE may overwrite the
// places.
const MatchProgressElem* ServerSocket::GetUserInfoWithLoc(int game, int side, std::uint16_t matchId) const {
  const auto match = match_.progress.find(matchId);
  return match == match_.progress.end() ? nullptr : match->second.PlayerOf(game, side);
}

void ServerSocket::OnMatchUserCount(const MsgMatchUserCount& message) {
  PushNotification("LAYERMSG_MATCH_USERCOUNT_UPDATA", message.count);
}

// Stores the change first, then has RevDeskInfo rebuild the games from it, and notifies the
// screens last so that they read finished data. Progress goes to the match named in the message,
// and everything else to the sign-up entry.
void ServerSocket::OnMCE(const MsgMCE& message) {
  if (!IsMatchRoom()) return;
  const bool isProgress = message.kind == MsgMCE::Kind::Progress;
  if (isProgress) ApplyProgress(message);
  if (message.kind == MsgMCE::Kind::SignUp) ApplySignUp(message);
  RevDeskInfo(isProgress ? message.matchId : kSignUpMatch);
  if (isProgress && message.progressChange == MsgMCE::ProgressChange::Bracket)
    PushNotification("LAYERMSG_MATCH_SINGUPOVER");
  PushNotification("LAYERMSG_MATCH_USERCOUNT_UPDATA");
  PushNotification("LAYERMSG_MATCH_PROGRESS_UPDATA");
}

// Applies one of three changes to the filling match: a complete list, a single place, or a set of
// places to empty. The complete list starts from a blank entry, so places beyond the end of a
// short list stay empty.
void ServerSocket::ApplySignUp(const MsgMCE& message) {
  AllMatchProgress& progress = match_.progress[kSignUpMatch];
  switch (message.signUpChange) {
    case MsgMCE::SignUpChange::AllPlaces:
      progress = {};
      match_.own.clear();
      for (std::size_t index = 0; index < message.places.size(); ++index)
        FillPlace(progress, index, message.places[index]);
      return;
    case MsgMCE::SignUpChange::OnePlace:
      // Needs at least one place in the message, since front() of an empty list is undefined.
      return FillPlace(progress, message.placeIndex, message.places.front());
    case MsgMCE::SignUpChange::ClearPlaces:
      return ClearPlaces(progress, message.clearedPlaces);
  }
}

void ServerSocket::ApplyProgress(const MsgMCE& message) {
  SendMCE(false);
  AllMatchProgress& progress = match_.progress[message.matchId];
  for (const MatchResult& result : message.results) progress.SetResult(result);
  // Plain results are merged into what is known and end here; a bracket goes on to replace the
  // whole entry.
  if (message.progressChange != MsgMCE::ProgressChange::Bracket) return;
  progress = {};
  // The copy does not check its target, so the bracket must not hold more entries than
  // progress.places.
  std::ranges::copy(message.bracket, progress.places.begin());
  for (const MatchProgressElem& place : progress.places) UserDoc().AddUserInfo(place);
}

// Rebuilds the games from the stored places and results, so call it after those have changed. An
// unknown match id gets an empty entry here.
void ServerSocket::RevDeskInfo(std::uint16_t matchId) {
  match_.progress[matchId].RebuildGames();
  PushNotification("LAYERMSG_MATCH_PROGRESS_UPDATA");
}

// Keeps the list of users per match. A full message replaces the list, while a partial one adds or
// updates the users who are present and erases the others.
void ServerSocket::OnMST(const MsgMST& message) {
  if (!IsMatchRoom()) return;
  auto& users = match_.users[message.matchId];
  if (message.full) {
    users.clear();
    match_.own.clear();
  }
  for (const MatchUserStatus& user : message.users) {
    if (user.present)
      users[user.userId] = user;
    else
      users.erase(user.userId);
  }
  // Searches the merged list, not the message. A partial message that does not name the player
  // therefore still selects this match, as long as an earlier one listed the player.
  const auto own = users.find(UserDoc().GetUserId());
  if (own == users.end()) return;
  GameData().SetCurTableId(message.matchId);
  // emplace leaves an existing entry as it is. Absent users were erased above, so the value stored
  // for a new entry is nonzero.
  match_.own.emplace(message.matchId, static_cast<std::uint8_t>(own->second.present));
  match_.ready = true;
  PushNotification("LAYERMSG_MATCHREADY");
}
