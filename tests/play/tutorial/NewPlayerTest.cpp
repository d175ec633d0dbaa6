// From an empty folder to the first game.
#include <gmock/gmock.h>

#include "tests/support/roads/Roads.h"
#include "tests/support/roads/Tutorial.h"

using namespace test;

namespace {

constexpr char kAward[] = "TeachGame_BigCoin.png";
// A whole journal entry, matched by equality, so a longer line that merely contains it does not
// count.
constexpr char kAskForASeat[] = "room 9472";

class NewPlayer : public testing::Test {
 protected:
  GameSetup From(const std::string& country) {
    GameSetup setup = road::Against(servers_, {"--set", "device.country=" + country});
    setup.userFolder = folder_.Path();
    return setup;
  }

  // A failed ASSERT returns only from this function, so callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE to stop there as well.
  void MissThenPot(Game& game, const std::string& table) {
    ASSERT_TRUE(road::LogInAsGuest(game));
    ASSERT_TRUE(road::BeginTutorial(game));
    // The empty node turns a missing cloth into a failed match instead of a read of an empty
    // optional.
    EXPECT_THAT(game.Find("Cloth").value_or(Game::Node()).picture, testing::HasSubstr(table));
    // This shot has to miss, since the retry message is awaited next; the second one, at 0.5, has
    // to bring the award.
    ASSERT_TRUE(road::ShootInTutorial(game, 0.03F));
    ASSERT_TRUE(game.Until("So close! Aim and try again"));
    ASSERT_TRUE(road::ShootInTutorial(game, 0.5F));
    ASSERT_TRUE(game.Until(kAward));
    ASSERT_TRUE(game.Wait(40));
    game.Screenshot("award" + table);
  }

  bool HasAskedForASeat() { return std::ranges::count(servers_.Journal(), kAskForASeat) > 0; }

  StandIn servers_;
  TempFolder folder_;
};

TEST_F(NewPlayer, LearnsPoolAndIsTakenToTheFirstRoom) {
  Game game(From("us"));
  ASSERT_NO_FATAL_FAILURE(MissThenPot(game, "-2"));
  EXPECT_FALSE(HasAskedForASeat());
  // The mark is taken before the tap; taken after it, a quick request could already lie behind the
  // mark and the wait would miss it.
  const StandIn::Mark taught = servers_.JournalMark();
  ASSERT_TRUE(game.Tap("TeachButton"));
  // The seat is asked for over the room's connection, which opens in its own time.
  EXPECT_TRUE(road::AwaitRequest(game, servers_, kAskForASeat, taught));
  // The seat is asked for once, after the tap.
  EXPECT_EQ(std::ranges::count(servers_.Journal(), kAskForASeat), 1);
  EXPECT_FALSE(game.Find("LobbyLayer"));
}

TEST_F(NewPlayer, LearnsSnookerInBritainAndIsNotTaughtAgain) {
  const auto expectOpenLobby = [](Game& game) {
    ASSERT_TRUE(game.Until("LobbyLayer"));
    ASSERT_TRUE(game.Tap("ModeCard_snook"));
    EXPECT_TRUE(game.Until("btncard"));
  };
  {
    // The inner scope ends the first game before the second one starts on the same folder.
    Game game(From("gb"));
    ASSERT_NO_FATAL_FAILURE(MissThenPot(game, "Snooker"));
    ASSERT_TRUE(game.Tap("TeachButton"));
    expectOpenLobby(game);
    EXPECT_FALSE(HasAskedForASeat());
  }
  // No login or tutorial step comes before the lobby here, so this passes only if the first game's
  // progress was kept.
  Game restarted(From("gb"));
  expectOpenLobby(restarted);
}

TEST_F(NewPlayer, GetsThroughOnATabletInChinese) {
  Game game(road::Against(servers_, {"--size", "1024x768", "--set", "device.class=1", "--set", "device.country=gb",
                                     "--set", "device.language=zh-CN"}));
  ASSERT_TRUE(road::LogInAsGuest(game));
  ASSERT_TRUE(road::PlayTutorial(game));
  EXPECT_TRUE(game.Until("LobbyLayer"));
}

struct Screen {
  // GoogleTest appends this to the test name, so it must be unique and hold only letters, digits
  // and underscores.
  std::string name;
  std::vector<std::string> options;
  std::string caption;
};
const Screen kScreens[] = {
    {"wide_en", {"--size", "1136x640"}, "Set the power here"},
    {"wide_zh_snooker",
     {"--size", "1136x640", "--set", "device.language=zh-CN", "--set", "device.country=gb"},
     "在这里调整力度"},
    {"narrow_en", {"--size", "960x640"}, "Set the power here"},
    {"narrow_zh_snooker",
     {"--size", "960x640", "--set", "device.language=zh-CN", "--set", "device.country=gb"},
     "在这里调整力度"},
    {"tablet_en", {"--size", "1024x768", "--set", "device.class=1"}, "Set the power here"},
};

class PowerHint : public NewPlayer, public testing::WithParamInterface<Screen> {};

INSTANTIATE_TEST_SUITE_P(, PowerHint, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& info) { return info.param.name; });

bool Overlap(const Game::Node& one, const Game::Node& other) {
  // The strict comparisons let boxes touch: one from 0 to 10 and one that starts at 10 do not
  // overlap, as 10 < 10 is false.
  return one.x < other.x + other.width && other.x < one.x + one.width && one.y < other.y + other.height &&
         other.y < one.y + one.height;
}

// The finger runs down the power bar and up again, past the caption beside the bar, and never covers it.
TEST_P(PowerHint, TheFingerRunsTheBarClearOfTheCaption) {
  std::vector<std::string> options = {"--set", "device.country=us"};
  options.insert(options.end(), GetParam().options.begin(), GetParam().options.end());
  GameSetup setup = road::Against(servers_, options);
  setup.userFolder = folder_.Path();
  Game game(setup);
  ASSERT_TRUE(road::LogInAsGuest(game));
  ASSERT_TRUE(road::BeginTutorial(game));
  ASSERT_TRUE(road::AimInTutorial(game));
  const Game::Node bar = game.Find("PowerBar").value_or(Game::Node());
  // Both start at the opposite end of the bar, so only the finger's own positions can satisfy the
  // checks after the loop. For a bar from 100 to 400, lowest starts at 400 and must fall under
  // 100, while highest starts at 100 and must pass 400.
  float lowest = bar.y + bar.height, highest = bar.y;
  bool level = false;
  // Two seconds down, two up, and the caption's arrow swings back and forth meanwhile.
  for (int frame = 0; frame < 250; frame += 5) {
    const auto finger = game.Find("PowerFinger"), caption = game.Find(GetParam().caption);
    ASSERT_TRUE(finger && caption) << "at frame " << frame;
    EXPECT_FALSE(Overlap(*finger, *caption))
        << "at frame " << frame << " the finger at " << finger->x << "," << finger->y << " (" << finger->width << " by "
        << finger->height << ") covers the caption from " << caption->x << "," << caption->y;
    lowest = std::min(lowest, finger->y);
    highest = std::max(highest, finger->y + finger->height);
    const float middle = finger->y + finger->height / 2;
    // If the finger were never level with the caption, the overlap check would prove nothing. The
    // flag records that moment and keeps the screenshot to one per run.
    if (!level && caption->y <= middle && middle <= caption->y + caption->height) {
      level = true;
      game.Screenshot("power-hint-" + GetParam().name);
    }
    ASSERT_TRUE(game.Wait(5));
  }
  EXPECT_TRUE(level) << "the finger never passed the caption";
  EXPECT_LT(lowest, bar.y) << "the finger reaches the bottom of the bar";
  EXPECT_GT(highest, bar.y + bar.height) << "and its top";
  EXPECT_THAT(game.CrampedCaptions(), testing::IsEmpty());
}

}  // namespace
