// The versus intro and the result screen around a real table, with a scripted rival.
#include "app/Wiring.h"
#include "framework/config/Shortcuts.h"
#include "framework/ui/modal/ModalManager.h"
#include "lobby/result/NetBalance.h"
#include "lobby/versus/EnterGameFrame.h"
#include "lobby/versus/VsLayer.h"
#include "net/ports/MatchScreens.h"
#include "tests/desk/online/OnlineDeskTest.h"

namespace test {
namespace {

using Outcome = GameEndUserInfo::Outcome;

constexpr char kPoolRoom[] = "pool-hongkong";

class MatchScreensTest : public OnlineDeskTest {
 protected:
  explicit MatchScreensTest(const DeskDevice& device = kWideDevice, const char* language = "en")
      : OnlineDeskTest(device, language), language_(language) {
    LaunchSteps unused;
    WireLayers(unused);
    LogIn();
  }

  void OpenIntro(const char* room) {
    Rooms().ConnectServerSocket(room, ServerSocketType::Normal, 0);
    Await([] { return Socket() && Socket()->IsSeated(); });
    ModalManager::getInstance()->AddModalLayer(VsLayer::create(true));
  }

  // Against a rival who is seated, so that the screen has a name and a head for them.
  GameBalanceInfo ResultOf(Outcome outcome, std::int64_t coins) {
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

  float XOf(const char* target) { return Find(target)->GetWorldBox().Center().x - engine::DesignCenter().x; }
  void Shoot(const char* what) { Screenshot(fmt::format("{}-{}", what, language_)); }

  const char* language_;
  PoolClient rival_{servers_, "Bobby", kPoolRoom};
};

TEST_F(MatchScreensTest, ALonePlayerIsCountedDownToTheTable) {
  OpenIntro("snooker-shanghai");
  EXPECT_TRUE(Sees("OtherImage.bundle/OtherImg/VsSnook_0.png"));
  EXPECT_EQ(GameConfig::getInstance()->getlastFaceType(), StatisticsFaceType::SnookerVersus);
  RunSeconds(6.9f);
  EXPECT_FALSE(Find(EnterGameFrame::kTag));
  RunSeconds(5.5f);
  Shoot("versus-alone");
  EXPECT_EQ(Find("EnterGame")->FindChild<engine::Label>("Count")->GetText(), "0");
  EXPECT_FALSE(NetGameDesk::Running());
  RunSeconds(1.5f);
  EXPECT_TRUE(NetGameDesk::Running());
  EXPECT_EQ(GameConfig::getInstance()->getlastFaceType(), StatisticsFaceType::SnookerTable);
}

TEST_F(MatchScreensTest, WithoutATableTheIntroGivesUpAndCloses) {
  ModalManager::getInstance()->AddModalLayer(VsLayer::create(true));
  RunSeconds(8);
  ASSERT_TRUE(Sees(Loc("KEY_MSG_AGAIN_FAIL")));
  Tap(Loc("KEY_SIGNUP_MODIFY"));
  RunSeconds(1);
  EXPECT_EQ(ModalManager::getInstance()->getModalCount(), 0);
}

TEST_F(MatchScreensTest, ADrawCountsNothingAndARunawayLeavesNoRematch) {
  GameBalanceInfo result = ResultOf(Outcome::Draw, 0);
  ShowResult(result);
  RunSeconds(5);
  EXPECT_FALSE(Find("Balance_Winer_Icon") || Find("-0") || Find("Balance_ShareBt_Bg"));
  EXPECT_EQ(XOf("Balance_AgainBt_Bg"), 110);

  result.selfResult.outcome = Outcome::ByCoins;
  result.selfResult.coinChange = 99;
  result.bEmyRunAway = true;
  ShowResult(result);
  RunSeconds(6);
  EXPECT_TRUE(Sees("+99"));
  EXPECT_TRUE(Sees(Loc("KEY_BALANCE_RUNAWAY")));
  EXPECT_EQ(XOf("Balance_ShareBt_Bg"), -110);
  EXPECT_FALSE(Find("Balance_AgainBt_Bg"));
}

TEST_F(MatchScreensTest, FollowingTheRivalTakesTheButtonAway) {
  ShowResult(ResultOf(Outcome::Lost, -100));
  RunSeconds(1);
  Tap("Balance_Bt_Link");
  EXPECT_TRUE(Until(Loc("KEY_TIP_LINK_SUCCESS")));
  EXPECT_FALSE(Find("Balance_Bt_Link"));
}

using Setting = std::pair<DeskDevice, const char*>;

class MatchScreensEverywhere : public MatchScreensTest, public testing::WithParamInterface<Setting> {
 protected:
  MatchScreensEverywhere() : MatchScreensTest(GetParam().first, GetParam().second) {}
};

TEST_P(MatchScreensEverywhere, TheIntroRevealsTheRivalAndLeadsToTheGame) {
  OpenIntro(kPoolRoom);
  rival_.Sit();
  rival_.Command(TableCommand::Ready);
  ASSERT_TRUE(Until("Bobby"));
  RunSeconds(1);
  Shoot("versus");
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
  EXPECT_FALSE(Find("Balance_Image_EmyTipBg"));
  RunSeconds(0.4f);
  Shoot("result-tip");
  EXPECT_FALSE(Find("112"));
  EXPECT_TRUE(Sees("Balance_Image_EmyTipBg"));
}

INSTANTIATE_TEST_SUITE_P(Match, MatchScreensEverywhere,
                         testing::Values(Setting{kWideDevice, "en"}, Setting{kStandardDevice, "pt"},
                                         Setting{kTallDevice, "zh-CN"}));

}  // namespace
}  // namespace test
