/*
 * Builds the result panel of a knockout game from a copy of its balance info. Init loads the
 * layout, and from then on widgets are found by name under pRootWidget, so nothing may call Part
 * before that. SetUpWidgets prepares fonts, buttons and the look for this round and result,
 * FillData writes the players and prizes, and RunStep starts 0.3 s later. Several positions are
 * shifted relative to their current value, so the set-up must run only once per panel.
 */
#include "lobby/knockout/EightBalance.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"
#include "lobby/panels/PlayerHead.h"

using namespace engine;
using Outcome = MPMSG::GameEndUserInfo::Outcome;

namespace {

// The bottom row is laid out around x = 40, with buttons at -188 and 268, each 228 away from it.
// The group is moved left by the same 40.
constexpr Vec2 kMiddleOfGroups{40, 0};
constexpr Size kButtonSize{220, 100};
constexpr Color kGold{255, 204, 0};
constexpr RoomCity kLastCupCity = 4;

GameConfig& Config() { return *GameConfig::getInstance(); }

}  // namespace

// A winner before the final gets no buttons and a message that starts hidden. The view and share
// buttons lie at the same spot in PlaceBottomRow, so no case may turn on both. A city above
// kLastCupCity falls back to the first cup: city 3 gives eight_cup_3.png, city 5 gives
// eight_cup_1.png.
EightResultLook LookOfResult(bool final, bool won, const ServerInfoEx* room) {
  if (final && won) {
    const int city = room && room->city <= kLastCupCity ? room->city : 1;
    return {.badge = FormatText("eight_cup_%d.png", city),
            .badgeScale = 1,
            .badgeAtOnce = false,
            .again = true,
            .share = true,
            .back = true,
            .message = "KEY_EIGHTMATCH_CONGRATULATION",
            .messageGold = true};
  }
  if (final) {
    return {.badge = "enb_medal.png",
            .badgeScale = 1,
            .badgeAtOnce = false,
            .again = true,
            .back = true,
            .message = "KEY_ENITMATCH_WINNERSEC",
            .messageGold = true};
  }
  if (won) return {.badge = "Common_BigVs.png", .message = "KEY_EIGHTMATCH_BACKMATCH", .messageShown = false};
  return {.badge = "Common_BigVs.png", .view = true, .again = true, .back = true, .message = "KEY_EIGHTMATCH_LOSETIPS"};
}

// Reaches the total in about 25 steps: 1000 grows by 40 at a time. The floor of 1 matters for
// prizes under 25, where the division gives 0 and the count would never advance. The sign is
// dropped, so the step is positive for a negative prize too.
std::int64_t PrizeStep(std::int64_t prize) { return std::max<std::int64_t>(std::abs(prize) / 25, 1); }

EightBalance::EightBalance(const GameBalanceInfo& result)
    : balanceInfo(result),
      colFire{color::kRed, Color(255, 255, 0), color::kWhite, Color(255, 165, 0), Color(255, 204, 204)} {
  Config().setlastFaceType(IsWinMatch() && !IsFinal() ? StatisticsFaceType::KnockoutRoundWon
                                                      : StatisticsFaceType::KnockoutOver);
}

void EightBalance::OnExit() {
  TipDlg::Withdraw(*this, "MODEAL_TAG_TIP_LINK");
  ModalLayerEx::OnExit();
}

EightBalance::~EightBalance() {
  // The id is held only while there is a coin sound to stop, so the sound does not outlast the
  // panel.
  if (iCoinSoundId) Config().StopEffect(*iCoinSoundId);
}

bool EightBalance::Init() {
  if (!ModalLayerEx::Init()) return false;
  SetName(KnockoutWindow::kResultPanelName);
  Add<Sprite>({.at = DesignCenter(), .z = -1}, addImgFile("OtherImage.bundle/OtherImg/LoginLayer_Bg.png"));
  pRootWidget = AddChild(addUiFile("PanelUI.bundle/NetBalance/NetBalance/EightBalance.ExportJson"));
  Part("EightBalance_Top").SetPosition(DesignSize().At(anchor::kTopLeft));
  Part("EightBalance_Center").SetPosition(DesignCenter() - kMiddleOfGroups);
  SetUpWidgets();
  FillData();
  After(0.3f, [this] { RunStep(); });
  // The countdown runs only for a winner who still has a round to play, the same case in which
  // LookOfResult offers no buttons.
  if (IsWinMatch() && !IsFinal()) Every("close", 1, [this] { CloseTick(); });
  AddObNotification("Notification_LikeUserResult");
  AddObNotification("Notification_OtherLeave");
  return true;
}

// A game decided by coins counts as won only on a gain: a change of 500 is a win, while 0 or less
// is a loss.
bool EightBalance::IsWinMatch() const {
  const MPMSG::GameEndUserInfo& own = balanceInfo.selfResult;
  return own.outcome == Outcome::Won || (own.outcome == Outcome::ByCoins && own.coinChange > 0);
}

// The order matters. Fonts and texts come before anything that measures a label, the message label
// exists before ApplyLook writes to it, and the tip parts are hidden before PlaceBottomRow reads
// their visibility.
void EightBalance::SetUpWidgets() {
  for (const char* name : {"EightBalance_Button_Back", "EightBalance_Bt_Link"}) {
    // Layout buttons and those made by AddButton all end in menuCallBack, which tells them apart
    // by this name alone.
    Part<Widget>(name).SetOnClick([this, button = std::string(name)](Widget&) { menuCallBack(button); });
  }
  for (const char* name :
       {"EightBalance_Match_Name", "Label_OverReson", "EightBalance_Label_Seml", "EightBalance_User_Grade",
        "EightBalance_Emy_Grade", "EightBalance_Prop_Title", "EightBalanceLabel_WinCoin", "EightBalance_Label_CoinLeft",
        "EightBalance_Label_CoinRight", "EightBalance_Label_UserClear", "EightBalance_Label_EnyClear",
        "EightBalance_Label_EmyClearTip", "EightBalance_Label_EmyTip", "EightBalance_Label_SemlTitle",
        "EightBalance_Label_Winner"})
    Part<Label>(name).SetFont(LocFont());
  for (const char* name : {"EightBalance_Match_Name", "EightBalance_Label_Seml"})
    Part<Label>(name).SetOutline(color::kBlack, 1);
  Part<Label>("EightBalance_Prop_Title").SetText(Loc("KEY_BALANCE_GETITEMSTITLE"));
  Part<Label>("EightBalance_Label_Winner").SetText(Loc("KEY_BALANCE_WINNER"));
  for (const char* name :
       {"EightBalance_Label_UserClear", "EightBalance_Label_EnyClear", "EightBalance_Label_EmyClearTip"})
    Part<Label>(name).SetText(Loc("KEY_BALANCE_CLEAR"));
  if (balanceInfo.bEmyRunAway) Part<Label>("EightBalance_Label_EmyTip").SetText(Loc("KEY_BALANCE_RUNAWAY"));
  // These three were also in the long list above, so the number font has to be set after that loop
  // or it would be overwritten.
  for (const char* name : {"EightBalanceLabel_WinCoin", "EightBalance_Label_CoinLeft", "EightBalance_Label_CoinRight"})
    Part<Label>(name).SetFont(kNumberFont);

  AddButton("EightBalance_ViewBt_Bg", {"Common_Bt_Green2_Normal.png", "Common_Bt_Green2_Press.png"},
            "KEY_EIGHTBALANCE_VIEWR", "EightBalance_View_Bt");
  AddButton("EightBalance_AgainBt_Bg", {"Common_Bt_Yellow2_Normal.png", "Common_Bt_Yellow2_Press.png"},
            "KEY_EIGHTBALANCE_FOLLOW", "EightBalance_Again_Bt");
  AddButton("EightBalance_ShareBt_Bg", {"Common_Bt_Blue2_Normal.png", "Common_Bt_Blue2_Press.png"},
            "KEY_BALANCE_SHARETITLE", "EightBalance_Share_Bt");

  for (const char* name : {"EightBalance_User_LeftName", "EightBalance_Emy_Name"}) {
    Part<Label>(name).SetFont("Helvetica-Bold");
    // Lowers the names by 20 from where the layout put them, in the rounds where the coin plates
    // below are hidden.
    if (!IsFinal()) Part(name).SetY(Part(name).GetY() - 20);
  }
  for (const char* name : {"EightBalance_Win_Lights", "EightBalance_Winer_Icon", "Image_info_Bg"})
    Part(name).SetVisible(false);
  // Has to follow the loop that hides Image_info_Bg, because it shows that plate again when there
  // is a reason to give.
  ShowReason();
  for (const char* name : {"Image_Left_CoinBg", "Image_Right_Coin"}) Part(name).SetVisible(IsFinal());

  Node& coinBg = Part("EightBalance_Coin_Bg");
  // The text matches the starting value of iCloseCount. Though hidden, the label already has the
  // width of two digits, which the message is placed by.
  pCountLabel = coinBg.Add<Label>(
      {.anchor = anchor::kRight, .name = "EightBalance_CloseCount", .color = color::kRed, .visible = false}, "10",
      LocFont(), 20);
  pMsgLabel = coinBg.Add<Label>({.at = {coinBg.GetWidth() / 2, 40}, .anchor = anchor::kRight}, "", LocFont(), 20);
  for (Label* label : {pCountLabel, pMsgLabel}) label->SetOutline(color::kBlack, 1.5f);
  ApplyLook();
  pCountLabel->SetPosition({coinBg.GetWidth() - 30, coinBg.GetHeight() / 2});
  // Both labels are anchored at their right edge, so the message ends where the count begins. With
  // the count at x = 300 and 24 wide, the message ends at 276.
  pMsgLabel->SetPosition({pCountLabel->GetX() - pCountLabel->GetWidth(), coinBg.GetHeight() / 2});
  for (const char* name :
       {"EightBalance_Image_EmyClearBg", "EightBalance_Image_EmyTipBg", "EightBalance_Label_EmyClearTip"})
    Part(name).SetVisible(false);
  PlaceBottomRow();
}

// The button sits in a menu inside the holder, so ApplyLook shows or hides it through the holder.
// The callback keeps its own copy of the button's name, not the holder's.
void EightBalance::AddButton(const char* holder, const std::array<const char*, 2>& pictures, const char* key,
                             const char* name) {
  Node& place = Part(holder);
  auto button = MenuItemSpriteEx::create(
      pictures[0], pictures[1], "", [this, name = std::string(name)](MenuItem&) { menuCallBack(name); }, kButtonSize,
      Loc(key), 22);
  button->SetName(name);
  if (std::string_view(holder) == "EightBalance_ShareBt_Bg") {
    button->Add<Sprite>({.at = {50, kButtonSize.height / 2}, .z = 1}, "facebook_Icon.png");
    // Moves the caption from the middle at 110 to 140, to make room for the icon at 50.
    button->setLabelPos(kButtonSize.width / 2 + 30, kButtonSize.height / 2);
  }
  place.Add<Menu>({.at = place.GetContentCenter()})->AddChild(button);
}

void EightBalance::ShowReason() {
  constexpr float kFitsAsLaidOut = 310;
  // Results 0 and 1 have no reason to show, and the plate stays hidden. A result of 3 looks up
  // KEY_NETBALANCE_REASON3.
  if (static_cast<unsigned>(balanceInfo.iEndResult) <= 1) return;
  Node& plate = Part("Image_info_Bg");
  auto& label = Part<Label>("Label_OverReson");
  label.SetText(Loc(FormatText("KEY_NETBALANCE_REASON%d", static_cast<int>(balanceInfo.iEndResult))));
  plate.SetVisible(true);
  // A text of 400 widens the plate to 460, while one of up to 310 leaves it as laid out. The label
  // is centred afterwards because the plate's centre moves with its width.
  if (label.GetWidth() > kFitsAsLaidOut) plate.SetContentSize({label.GetWidth() + 60, plate.GetHeight()});
  label.SetPosition(plate.GetContentCenter());
}

// Turns the chosen look into widget states. The room may be null here, which LookOfResult allows
// for.
void EightBalance::ApplyLook() {
  const EightResultLook look =
      LookOfResult(IsFinal(), IsWinMatch(), GameData().GetServerRoomInfo(balanceInfo.szServerName));
  auto& badge = Part<ImageView>("EightBalance_VS_Icon");
  badge.SetPicture(look.badge);
  badge.SetScale(look.badgeScale);
  badge.SetVisible(look.badgeAtOnce);
  if (IsFinal() && IsWinMatch()) badge.SetY(badge.GetY() - 35);
  Part("EightBalance_ViewBt_Bg").SetVisible(look.view);
  Part("EightBalance_AgainBt_Bg").SetVisible(look.again);
  Part("EightBalance_ShareBt_Bg").SetVisible(look.share);
  Part("EightBalance_Button_Back").SetVisible(look.back);
  pMsgLabel->SetText(Loc(look.message));
  pMsgLabel->SetColor(look.messageGold ? kGold : color::kGrey);
  pMsgLabel->SetVisible(look.messageShown);
  // The player is on the left and the rival on the right, so the mark goes to the left after a win
  // and to the right after a loss.
  Part("EightBalance_Winer_Icon").SetX(IsWinMatch() ? -190 : 270);
}

void EightBalance::FillData() {
  static constexpr const char* kRounds[] = {"KEY_EIGHTBALANCE_FIRSTMATCH", "KEY_EIGHTBALANCE_SEMIFINAL",
                                            "KEY_EIGHTBALANCE_LASTMATCH"};
  Part<Label>("EightBalance_Match_Name").SetText(Loc(balanceInfo.szRoomName));
  // Rounds from 2 up count as the final, as in IsFinal. The clamp also keeps a larger round from
  // reading past the three keys.
  Part<Label>("EightBalance_Label_Seml").SetText(Loc(kRounds[std::min<std::uint32_t>(balanceInfo.iMatchRound, 2)]));
  Part<Label>("EightBalance_Label_addExp").SetText(FormatText("+Exp%d", balanceInfo.selfResult.experienceChange));
  ShowPlayer(UserDoc().getuserInfo(), "EightBalance_User_LeftName", "EightBalance_Head_Left",
             "EightBalance_Grade_LeftBg", "EightBalance_User_Grade");

  const MPMSG::UserId rival = balanceInfo.emyResult.userId;
  // Without a record of the rival, the name, head and level stay as laid out and the follow button
  // is hidden, as it is for a rival already followed.
  if (UserDoc().GetKnownUsers().contains(rival)) {
    const UserDocBaseInfo opponent = UserDoc().GetUserBaseInfo(rival);
    ShowPlayer(opponent, "EightBalance_Emy_Name", "EightBalance_EmyHead_Frame", "EightBalance_Grade_EmyBg",
               "EightBalance_Emy_Grade");
    Part("EightBalance_Emy_Name").SetColor(color::kGrey);
    Part("EightBalance_Bt_Link").SetVisible(!opponent.followed);
  } else {
    Part("EightBalance_Bt_Link").SetVisible(false);
  }
  ShowPrizes();

  for (const char* name : {"EightBalance_Prop_Title", "EightBalance_Image_Coin", "EightBalanceLabel_WinCoin"})
    Part(name).SetVisible(IsFinal());
  auto& title = Part<Label>("EightBalance_Label_SemlTitle");
  title.SetVisible(!IsFinal());
  // Clears the layout's text first, so a loser sees no title. A win in round 0 announces the final
  // four, a win in round 1 the finals.
  title.SetText("");
  if (IsWinMatch() && balanceInfo.iMatchRound == 0) title.SetText(Loc("KEY_EIGHTBALANCE_FINALFOUR"));
  if (IsWinMatch() && balanceInfo.iMatchRound == 1) title.SetText(Loc("KEY_EIGHTBALANCE_FINALS"));
}

void EightBalance::ShowPlayer(const UserDocBaseInfo& user, const char* name, const char* head, const char* badge,
                              const char* level) {
  Part<Label>(name).SetText(user.ShownName());
  Part(head).Add<Sprite>({.at = Part(head).GetContentCenter(), .z = 1, .size = {142, 142}}, HeadOf(user));
  Part<ImageView>(badge).SetPicture(JxTool::GetLvBgWithExp(user.experience));
  WriteLevel(Part<Label>(level), user.experience);
  // Centred after the picture is set, since a new picture can change the badge's size.
  Part(level).SetPosition(Part(badge).GetContentCenter());
}

// With prizes of 5000 and 1000, a loser's own amount is 1000 and the rival's label reads 5000. An
// unknown room leaves the labels untouched and the totals at 0. It runs in every round, but
// FillData shows the player's prize only in the final.
void EightBalance::ShowPrizes() {
  const ServerInfoEx* room = GameData().GetServerRoomInfo(balanceInfo.szServerName);
  if (!room) return;
  const std::int32_t own = IsWinMatch() ? room->firstPrize : room->secondPrize;
  const std::int32_t other = IsWinMatch() ? room->secondPrize : room->firstPrize;
  Part<Label>("EightBalance_Label_CoinRight").SetText(JxTool::MoneyToString(other, " "));
  Part<Label>("EightBalanceLabel_WinCoin").SetText(JxTool::MoneyToString(own, " "));
  iPrizeTotal = iPoolLeft = own;
}

// Can be called again whenever the tip changes: old actions are stopped first, so the blinking
// does not pile up. The rival's clearance appears as a line in the tip box when there is a tip,
// and otherwise on its own plate.
void EightBalance::UpdateTipBox() {
  Node &box = Part("EightBalance_Image_EmyTipBg"), &clearance = Part("EightBalance_Label_EmyClearTip"),
       &tip = Part("EightBalance_Label_EmyTip");
  for (Node* part : {&box, &clearance, &tip}) {
    part->StopAllActions();
    part->RunAction(act::Forever(act::FadeOut(0.5f), act::FadeIn(0.5f)));
  }
  const bool hasTip = balanceInfo.bEmyRunAway || bTipSet;
  box.SetVisible(hasTip);
  Part("EightBalance_Image_EmyClearBg").SetVisible(!hasTip && balanceInfo.bEmyClear);
  if (hasTip) {
    // A tip of 300 gives a box of 350, and one of up to 228 gives 288. The size is set before the
    // lines are placed, because both use the box's centre.
    box.SetContentSize({tip.GetWidth() > 228 ? tip.GetWidth() + 50 : 288, 74});
    // With a clearance the two lines sit 10 above and 10 below the centre. Without one the offset
    // is 0 and the tip is centred alone.
    const Vec2 lineOffset(0, balanceInfo.bEmyClear ? 10 : 0);
    clearance.Place({.at = box.GetContentCenter() + lineOffset, .visible = balanceInfo.bEmyClear});
    tip.SetPosition(box.GetContentCenter() - lineOffset);
  }
  PlaceBottomRow();
}

// Drops the row by 30 while any of the three plates is visible, so the coin plate goes from -124
// to -154 and the buttons from -200 to -230. Call it after each change to their visibility. The
// positions are absolute, so repeated calls do not add up.
void EightBalance::PlaceBottomRow() {
  const bool clear = !Part("EightBalance_Image_EmyTipBg").IsVisible() &&
                     !Part("EightBalance_Image_ClearBg").IsVisible() &&
                     !Part("EightBalance_Image_EmyClearBg").IsVisible();
  const float lower = clear ? 0 : 30;
  Part("EightBalance_Coin_Bg").SetPosition({40, -124 - lower});
  Part("EightBalance_ViewBt_Bg").SetPosition({-188, -200 - lower});
  Part("EightBalance_AgainBt_Bg").SetPosition({268, -200 - lower});
  Part("EightBalance_ShareBt_Bg").SetPosition({-188, -200 - lower});
}
