/*
 * Shows the game's small widgets against a player and a shop played by the fixture. Widgets reach
 * both through ports, so a test sets fields, sends a notification and checks what is displayed;
 * requests to open the shop are collected in a list. Changing a field does nothing on screen by
 * itself until a notification or a return to the stage makes a widget read again. The battery, the
 * subsidy window and the camera button are also checked through time, touches and saved settings.
 */
#include <gmock/gmock.h>

#include "engine/services/Settings.h"
#include "framework/base/Deployment.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/platform/Utility.h"
#include "framework/ports/PlayerPort.h"
#include "framework/ports/RechargePort.h"
#include "framework/ui/game/BalanceLabel.h"
#include "framework/ui/game/BatteryLayer.h"
#include "framework/ui/game/CameraUI.h"
#include "framework/ui/game/ItemReward.h"
#include "framework/ui/game/MoneyLayer.h"
#include "tests/support/ui/UiTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// In seconds, the unit of the server time and of the expiry times below.
constexpr std::int64_t kDay = 86400;
constexpr char kCamera[] = "OtherImage.bundle/OtherImg/camera.png";

class GameWidgetsTest : public test::UiTest, public PlayerPort, public RechargePort {
 protected:
  // The ports are wired before a test can put a widget on the stage, since widgets ask them for
  // their figures.
  GameWidgetsTest() {
    Port<PlayerPort>::Wire(this);
    Port<RechargePort>::Wire(this);
    Stage().Add<ColorLayer>({}, Color(26, 39, 73));
  }
  // Runs before the base class's destructor, so the ports no longer point at the fixture while the
  // rest is torn down.
  ~GameWidgetsTest() override {
    Port<PlayerPort>::Wire(nullptr);
    Port<RechargePort>::Wire(nullptr);
  }

  std::optional<OwnedProp> GetUserPropInfo(int) override { return owned; }
  std::optional<CatalogueProp> GetPropInfo(int) override { return CatalogueProp{gemPrice}; }
  CueStatus GetUserCueStatus(int) override { return status; }
  // Gems are counted as a prop with the id 403; other ids give 0.
  std::int64_t GetUserPropCount(int propId) override { return propId == 403 ? gems : 0; }
  std::int64_t GetCoins() override { return coins; }
  bool getbOnLineStatus() override { return online; }
  bool getLobbyTeach() override { return inTutorial; }
  void ShowRechargeLayer(RechargeType type, bool) override { recharges.push_back(type); }

  // Empty until a test fills it, meaning that the player does not have the prop.
  std::optional<OwnedProp> owned;
  std::int64_t gemPrice = 0;
  CueStatus status = CueStatus::Usable;
  std::int64_t coins = 1234567;
  std::int64_t gems = 1320;
  bool online = true;
  bool inTutorial = false;
  std::vector<RechargeType> recharges;
};

TEST_F(GameWidgetsTest, TheMoneyBarFollowsThePlayerAndOpensTheShop) {
  Stage().Add<MoneyLayer>({.at = {654, 580}});
  EXPECT_TRUE(Sees("1 234 567"));
  EXPECT_TRUE(Sees("1 320"));
  EXPECT_TRUE(Sees("Lobby_Gem (1).png"));
  Tap("NAME_RECHARGE_GEMS");
  Tap("NAME_RECHARGE_COIN");
  online = false;
  // This bar is told not to refresh its coins, so the figure set on the next line stays, even
  // through the notifications below.
  auto* offline = Stage().Add<MoneyLayer>({.at = {654, 480}}, MoneyLayer::Refresh{.coins = false});
  offline->CoinText().SetText("999 999 999");
  // Searched for within the second bar, because both bars have a button of this name. The player
  // is offline by now, so the tap must add no third request.
  Tap(offline->FindDescendant("NAME_RECHARGE_COIN"));
  EXPECT_THAT(recharges, ElementsAre(RechargeType::Gems, RechargeType::Coins));
  // Waits for a later picture of the coin's animation.
  EXPECT_TRUE(Until("Lobby_Coin (20).png"));
  Screenshot("money");

  coins = 5000;
  PushNotification("Notification_GetSubsidy");
  EXPECT_TRUE(Sees("5 000"));
  // During the tutorial the bar shows 0 coins whatever the balance is.
  inTutorial = true;
  PushNotification("Notification_UserInfoUpdata");
  EXPECT_TRUE(Sees("0"));
  EXPECT_TRUE(Sees("999 999 999"));
}

// A figure follows the document's word at once, and one that was off stage meanwhile catches up as it comes back.
TEST_F(GameWidgetsTest, FollowedFiguresAndTheMoneyBarTakeEveryChangeOfTheBalance) {
  auto* window = Stage().Add<Node>();
  auto* coinLabel = window->Add<Label>({.at = {300, 300}}, "", kNumberFont, 20);
  auto* gemLabel = window->Add<Label>({.at = {300, 260}}, "", kNumberFont, 20);
  int rewritten = 0;
  balance::Follow(*coinLabel, balance::Figure::Coins, [&] { ++rewritten; });
  balance::Follow(*gemLabel, balance::Figure::Gems);
  auto* bar = Stage().Add<MoneyLayer>({.at = {654, 580}});
  // Follow fills the label at once and counts that as a first rewrite.
  EXPECT_EQ(rewritten, 1);
  EXPECT_EQ(coinLabel->GetText(), "1 234 567");
  EXPECT_EQ(gemLabel->GetText(), "1 320");

  coins = 89550;
  gems = 7;
  // Both figures change under a single notification, so the callback runs once more, not twice.
  PushNotification(kBalanceChanged);
  EXPECT_EQ(coinLabel->GetText(), "89 550");
  EXPECT_EQ(gemLabel->GetText(), "7");
  EXPECT_EQ(bar->CoinText().GetText(), "89 550");
  EXPECT_EQ(bar->GemText().GetText(), "7");
  EXPECT_EQ(rewritten, 2);

  // Behind another scene: nothing is delivered, and both read the document again on their way back.
  Ref<Node> keptWindow = window;
  // The references keep both nodes alive while they have no parent; the labels inside them are
  // still read below.
  Ref<Node> keptBar = bar;
  window->RemoveFromParent(Cleanup::No);
  bar->RemoveFromParent(Cleanup::No);
  coins = 90350;
  PushNotification(kBalanceChanged);
  // Off the stage, the label has missed the notification and still shows the old figure.
  EXPECT_EQ(coinLabel->GetText(), "89 550");
  // Coming back is enough to refresh, with no new notification. The missed one is not made up for
  // separately, so the count goes to 3 only.
  Stage().AddChild(keptWindow);
  Stage().AddChild(keptBar);
  EXPECT_EQ(coinLabel->GetText(), "90 350");
  EXPECT_EQ(bar->CoinText().GetText(), "90 350");
  EXPECT_EQ(rewritten, 3);

  // A bar whose coins its screen counts keeps its own figure for them.
  auto* counting = Stage().Add<MoneyLayer>({.at = {654, 480}}, MoneyLayer::Refresh{.coins = false});
  counting->CoinText().SetText("52 400");
  // Both values change, so the test shows that the gems are still followed while the coins are
  // left alone.
  coins = 1;
  gems = 8;
  PushNotification(kBalanceChanged);
  EXPECT_EQ(counting->CoinText().GetText(), "52 400");
  EXPECT_EQ(counting->GemText().GetText(), "8");
}

TEST_F(GameWidgetsTest, ABatteryShowsUsesOrDaysLeft) {
  constexpr std::int64_t kNow = 1'700'000'000;  // 2023-11-14, 22:13 UTC
  GameConfig& config = *GameConfig::getInstance();
  // Shifts the stored time by the difference that makes the server time equal kNow. If the stored
  // time were 1000 and the server time 1030, the new stored time would be kNow - 30.
  config.setsysTime(config.getsysTime() - config.GetServerTime() + kNow);
  // A gem price of 0 selects the number of uses, otherwise the expiry time counts. The second case
  // expires in 86400 * 12 / 10 = 103,680 s, or 1.2 days, and gets two red cells; three days get
  // three yellow ones and ten days five green ones.
  const struct {
    std::int64_t gemPrice;
    OwnedProp owned;
    std::size_t cells;
    Color color;
    std::string text;
  } cases[] = {{0, {37, 0}, 4, color::kGreen, "37"},
               {9, {0, kNow + kDay * 12 / 10}, 2, color::kRed, "2023-11-15"},
               {9, {0, kNow + 3 * kDay}, 3, color::kYellow, "2023-11-17"},
               {9, {0, kNow + 10 * kDay}, 5, color::kGreen, "2023-11-24"}};
  // Nothing is owned yet, so the layer stays empty.
  EXPECT_TRUE(BatteryLayer::create(50)->GetChildren().empty());
  Vec2 place(500, 500);
  for (const auto& c : cases) {
    gemPrice = c.gemPrice;
    owned = c.owned;
    // The place moves down by 40 before each use, so the first battery stands at y 460. The
    // layer's first child is the frame, and the cells are the frame's children.
    const Node& frame = *Stage().AddChild(BatteryLayer::create(50), {.at = place -= {0, 40}})->GetChildren().at(0);
    EXPECT_EQ(frame.GetChildren().size(), c.cells) << c.text;
    EXPECT_EQ(frame.GetColor(), c.color) << c.text;
    EXPECT_TRUE(Sees(c.text));
  }
  // The last case's ten days are still set, but a broken cue takes precedence: one child is left,
  // with no battery beside the text.
  status = CueStatus::Broken;
  EXPECT_EQ(Stage().AddChild(BatteryLayer::create(50), {.at = {500, 280}})->GetChildren().size(), 1u);
  EXPECT_TRUE(Sees("Worn out"));
  Screenshot("batteries");
}

TEST_F(GameWidgetsTest, TheSubsidyWindowNamesItsCoinsAndClosesFromOutside) {
  // Without any items there is no window to show.
  EXPECT_FALSE(ItemReward::create({}, 1));
  Modals().AddModalLayer(ItemReward::create({{0, 2000}}, 3), "reward");
  Settle();
  Screenshot("subsidy");
  EXPECT_TRUE(Sees(Loc("KEY_LOWCOIN_HELP", 3, 2000)));
  // The window's edge lies between 250 and 270 points from the centre: the first tap is inside and
  // leaves it open, the second is outside and closes it.
  Tap(DesignCenter() + Vec2(250, 0));
  EXPECT_EQ(Modals().getModalCount(), 1);
  Tap(DesignCenter() + Vec2(270, 0));
  EXPECT_EQ(Modals().getModalCount(), 0);
}

TEST_F(GameWidgetsTest, TheCameraButtonTucksItselfAwayAndRemembersWhere) {
  // Recording has to be made available first, because the button is looked up right after.
  GameConfig::getInstance()->SetHaveRecord(true);
  const Node& button = *Find(kCamera)->GetParent();
  Drag({100, 100}, {800, 400});
  // Let go at x 800, right of the middle, the button goes to the right edge at 1136. It first
  // stops 45 short of it, then slides until its centre is on the edge and fades to an alpha of
  // 125.
  RunSeconds(0.5f);
  EXPECT_NEAR(button.GetX(), 1136 - 45, 0.01);
  RunSeconds(1.5f);
  EXPECT_NEAR(button.GetX(), 1136, 0.01);
  EXPECT_EQ(Find(kCamera)->GetDisplayedColor().a, 125);
  // Only the height is checked in the settings; it is the one at which the finger let go.
  EXPECT_EQ(Settings::Get().GetFloat("m_pFatherPositionY"), 400);
  Screenshot("camera-idle");
}

TEST_F(GameWidgetsTest, TheCameraPanelRecordsAndTellsOfARefusal) {
  GameConfig::getInstance()->SetHaveRecord(true);
  // A slip of 8 points still counts as a press and opens the panel, so the next tap already asks
  // to record.
  Drag({100, 100}, {108, 100});
  Deployment::Set("device.record", "refuse");
  Tap(kCamera);
  EXPECT_TRUE(Sees(Loc("KEY_RECORD_REFUSE")));
  Deployment::Set("device.record", "success");
  Tap(kCamera);
  EXPECT_TRUE(Utility::isRecord());
  EXPECT_TRUE(Sees("OtherImage.bundle/OtherImg/stop.png"));
  Screenshot("camera-panel");
  // The same button stops a running recording.
  Tap(kCamera);
  EXPECT_FALSE(Utility::isRecord());
  // A tap away from the panel closes it, and its folder button goes with it.
  Tap(DesignCenter());
  EXPECT_FALSE(Sees("OtherImage.bundle/OtherImg/save_folder.png"));
}

}  // namespace
