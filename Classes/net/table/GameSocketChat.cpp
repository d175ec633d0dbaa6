/*
 * Carries chat between the server and the desk. A watcher's own line goes out as CHE with the
 * watched user, a player's as CHT, and the two handlers show incoming lines as bubbles or as
 * observer talk. Nothing is sent while chat is off, and nothing is shown then or without a desk.
 */
#include <sstream>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "framework/config/GameConfig.h"
#include "net/table/ChatCodes.h"
#include "net/table/GameSocket.h"

using namespace MPMSG;

namespace {

constexpr char kArrivalMark = '@';

bool IsChatOn() { return GameConfig::getInstance()->HasTalk(); }

void LookUpStranger(UserId user) {
  // An experience of 0 stands for a user whose record is not known yet.
  if (UserDoc().GetUserBaseInfo(user).experience == 0) GameData().WebDownLoadUserInfo(user);
}

}  // namespace

void GameSocket::SendTalkOrEmo(int code) {
  if (!IsChatOn()) return;
  const ChatLine line{static_cast<std::uint16_t>(code)};
  if (IsWatching())
    SendPackMsg(MsgCHE{.watched = request_.watchedUser, .line = line});
  else
    SendPackMsg(MsgCHT{.line = line});
}

bool GameSocket::ShowsChat() const { return desk_ && IsChatOn(); }

void GameSocket::OnCHT(const MsgCHT& message) {
  const int code = message.line.phrase;
  if (!ShowsChat() || !chat::IsValid(code)) return;
  LookUpStranger(message.sender);
  const int seat = GetUserSeat(message.sender);
  // A sender without a seat has no side of the table for a bubble to belong to.
  if (seat == rules::kNoSeat) return desk_->I_ShowObserverTalk(message.sender, code);
  const bool left = seat == GetLeftSeat();
  // The desk gets numbers from each kind's own base: code 1005 is phrase 5, and 104 is emoticon 4.
  if (chat::IsPhrase(code))
    desk_->ShowEmoticonAndChat(ChatBubbleType::Phrase, left, code - chat::kFirstPhrase, {}, {});
  else
    desk_->ShowEmoticonAndChat(ChatBubbleType::Emoticon, left, code - chat::kEmoticonBase, {}, {});
}

void GameSocket::OnCHE(const MsgCHE& message) {
  if (!ShowsChat() || !GetUserInfo(message.watched)) return;
  // A watcher id of 0 marks an arrival, whose details are in the text.
  if (message.watcher == 0)
    ShowWatcherArrival(message);
  else if (chat::IsValid(message.line.phrase))
    desk_->I_ShowObserverTalk(message.watcher, message.line.phrase);
}

// The text is a mark, the user's id, a blank and the name.
void GameSocket::ShowWatcherArrival(const MsgCHE& message) {
  std::istringstream text(message.line.text.c_str());
  const int mark = text.get();
  std::string id, name;
  // "@1234 Guest" gives the id 1234 and the name Guest. A text that lacks either part is dropped.
  if (!(text >> id >> name)) return;
  LookUpStranger(WidenUserId(engine::Value(id).AsInt()));
  if (mark == kArrivalMark)
    desk_->ShowEmoticonAndChat(ChatBubbleType::WatcherArrived, GetUserSeat(message.watched) == GetLeftSeat(), 0, name,
                               {});
}
