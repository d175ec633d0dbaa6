/*
 * Turns notifications about the opponent and the follow request into changes on the result screen.
 * News of the opponent goes through SetTip and RefreshTip to UpdateTipBox, which draws the tip
 * box. Where a century break occupies that place, RefreshTip holds the tip back and CheckBreak
 * calls it again when the time is up. An opponent's leaving also removes the rematch button and
 * closes up the row.
 */
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "framework/core/Json.h"
#include "framework/ui/UiKit.h"
#include "lobby/result/NetBalance.h"

using namespace engine;

void NetBalance::OnNotification(const std::string& name, const Value& value) {
  if (name == "Notification_LikeUserResult") return OnFollowed(value.AsString());
  // The runaway text already stands in the tip label and must not be overwritten by later news.
  if (balanceInfo.bEmyRunAway) return;
  if (name == "Notification_OtherLeave") return OnOtherLeft();
  // What remains is the opponent's readiness, which no longer counts once they have left.
  if (!bOtherLeft) SetTip("KEY_BALANCE_OTHER_AGAIN");
}

void NetBalance::OnFollowed(const std::string& reply) {
  // Comes before the parsing, so that an unreadable reply still ends the waiting.
  ModalManager::getInstance()->RemoveModalLayer(kFollowWaitTag);
  const Json::Value result = json::Parse(reply);
  if (result.isNull()) return;
  const bool followed = json::IntMember(result, "code") == 0;
  if (followed) Part("Balance_Bt_Link").SetVisible(false);
  TipDlg::showTipDlg(kFollowToast, followed ? "KEY_TIP_LINK_SUCCESS" : "KEY_TIP_LINK_FAIL", Tips_Type::Info);
}

void NetBalance::OnOtherLeft() {
  // A repeated notice must not start the row's movements again.
  if (bOtherLeft) return;
  bOtherLeft = true;
  SetTip("KEY_BALANCE_OTHERLEFT");

  Part(kAgainHolder).SetVisible(false);
  // Taken out of the list as well as hidden, so that ButtonX closes the gap: of three buttons, the
  // two left move from -180 and 40 to -70 and 150.
  std::erase(vecButtonNames, kAgainHolder);
  const ServerInfoEx* room = GameData().GetServerRoomInfo(balanceInfo.szServerName);
  const bool isBroke = room && UserDoc().getuserInfo().coins < room->minCoins;
  const int count = static_cast<int>(vecButtonNames.size());
  for (int i = 0; i < count; ++i) {
    Node& holder = Part(vecButtonNames[i]);
    holder.RunAction(act::MoveTo(0.2f, {ButtonX(i, count), holder.GetY()}));
    if (isBroke && vecButtonNames[i] == kChangeHolder)
      holder.RunAction(act::Ease(ease::ElasticOut(), act::MoveTo(0.4f, {holder.GetX(), -100})));
  }
}

void NetBalance::SetTip(const char* key) {
  bTipSet = true;
  Part<Label>("Balance_Label_EmyTip").SetText(Loc(key));
  RefreshTip();
}

// An opponent's century break lies where the tip goes.
void NetBalance::RefreshTip() {
  if (HasCenturyBreak() && !bWinMatch()) {
    // fBreakTimer starts out at 10, so the wait applies only after ShowCenturyBreak has set it to
    // 0.
    if (fBreakTimer < kBreakSeconds) return;
    Part("Balance_Image_BreakBg").SetVisible(false);
  }
  UpdateTipBox();
}

void NetBalance::CheckBreak() {
  // Called once a second: at 1 and 2 it returns, at 3 it stops the timer. With no tip waiting, the
  // break stays until SetTip brings one.
  if (++fBreakTimer < kBreakSeconds) return;
  CancelTimer("break");
  if (bTipSet || balanceInfo.bEmyRunAway) RefreshTip();
}

void NetBalance::UpdateTipBox() {
  Node &box = Part("Balance_Image_EmyTipBg"), &clearance = Part("Balance_Label_EmyClear1"),
       &tip = Part("Balance_Label_EmyTip");
  for (Node* part : {&box, &clearance, &tip}) {
    // Old fades are stopped first, so that repeated calls do not pile them up and the three parts
    // blink in step.
    part->StopAllActions();
    part->RunAction(act::Forever(act::FadeOut(1), act::FadeIn(1)));
  }
  const bool hasTip = balanceInfo.bEmyRunAway || bTipSet;
  box.SetVisible(hasTip);
  // A clearance has a badge of its own only while there is no tip; with one, it becomes a line
  // inside the tip box.
  Part("Balance_Image_EmyClearBg").SetVisible(!hasTip && balanceInfo.bEmyClear);
  if (!hasTip) return;

  box.SetContentSize({tip.GetWidth() > 228 ? tip.GetWidth() + 50 : 288, 74});
  // With a clearance the two lines stand 10 above and 10 below the centre; a tip alone sits in the
  // middle.
  const Vec2 lineOffset(0, balanceInfo.bEmyClear ? 10 : 0);
  clearance.Place({.at = box.GetContentCenter() + lineOffset, .visible = balanceInfo.bEmyClear});
  tip.SetPosition(box.GetContentCenter() - lineOffset);
}
