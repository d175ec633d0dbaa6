// From the lobby through the versus intro to a game against a robot, its result, and every way on from there.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/support/roads/Roads.h"
#include "tests/support/roads/Table.h"
#include "tests/support/roads/Tutorial.h"

namespace test {
namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

constexpr char kVersus[] = "ModalLayer_Tag_NetVsLayer";
constexpr char kTurnRing[] = "BallDeskLayer_TimeBg.png";
constexpr char kResult[] = "MODE_TAG_NETBALANCE";
constexpr char kLevelUp[] = "MODE_TAG_UPGRADELAYER";
constexpr char kUnlockedCues[] = "MODE_TAG_UNLOCKCUELAYER";

// The first room of a game, and an ending in which the black hangs over a pocket.
struct Discipline {
  std::string name, card, ending;
  float aimRight, aimUp;
  // The coins that the result panel counts: up by this much after a win, down by as much after a
  // loss.
  int stake;
};
const Discipline kPool{"pool", "ModeCard_1v1", "layout 0 10 8  8 26 12  9 -20 0", 200, 42, 100};
const Discipline kSnooker{"snooker", "ModeCard_snook", "layout 0 300 150  21 430 200", 116, 36, 200};

// Throws rather than asserts, because a failed ASSERT inside a helper would leave only that
// helper, while an exception ends the whole test.
void Must(const Game::Result& result) {
  if (!result) throw std::runtime_error(result.message());
}

class MainRoad : public testing::Test {
 protected:
  MainRoad() {
    for (const char* control : {"seed 1", "robot-wait 0", "robot-skill 1000", "clock 3000", "breaker 0"})
      servers_.Control(control);
  }

  // Plays as a guest and leaves annie_ unset, so a test that looks into the servers' books by
  // annie_.id has to use StartAsRegular.
  void StartAsNewPlayer(const std::string& country) {
    game_.emplace(road::Against(servers_, {"--set", "device.country=" + country}));
    Must(road::LogInAsGuest(*game_));
    Must(road::PlayTutorial(*game_));
  }

  void StartAsRegular() {
    annie_ = servers_.CreateAccount("Annie", road::kRegular);
    game_.emplace(road::Against(servers_));
    Must(road::LogIn(*game_, annie_));
  }

  void EnterFirstRoom(const Discipline& discipline) {
    // Both items are std::string because a braced list in a range-for must have a single element
    // type.
    for (const std::string& target : {discipline.card, std::string("btncard")}) {
      Must(game_->Until(target));
      Must(game_->Wait(70));
      Must(game_->Tap(target));
    }
  }

  // For what the servers do in their own time: the frames slow down, so that they are not outrun.
  void Await(std::string_view target) { Must(game_->UntilAlongside(target, {})); }

  // The ring alone is not enough: the versus layer must be gone and the power bar there before a
  // shot can be aimed and pulled.
  void AwaitOwnTurn() {
    Await(kTurnRing);
    Must(game_->UntilGone(kVersus));
    Await(road::kPowerBar);
    Must(game_->Wait(40));
  }

  // Takes a single shot and then expects the result, so the discipline's ending must already lie
  // on the table.
  void PotTheBlack(const Discipline& discipline) {
    AwaitOwnTurn();
    Must(road::AimBy(*game_, discipline.aimRight, discipline.aimUp));
    game_->Screenshot(discipline.name + "-table");
    Must(road::PullPower(*game_, 0.3F));
    Await(kResult);
  }

  // A missing node gives the text of a default Node instead of a failure; callers compare it or
  // pass it to std::stoi, which throws if there is no number.
  std::string TextOf(std::string_view name) { return game_->Find(name).value_or(Game::Node()).text; }

  // Reads the counter once while it is still running and then waits for the full sum. With a
  // change of -200, a reading of -80 passes, while 0, 80 or -200 fails.
  void ExpectCoinsCounted(int change) {
    // The plus sign is written out too: 100 becomes "+100".
    const std::string total = fmt::format("{:+}", change);
    Must(game_->Wait(120));
    const int midway = std::stoi(TextOf("Balance_Coin_AddCount"));
    EXPECT_GT(midway * change, 0);
    EXPECT_LT(std::abs(midway), std::abs(change));
    EXPECT_TRUE(game_->Until(total));
  }

  // Fits only a win that lifts the player a level, since the wait for the level panel fails
  // otherwise. The two panels come one after the other, and each must be gone before the test goes
  // on.
  void TakeLevelReward() {
    Must(game_->Until(kLevelUp));
    Must(game_->Wait(60));
    game_->Screenshot("level-up");
    Must(game_->Tap("BTN_TAG_OK"));
    Must(game_->UntilGone(kLevelUp));
    // The cues that the new level unlocks follow.
    Must(game_->Until(kUnlockedCues));
    Must(game_->Wait(40));
    Must(game_->Tap("TAG_BT_CLOSE"));
    Must(game_->UntilGone(kUnlockedCues));
  }

  void WinThenLoseTheRematch(const Discipline& discipline) {
    PotTheBlack(discipline);
    ExpectCoinsCounted(discipline.stake);
    const std::string rival = TextOf("Balance_Emy_Name");
    // Two empty names would make the comparison after the rematch pass by themselves.
    EXPECT_NE(rival, "");
    TakeLevelReward();
    game_->Screenshot(discipline.name + "-won");
    EXPECT_GT(std::stoi(TextOf("Balance_User_Grade")), 1);

    // Both controls go out before the tap that starts the rematch. With "breaker 1" the test takes
    // no shot of its own and still expects to lose the stake.
    servers_.Control(discipline.ending);
    servers_.Control("breaker 1");
    Must(game_->Tap("Play again"));
    // Without this wait the panel of the first game would satisfy the next line, and the old
    // result would be checked.
    Must(game_->UntilGone(kResult));
    Await(kResult);
    ExpectCoinsCounted(-discipline.stake);
    EXPECT_EQ(TextOf("Balance_Emy_Name"), rival);
    EXPECT_FALSE(game_->Find("Share"));
    EXPECT_THAT(servers_.Journal(), Not(Contains(StartsWith("event HitCheckData"))));
  }

  void ReachTheResult() {
    servers_.Control(kPool.ending);
    StartAsRegular();
    EnterFirstRoom(kPool);
    PotTheBlack(kPool);
    TakeLevelReward();
    Must(game_->Wait(30));
  }

  // Declared before game_, so that it is destroyed after it and the servers outlive the program
  // that talks to them.
  StandIn servers_;
  StandIn::Account annie_;
  std::optional<Game> game_;
};

TEST_F(MainRoad, ANewPlayerWinsAtPoolGainsALevelAndPlaysAgain) {
  servers_.Control(kPool.ending);
  StartAsNewPlayer("us");
  // No room is entered here: the versus intro is expected straight after the tutorial, whereas the
  // snooker test picks its card first.
  Must(game_->Until(kVersus));
  Await("LevelLabel_Right");
  Must(game_->Wait(40));
  game_->Screenshot("pool-versus");
  EXPECT_NE(TextOf("NameLabel_Right"), "");
  WinThenLoseTheRematch(kPool);
}

TEST_F(MainRoad, ANewPlayerWinsAFrameOfSnookerGainsALevelAndPlaysAgain) {
  servers_.Control(kSnooker.ending);
  StartAsNewPlayer("gb");
  EnterFirstRoom(kSnooker);
  Await("LevelLabel_Right");
  Must(game_->Wait(40));
  game_->Screenshot("snooker-versus");
  WinThenLoseTheRematch(kSnooker);
}

TEST_F(MainRoad, ALonePlayerWarmsUpUntilARivalComes) {
  servers_.Control("robots off");
  StartAsRegular();
  EnterFirstRoom(kPool);
  Must(game_->Until("EnterGame"));
  Must(game_->Wait(30));
  game_->Screenshot("no-rival");
  Must(game_->Tap("EnterGame"));
  Must(game_->Until("Warm up while you wait"));
  game_->Screenshot("practice");

  // The layout precedes the robots, since with "robot-wait 0" a rival may come as soon as they are
  // on.
  servers_.Control(kPool.ending);
  servers_.Control("robots on");
  PotTheBlack(kPool);
  EXPECT_TRUE(game_->Until("+100"));
}

TEST_F(MainRoad, ANewRivalIsIntroducedAndPlayed) {
  ReachTheResult();
  servers_.Control(kPool.ending);
  Must(game_->Tap("New rival"));
  Must(game_->Until(kVersus));
  // PotTheBlack ends by waiting for a result panel, so the old one has to be gone first.
  Must(game_->UntilGone(kResult));
  PotTheBlack(kPool);
  EXPECT_TRUE(game_->Until("+100"));
}

TEST_F(MainRoad, BackLeadsToTheLobbyWithTheWinningsAndTheRoomOpensAgain) {
  ReachTheResult();
  Must(game_->Tap("Balance_Button_Back"));
  Must(game_->Until("LobbyLayer"));
  const std::int64_t coins = servers_.Books(annie_.id)["coins"].asInt64();
  EXPECT_GT(coins, 50000);
  // The lobby groups thousands with a space, and the padding keeps the zeros: 51005 is sought as
  // "51 005", not "51 5".
  EXPECT_TRUE(game_->Until(fmt::format("{} {:03}", coins / 1000, coins % 1000)));

  servers_.Control(kPool.ending);
  // A winner is asked for a rating.
  Must(game_->Tap("Maybe later"));
  Must(game_->UntilGone("Maybe later"));
  Must(game_->Wait(30));
  Must(game_->Tap("btncard"));
  Must(game_->Until(kVersus));
  PotTheBlack(kPool);
}

// The three layouts: wide, narrow and the tablet's.
struct Device {
  // Also the suffix of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  std::string name;
  std::vector<std::string> options;
  float width;  // in design points
};
const Device kDevices[] = {{"wide", {"--size", "1136x640"}, 1136},
                           {"narrow", {"--size", "960x640"}, 960},
                           {"tablet", {"--size", "1024x768", "--set", "device.class=1"}, 1024}};

// Takes only the parameter interface, because MainRoad already brings testing::Test and
// TestWithParam would bring it a second time.
class WarmingUp : public MainRoad, public testing::WithParamInterface<Device> {};

TEST_P(WarmingUp, ALostTableIsToldAndConnectedAgain) {
  servers_.Control("robots off");
  annie_ = servers_.CreateAccount("Annie", road::kRegular);
  game_.emplace(road::Against(servers_, GetParam().options));
  Must(road::LogIn(*game_, annie_));
  EnterFirstRoom(kPool);
  Must(game_->Until("EnterGame"));
  Must(game_->Wait(30));
  Must(game_->Tap("EnterGame"));
  Must(game_->Until("Warm up while you wait"));
  // The corner tip's plate ends short of the bottom middle pocket.
  const bool tablet = GetParam().name == "tablet";
  const auto plate = game_->Find(tablet ? "Desk_Tip_RB.png" : "BallDeskLayer_RiseTipBg.png");
  ASSERT_TRUE(plate);
  // The plate must begin more than 40 points right of the middle: beyond 608 on the wide screen,
  // 520 on the narrow one and 552 on the tablet.
  EXPECT_GT(plate->x, GetParam().width / 2 + 40);

  servers_.Cut(annie_.id, "table");
  Await("Getting you back to your game…");
  game_->Screenshot("practice-lost-" + GetParam().name);
  // The test does nothing to log in again: the program has to pass through the login layer and
  // reach the lobby's cards by itself.
  Must(game_->Until("JxLoginLayer"));
  Await(kPool.card);
  Must(game_->Wait(60));
  game_->Screenshot("practice-back-" + GetParam().name);
  // Logged in again: the room opens as before.
  EnterFirstRoom(kPool);
  Must(game_->Until("EnterGame"));
}

// The wheel shows at the player's first turn; the picture is for the eye, with the strip of potted balls.
TEST_P(WarmingUp, TheTableAtTheFirstTurn) {
  servers_.Control(kPool.ending);
  annie_ = servers_.CreateAccount("Annie", road::kRegular);
  game_.emplace(road::Against(servers_, GetParam().options));
  Must(road::LogIn(*game_, annie_));
  EnterFirstRoom(kPool);
  AwaitOwnTurn();
  Must(game_->Wait(30));
  game_->Screenshot("table-" + GetParam().name);
  EXPECT_TRUE(game_->Sees("RightWheel"));
}

INSTANTIATE_TEST_SUITE_P(, WarmingUp, testing::ValuesIn(kDevices),
                         [](const testing::TestParamInfo<Device>& info) { return info.param.name; });

}  // namespace
}  // namespace test
