/*
 * Builds the result screen of a finished game and answers the questions about its outcome. Init
 * loads the layout and sets pRootWidget before the first call of Part, which looks widgets up
 * below it, then fills in texts, buttons, player panels, a century break if there is one and the
 * reason for the ending. What moves comes later: ScheduleStep starts the entry animation, and
 * notifications bring news of the opponent. bWinMatch, bDrawGame and HasCenturyBreak work from the
 * stored result, and the other steps choose sides, pictures and buttons by them.
 */
#include "lobby/result/NetBalance.h"

#include "data/UserDocData.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"
#include "framework/ui/game/BalanceLabel.h"
#include "framework/ui/game/MoneyLayer.h"
#include "lobby/panels/PlayerHead.h"

using namespace engine;
using Outcome = MPMSG::GameEndUserInfo::Outcome;

namespace {

// The players and the buttons are laid out around this point of their groups.
constexpr Vec2 kMiddleOfGroups{40, 0};

GameConfig& Config() { return *GameConfig::getInstance(); }

// Any language other than the two Chinese ones gets the English picture.
const char* BreakPicture() {
  if (Config().getappLanguage() == Language::SimplifiedChinese) return "nb_break_zh.png";
  return Config().getappLanguage() == Language::TraditionalChinese ? "nb_break_tw.png" : "nb_break_en.png";
}

}  // namespace

// iSavedFace is read in the initializer list, before the body overwrites the setting, so the
// destructor can put the old value back. A type that matches neither room kind leaves the setting
// alone.
NetBalance::NetBalance(GameBalanceInfo result, RoomType type)
    : balanceInfo(std::move(result)), iRoomType(type), iSavedFace(Config().getlastFaceType()) {
  if (type == Config().GetRealRoomType(MPMSG::RoomKind::kPool))
    Config().setlastFaceType(StatisticsFaceType::PoolResult);
  if (type == Config().GetRealRoomType(MPMSG::RoomKind::kSnooker))
    Config().setlastFaceType(StatisticsFaceType::SnookerResult);
}

NetBalance::~NetBalance() { Config().setlastFaceType(iSavedFace); }

void NetBalance::OnExit() {
  TipDlg::Withdraw(*this, kFollowToast);
  ModalLayerEx::OnExit();
}

bool NetBalance::Init() {
  if (!ModalLayerEx::Init()) return false;
  Add<Sprite>({.at = DesignCenter(), .z = -1}, addImgFile("OtherImage.bundle/OtherImg/LoginLayer_Bg.png"));
  pRootWidget = AddChild(addUiFile("PanelUI.bundle/NetBalance/NetBalance/NetBalance.ExportJson"));
  Part("Balance_Top").SetPosition(DesignSize().At(anchor::kTopLeft));
  Part("Balance_Center").SetPosition(DesignCenter() - kMiddleOfGroups);
  Part("Balance_Bottom").SetPosition(DesignSize().At(anchor::kBottom) - kMiddleOfGroups);
  Add<MoneyLayer>({.at = DesignSize().At(anchor::kTopRight) - Vec2(482, 71)});

  SetFonts();
  AddButtons();
  ShowPlayers();
  if (HasCenturyBreak()) ShowCenturyBreak();
  ShowReason();
  // Starts the chain of entry steps; RunStep schedules each later one itself.
  ScheduleStep(0.6f);
  // By now the layout is loaded and the buttons are placed, which the handlers of these
  // notifications rely on.
  for (const char* name : {"Notification_LikeUserResult", "Notification_OtherLeave", "Notification_OtherReady"})
    AddObNotification(name);
  return true;
}

// ByCoins leaves the verdict to the sign of the coin change: +500 is a win, while -500 and 0 are
// not.
bool NetBalance::bWinMatch() const {
  const MPMSG::GameEndUserInfo& own = balanceInfo.selfResult;
  return own.outcome == Outcome::Won || (own.outcome == Outcome::ByCoins && own.coinChange > 0);
}

bool NetBalance::bDrawGame() const { return balanceInfo.selfResult.outcome == Outcome::Draw; }

// A break of 99 does not count, 100 does, and outside snooker rooms the figure is ignored.
bool NetBalance::HasCenturyBreak() const { return bSnookBalance() && balanceInfo.iSnMaxBreak >= 100; }

void NetBalance::SetFonts() {
  for (const char* name :
       {"Banalce_Match_Name", "Balance_User_Coin", "Balance_User_Gem", "Balance_User_Grade", "Balance_Prop_Title",
        "Balance_Label_addExp", "Balance_Label_UserClear", "Balance_Label_EmyTip", "Balance_Label_EmyClear1",
        "Balance_Label_EnyClear", "Balance_Emy_Grade", "Balance_Label_Winner", "Label_OverReson"})
    Part<Label>(name).SetFont(LocFont());
  Part<Label>("Balance_Coin_AddCount").SetFont(kNumberFont);
  Part<Label>("Balance_Prop_Title").SetText(Loc("KEY_BALANCE_GETITEMSTITLE"));
}

void NetBalance::ShowPlayers() {
  const UserDocInfo& player = UserDoc().getuserInfo();
  Part<Label>("Banalce_Match_Name").SetText(Loc(balanceInfo.szRoomName));
  balance::Follow(Part<Label>("Balance_User_Coin"), balance::Figure::Coins);
  balance::Follow(Part<Label>("Balance_User_Gem"), balance::Figure::Gems);
  // Only the text is set here; AnnounceWinner makes the label visible and PayOut moves it.
  Part<Label>("Balance_Label_addExp").SetText(FormatText("+Exp%d", balanceInfo.selfResult.experienceChange));
  ShowPlayer(player, "Balance_User_Name", "Balance_Head_FrameS", "Balance_Grade_Bg", "Balance_User_Grade");

  const UserDocBaseInfo opponent = UserDoc().GetUserBaseInfo(balanceInfo.emyResult.userId);
  ShowPlayer(opponent, "Balance_Emy_Name", "Balance_EmyHead_Frame", "Balance_Grade_EmyBg", "Balance_Emy_Grade");
  Part("Balance_Emy_Name").SetColor(color::kGrey);
  // There is nothing to offer when the player already follows this opponent.
  Part("Balance_Bt_Link").SetVisible(!opponent.followed);

  for (const char* name : {"Balance_Label_UserClear", "Balance_Label_EnyClear", "Balance_Label_EmyClear1"})
    Part<Label>(name).SetText(Loc("KEY_BALANCE_CLEAR"));
  // Prepares the text only. UpdateTipBox reveals it, and counts a runaway as a tip even though
  // bTipSet stays false.
  if (balanceInfo.bEmyRunAway) Part<Label>("Balance_Label_EmyTip").SetText(Loc("KEY_BALANCE_RUNAWAY"));
}

void NetBalance::ShowPlayer(const UserDocBaseInfo& user, const char* name, const char* head, const char* badge,
                            const char* level) {
  Part<Label>(name).SetText(user.ShownName());
  Part(head).Add<Sprite>({.at = Part(head).GetContentCenter(), .size = {142, 142}}, HeadOf(user));
  Part<ImageView>(badge).SetPicture(JxTool::GetLvBgWithExp(user.experience));
  WriteLevel(Part<Label>(level), user.experience);
  // Centred after the badge has received its picture, because the centre is that of the badge's
  // content.
  Part(level).SetPosition(Part(badge).GetContentCenter());
}

// Centres the word and the number as one line on the badge. With a word 100 wide and a number 80
// wide the line starts 90 left of the centre, and the number follows 95 after that start, tucked 5
// under the word's end.
void NetBalance::ShowCenturyBreak() {
  Node& badge = Part("Balance_Image_BreakBg");
  auto& word = Part<ImageView>("Balance_Image_Break");
  badge.SetVisible(true);
  word.SetPicture(BreakPicture());
  auto* number = badge.Add<DigitLabel>({.anchor = anchor::kLeft, .name = "TAG_LABELATLAS_BREAK"},
                                       std::to_string(balanceInfo.iSnMaxBreak),
                                       addImgFile("OtherImage.bundle/Num/ng_brak_num.png"), Size(26, 32));
  const Vec2 start = badge.GetContentCenter() - Vec2((word.GetWidth() + number->GetWidth()) / 2, 0);
  word.Place({.at = start, .anchor = anchor::kLeft});
  number->SetPosition(start + Vec2(word.GetWidth() - 5, 0));
  if (bWinMatch()) return;

  // Without a win the badge moves to where the tip about the opponent appears. The timer restarts
  // from 0 so that RefreshTip holds the tip back until CheckBreak has counted far enough.
  badge.SetX(220);
  fBreakTimer = 0;
  Every("break", 1, [this] { CheckBreak(); });
}

void NetBalance::ShowReason() {
  constexpr float kFitsAsLaidOut = 310, kWidestLine = 550;
  // Snooker and pool number their reasons separately, so the same choice is made again for the
  // text key below.
  const int reason =
      bSnookBalance() ? static_cast<int>(balanceInfo.iSnEndReason) : static_cast<int>(balanceInfo.iEndResult);
  if (reason <= 1) return;  // A game that was simply won needs no explaining.

  Node& plate = Part("Image_info_Bg");
  auto& label = Part<Label>("Label_OverReson");
  plate.SetVisible(true);
  label.SetText(Loc(FormatText(bSnookBalance() ? "KEY_NETBALANCE_SNREASON%d" : "KEY_NETBALANCE_REASON%d", reason)));
  // A text of up to 310 keeps the plate as laid out. One of 400 widens the plate to 460, and one
  // of 600 gets the fixed 600 by 50 plate with the label confined to a box of 550 by 45.
  if (label.GetWidth() > kWidestLine) {
    plate.SetContentSize({600, 50});
    label.SetAlign(Align::Center, VerticalAlign::Center);
    label.SetContentSize({kWidestLine, 45});
  } else if (label.GetWidth() > kFitsAsLaidOut) {
    plate.SetContentSize({label.GetWidth() + 60, plate.GetHeight()});
  }
  const bool sitsHigh = Config().getappLanguage() == Language::SimplifiedChinese;
  // Comes after the resizing, since the plate's centre depends on its final size.
  label.SetPosition(plate.GetContentCenter() - Vec2(0, sitsHigh ? 3 : 0));
}

void NetBalance::HideLayerEnterCallBack() {
  // The emitter exists only once PayOut has run, so a draw or an early closing finds the pointer
  // empty.
  if (pGoldParticle) pGoldParticle->SetVisible(false);
}
