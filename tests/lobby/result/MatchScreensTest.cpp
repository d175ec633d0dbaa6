// The versus intro and the result screen around a real table, with a scripted rival.
#include "app/Wiring.h"
#include "desk/ports/OnlinePorts.h"
#include "framework/config/Shortcuts.h"
#include "framework/ports/RechargePort.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/modal/ModalManager.h"
#include "lobby/ports/UnlockedCuesPort.h"
#include "lobby/result/NetBalance.h"
#include "lobby/reward/RewardLayer.h"
#include "lobby/versus/EnterGameFrame.h"
#include "lobby/versus/VsLayer.h"
#include "net/ports/MatchScreens.h"
#include "tests/desk/online/OnlineDeskTest.h"

namespace test {
namespace {

using Outcome = GameEndUserInfo::Outcome;

constexpr char kPoolRoom[] = "pool-hongkong";

// The tests search the screen for this name to learn whether the intro has revealed the rival.
constexpr char kLongName[] = "WilliamWWMMW";
// The bag given at LogIn below holds this cue, so that it can be equipped.
constexpr int kStarredCue = 71;

// Notes the windows that it is asked for.
struct ScriptedShop final : RechargePort, UnlockedCuesPort {
  // Requests to both ports land in this one list, in the order in which they came.
  std::vector<std::string> opened;

  void ShowRechargeLayer(RechargeType type, bool tip) override {
    opened.push_back(fmt::format("{}{}", type == RechargeType::Coins ? "coins" : "gems", tip ? " lacking" : ""));
  }
  void ShowUnLockCueLayer() override { opened.push_back("cues"); }
};

// Remembers that a game has started. Nothing resets it, so each wait puts a new one on the stage.
struct GameStartEar : engine::Node, Notification {
  bool heard = false;

  void Init() { AddObNotification("Notification_GameStart"); }
  void OnNotification(const std::string&, const engine::Value&) override { heard = true; }
};

class MatchScreensTest : public OnlineDeskTest {
 protected:
  explicit MatchScreensTest(const DeskDevice& device = kWideDevice, const char* language = "en")
      : OnlineDeskTest(device, language), language_(language) {
    LaunchSteps unused;
    WireLayers(unused);
    // Wired after WireLayers, so that the script has the last word on these two ports.
    Port<RechargePort>::Wire(&shop_);
    Port<UnlockedCuesPort>::Wire(&shop_);
    // The level test builds on the 5000 experience, and the intro test on cue 71.
    LogIn(R"({"coins": 10000, "experience": 5000, "bag": {"71": {"count": 1, "durability": 500, "level": 3}}})");
  }

  void OpenIntro(const char* room) {
    Rooms().ConnectServerSocket(room, ServerSocketType::Normal, 0);
    // The intro opens only once the player has a seat; WithoutATableTheIntroGivesUpAndCloses
    // covers an intro without one.
    Await([] { return Socket() && Socket()->IsSeated(); });
    ModalManager::getInstance()->AddModalLayer(VsLayer::create(true));
  }

  // The intro's clock stands still meanwhile, however long the servers take.
  void StartGameBehindIntro() {
    engine::Node& intro = *ModalManager::getInstance()->GetModalLayer(VersusPort::kTag);
    intro.SetPaused(true);
    // The ear has to listen before the rival is ready, or the start of the game could pass unheard
    // and the wait below would never be met.
    const auto* start = Stage().Add<GameStartEar>();
    rival_.Sit();
    rival_.Command(TableCommand::Ready);
    Await([&] { return start->heard; });
    // From here the intro's clock runs on from where it stood, so the tests can add up their
    // seconds around this call.
    intro.SetPaused(false);
  }

  // Against a rival who is seated, so that the screen has a name and a head for them.
  GameBalanceInfo ResultOf(Outcome outcome, std::int64_t coins) {
    // Seats both players for real, so a test calls this once and then changes the result it got.
    // The sign of the coins is up to the caller: a loss passes -100.
    Sit(kPoolRoom);
    Admit(rival_);
    return {.szServerName = kPoolRoom,
            .szRoomName = GameData().GetServerRoomInfo(kPoolRoom)->nameKey,
            .selfResult = {.userId = me_.id, .coinChange = coins, .experienceChange = 12, .outcome = outcome},
            .emyResult = {.userId = rival_.account.id}};
  }

  void ShowResult(const GameBalanceInfo& result, RoomType type = MPMSG::RoomKind::kPool) {
    ModalManager::getInstance()->AddModalLayer(
        NetBalance::create(result, GameConfig::getInstance()->GetRealRoomType(type)), ResultScreenPort::kTag);
  }

  // Measured from the middle of the screen, negative to the left, so that the same number holds on
  // every device.
  float XOf(const char* target) { return Find(target)->GetWorldBox().Center().x - engine::DesignCenter().x; }
  // The language in the name keeps the pictures of the parameterized runs apart.
  void Shoot(const char* what) { Screenshot(fmt::format("{}-{}", what, language_)); }

  const char* language_;
  ScriptedShop shop_;
  PoolClient rival_{servers_, kLongName, kPoolRoom};
};

TEST_F(MatchScreensTest, ALonePlayerIsCountedDownToTheTable) {
  OpenIntro("snooker-shanghai");
  EXPECT_TRUE(Sees("OtherImage.bundle/OtherImg/VsSnook_0.png"));
  EXPECT_EQ(GameConfig::getInstance()->getlastFaceType(), StatisticsFaceType::SnookerVersus);
  RunSeconds(6.9f);
  // The countdown has not opened after 6.9 seconds. It shows 0 after 12.4, still without a table,
  // and the table runs by 13.9.
  EXPECT_FALSE(Find(EnterGameFrame::kTag));
  RunSeconds(5.5f);
  Shoot("versus-alone");
  EXPECT_EQ(Find("EnterGame")->FindChild<engine::Label>("Count")->GetText(), "0");
  EXPECT_FALSE(NetGameDesk::Running());
  RunSeconds(1.5f);
  EXPECT_TRUE(NetGameDesk::Running());
  // The face reported for statistics moves along from the versus screen to the table.
  EXPECT_EQ(GameConfig::getInstance()->getlastFaceType(), StatisticsFaceType::SnookerTable);
}

// At a table the countdown closes without an animation; a second touch on its button in that frame lands on a window
// that is leaving, and enters nothing again.
TEST_F(MatchScreensTest, TwoTouchesInOneFrameEnterTheTableOnce) {
  Sit(kPoolRoom);
  ModalManager::getInstance()->AddModalLayer(VsLayer::create(false));
  RunSeconds(12.4f);
  // The countdown must accept touches before the first press, or neither of the two would count.
  Await([] {
    const auto* countdown = ModalManager::getInstance()->Find<EnterGameFrame>(EnterGameFrame::kTag);
    return countdown && countdown->CanTouch();
  });
  // The weak pointer empties when the window is destroyed, which the wait further down relies on.
  const engine::Weak<engine::Node> countdown = Find(EnterGameFrame::kTag);
  const engine::Vec2 button = Find("EnterGame")->GetWorldBox().Center();
  const int pressed = Speaker().TimesPlayed("Sound.bundle/Bt_Press.mp3");
  for (int touch = 0; touch < 2; ++touch) {
    // Press and release go straight to the input, with no frame between the two touches.
    engine::Input::Get().Press(button, 0);
    engine::Input::Get().Release(0);
  }
  // A single further press sound shows that the second touch reached no button.
  EXPECT_EQ(Speaker().TimesPlayed("Sound.bundle/Bt_Press.mp3"), pressed + 1);
  Await([&] { return !countdown; });
  EXPECT_TRUE(NetGameDesk::Running());
}

TEST_F(MatchScreensTest, WithoutATableTheIntroGivesUpAndCloses) {
  // No room was connected, so there is no seat to wait for; after 8 seconds the intro offers only
  // to give up.
  ModalManager::getInstance()->AddModalLayer(VsLayer::create(true));
  RunSeconds(8);
  ASSERT_TRUE(Sees(Loc("KEY_MSG_AGAIN_FAIL")));
  Tap(Loc("KEY_SIGNUP_MODIFY"));
  RunSeconds(1);
  // The button closes the message and the intro together.
  EXPECT_EQ(ModalManager::getInstance()->getModalCount(), 0);
}

TEST_F(MatchScreensTest, AnEarlyRivalIsKeptBackUntilTheThirdSecond) {
  OpenIntro(kPoolRoom);
  StartGameBehindIntro();
  RunSeconds(2.8f);
  // At 2.8 seconds of the intro's clock the rival is there but not shown; at 3.5 the name is. The
  // table follows some three seconds after the reveal: not yet at 5.8, but at 6.8.
  EXPECT_FALSE(Find(kLongName));
  RunSeconds(0.7f);
  EXPECT_TRUE(Sees(kLongName));
  EXPECT_EQ(Speaker().TimesPlayed("Sound.bundle/Opponent.mp3"), 1);
  RunSeconds(2.3f);
  EXPECT_FALSE(NetGameDesk::Running());
  RunSeconds(1);
  EXPECT_TRUE(NetGameDesk::Running());
}

TEST_F(MatchScreensTest, ALateRivalStillBeatsTheTimeOut) {
  OpenIntro(kPoolRoom);
  // Shortly before the countdown would open. The rival is still revealed, and the countdown must
  // then stay away.
  RunSeconds(6.3f);
  StartGameBehindIntro();
  RunSeconds(2);
  EXPECT_TRUE(Sees(kLongName));
  EXPECT_FALSE(Find(EnterGameFrame::kTag));
  Await([] { return NetGameDesk::Running() && NetGameDesk::Running()->V_IsVsMode(); });
}

TEST_F(MatchScreensTest, AFailedChangeOfRivalLeadsBackToTheLobby) {
  // Opened with false, as for a change of rival, the intro leads to the lobby when it fails,
  // whereas with true it just closes.
  ModalManager::getInstance()->AddModalLayer(VsLayer::create(false));
  RunSeconds(8);
  Tap(Loc("KEY_SIGNUP_MODIFY"));
  EXPECT_TRUE(Until("LobbyLayer"));
}

TEST_F(MatchScreensTest, ARivalWhoAsksForARematchAndThenLeavesTakesTheOfferAlong) {
  GameBalanceInfo result = ResultOf(Outcome::Won, 100);
  result.bEmyClear = true;
  ShowResult(result);
  RunSeconds(1);
  EXPECT_TRUE(Sees("Balance_Image_EmyClearBg"));

  PushNotification("Notification_OtherReady");
  EXPECT_TRUE(Sees(Loc("KEY_BALANCE_OTHER_AGAIN")));
  // The offer of a rematch takes the place of the banner for the rival's clearance, which shrinks
  // to this label.
  EXPECT_TRUE(Sees("Balance_Label_EmyClear1"));
  EXPECT_FALSE(Find("Balance_Image_EmyClearBg"));
  Shoot("result-rematch");

  PushNotification("Notification_OtherLeave");
  // A rival who has left cannot offer again, so this late notice must not bring the button back.
  PushNotification("Notification_OtherReady");
  RunSeconds(0.5f);
  EXPECT_TRUE(Sees(Loc("KEY_BALANCE_OTHERLEFT")));
  EXPECT_FALSE(Find("Balance_AgainBt_Bg"));
  // With the rematch gone, the two remaining buttons move to equal distances from the middle.
  EXPECT_EQ(XOf("Balance_ShareBt_Bg"), -110);
  EXPECT_EQ(XOf("Balance_ChagneBt_Bg"), 110);
}

TEST_F(MatchScreensTest, APlayerWhoCannotPayTheStakeIsSentToTheShop) {
  ShowResult(ResultOf(Outcome::Lost, -100));
  // One coin short of the room's minimum. It is set after the screen has opened, so the buttons
  // must look at the coins when they are tapped.
  UserDoc().SetUserCoin(GameData().GetServerRoomInfo(kPoolRoom)->minCoins - 1);
  RunSeconds(1);
  Tap("Balance_AgainBt_Bg");
  Tap("Balance_ChagneBt_Bg");
  EXPECT_THAT(shop_.opened, testing::ElementsAre("coins lacking", "coins lacking"));

  PushNotification("Notification_OtherLeave");
  RunSeconds(1);
  // The whole box lies below zero, so the button has left the screen and not merely moved.
  EXPECT_LT(engine::Require<engine::Node>(Stage(), "Balance_ChagneBt_Bg").GetWorldBox().MaxY(), 0);
}

TEST_F(MatchScreensTest, ARoomThatIsGoneLeadsBackToTheLobby) {
  GameBalanceInfo result = ResultOf(Outcome::Lost, -100);
  // Only the result names a room that does not exist; the player still sits in the real one.
  result.szServerName = "closed";
  ShowResult(result);
  RunSeconds(1);
  Tap("Balance_AgainBt_Bg");
  Settle();
  ASSERT_TRUE(Sees(Loc("KEY_MSG_AGAIN_FAIL")));
  Tap(Loc("KEY_MSGBOX_OK"));
  EXPECT_TRUE(Until("LobbyLayer"));
}

TEST_F(MatchScreensTest, ADrawCountsNothingAndARunawayLeavesNoRematch) {
  GameBalanceInfo result = ResultOf(Outcome::Draw, 0);
  ShowResult(result);
  RunSeconds(5);
  // A draw has no winner's mark, no loss of zero to show and nothing to share.
  EXPECT_FALSE(Find("Balance_Winer_Icon") || Find("-0") || Find("Balance_ShareBt_Bg"));
  EXPECT_EQ(XOf("Balance_AgainBt_Bg"), 110);

  // The same result is altered instead of asking ResultOf again, which would seat the players a
  // second time.
  result.selfResult.outcome = Outcome::ByCoins;
  result.selfResult.coinChange = 99;
  result.bEmyRunAway = true;
  ShowResult(result);
  RunSeconds(6);
  EXPECT_TRUE(Sees("+99"));
  EXPECT_TRUE(Sees(Loc("KEY_BALANCE_RUNAWAY")));
  EXPECT_EQ(XOf("Balance_ShareBt_Bg"), -110);
  // The rival ran away, so there is nobody to play again, although the player has won.
  EXPECT_FALSE(Find("Balance_AgainBt_Bg"));
}

// The toast goes with the screen, and does not stay over the next game.
TEST_F(MatchScreensTest, FollowingTheRivalTakesTheButtonAway) {
  ShowResult(ResultOf(Outcome::Lost, -100));
  RunSeconds(1);
  Tap("Balance_Bt_Link");
  EXPECT_TRUE(Until(Loc("KEY_TIP_LINK_SUCCESS")));
  EXPECT_FALSE(Find("Balance_Bt_Link"));
  // The screen is removed by hand while the toast may still be up; both must be gone after it.
  ModalManager::getInstance()->RemoveModalLayer(ResultScreenPort::kTag);
  Settle();
  EXPECT_FALSE(Find(ResultScreenPort::kTag));
  EXPECT_FALSE(Find(Loc("KEY_TIP_LINK_SUCCESS")));
}

// As after a purchase in a window over it, such as that of the newly unlocked cues.
TEST_F(MatchScreensTest, TheResultsCountsFollowThePlayersCoinsAndGems) {
  ShowResult(ResultOf(Outcome::Won, 100));
  RunSeconds(1);
  UserDoc().SetUserCoin(51650);
  UserDoc().LocAddUserCoin(-4000);
  UserDoc().LocAddUserProp(prop::kGems, 12);
  // 51650 - 4000, so the label follows a coin count that is set as well as one that is changed by
  // an amount.
  EXPECT_EQ(engine::Require<engine::Label>(Stage(), "Balance_User_Coin").GetText(), "47 650");
  // The gems are read back because the login above gives no number for them.
  EXPECT_EQ(engine::Require<engine::Label>(Stage(), "Balance_User_Gem").GetText(),
            JxTool::MoneyToString(UserDoc().GetUserPropCount(prop::kGems), " "));
}

using Setting = std::pair<DeskDevice, const char*>;

// Runs each of its tests once for every pair of device and language listed at the end.
class MatchScreensEverywhere : public MatchScreensTest, public testing::WithParamInterface<Setting> {
 protected:
  MatchScreensEverywhere() : MatchScreensTest(GetParam().first, GetParam().second) {}
};

TEST_P(MatchScreensEverywhere, TheIntroRevealsTheRivalAndLeadsToTheGame) {
  UserDoc().EquipProp(PropItemType::Cue, kStarredCue);
  OpenIntro(kPoolRoom);
  // Here the intro's clock is not stopped, so the rival arrives while it runs.
  rival_.Sit();
  rival_.Command(TableCommand::Ready);
  ASSERT_TRUE(Until(kLongName));
  RunSeconds(1);
  Shoot("versus");
  EXPECT_TRUE(Sees(JxTool::GetCueResFileName(kStarredCue)));
  // Only the player's own cue has a dock; the rival's side must not get one.
  EXPECT_TRUE(Sees("CueDock_Left"));
  EXPECT_FALSE(Find("CueDock_Right"));
  // The left frame must not be cut off by the edge, even on the narrowest of the devices.
  EXPECT_GE(Find("CueFrame_Left")->GetWorldBox().MinX(), 0);
  EXPECT_EQ(XOf("CueFrame_Right"), 404);
  Await([] { return NetGameDesk::Running() && NetGameDesk::Running()->V_IsVsMode(); });
}

TEST_P(MatchScreensEverywhere, ARivalsCenturyBreakStaysThreeSecondsBeforeTheTip) {
  GameBalanceInfo result = ResultOf(Outcome::Won, 100);
  result.bSelfClear = true;
  result.iEndResult = MPLOGIC_JKQ::JkqEndReason::ScratchOnBlack;
  ShowResult(result);
  RunSeconds(2.2f);
  Shoot("result-won");

  // Replaces the whole result. What is not named falls back to its default, so the player's own
  // clearance is gone and the coin change is zero, which a loss shows as -0. The right side is
  // built in full before the assignment, so it may read the old result.
  result = {.szRoomName = result.szRoomName,
            .emyResult = result.emyResult,
            .bEmyRunAway = true,
            .iSnEndReason = MPLOGIC_SKQ::SkqEndReason::Conceded,
            .iSnMaxBreak = 112};
  ShowResult(result, MPMSG::RoomKind::kSnooker);
  RunSeconds(2.8f);
  Shoot("result-lost");
  EXPECT_TRUE(Sees("112"));
  EXPECT_TRUE(Sees("-0"));
  // The break of 112 holds the place at 2.8 seconds; by 3.2 it has made way for the tip.
  EXPECT_FALSE(Find("Balance_Image_EmyTipBg"));
  RunSeconds(0.4f);
  Shoot("result-tip");
  EXPECT_FALSE(Find("112"));
  EXPECT_TRUE(Sees("Balance_Image_EmyTipBg"));
}

TEST_P(MatchScreensEverywhere, ANewLevelShowsItsRewardBeforeItsCues) {
  GameBalanceInfo result = ResultOf(Outcome::Draw, 0);
  // 4000 on top of the 5000 from the login reach a new level, even in a draw.
  result.selfResult.experienceChange = 4000;
  ShowResult(result);
  RunSeconds(1);
  // Without a reward the new cues are offered at once. The exchange empties the list, so that the
  // check at the end sees only the second screen.
  EXPECT_THAT(std::exchange(shop_.opened, {}), testing::ElementsAre("cues"));

  result.mapLevelReward = {{prop::kCoins, 500}, {prop::kGems, 5}};
  ShowResult(result);
  RunSeconds(2);
  Shoot("result-level");
  ASSERT_TRUE(Sees(RewardLayer::kLevelUpTag));
  // With a reward its window comes first, and the cues have to wait until it is closed.
  EXPECT_THAT(shop_.opened, testing::IsEmpty());
}

// Three chosen pairs, so each device and each language is run once and not in every combination.
INSTANTIATE_TEST_SUITE_P(Match, MatchScreensEverywhere,
                         testing::Values(Setting{kWideDevice, "en"}, Setting{kStandardDevice, "pt"},
                                         Setting{kTallDevice, "zh-CN"}));

}  // namespace
}  // namespace test
