// The slot machine and the claw game in the real program, against the stand-in, by real touches.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <array>

#include "tests/support/roads/Roads.h"

namespace test {
namespace {

using testing::Contains;
using testing::Not;

constexpr char kSpin[] = "login 4215";  // The request of a mini game.
constexpr int kStake = 1000;
constexpr int kCoins = 50000;
constexpr float kReelPitch = 117;

struct Device {
  const char* size;
  const char* language;
};

class MiniGames : public testing::TestWithParam<Device> {
 protected:
  void OpenSlots(int coins = kCoins) {
    // A levelled cue, so that the store opens without its upgrade lesson.
    me_ = servers_.CreateAccount(
        "Annie",
        fmt::format(R"({{"experience": 100, "coins": {}, "bag": {{"71": {{"count": 1, "level": 1}}}}}})", coins));
    game_.emplace(road::Against(
        servers_, {"--size", GetParam().size, "--set", fmt::format("device.language={}", GetParam().language)}));
    ASSERT_TRUE(road::LogIn(*game_, me_));
    ASSERT_TRUE(game_->Wait(70));
    for (int swipe = 0; swipe < 3 && !game_->Find("ModeCard_sgame"); ++swipe) {
      ASSERT_TRUE(game_->Drag(700, 330, 380, 330));
      ASSERT_TRUE(game_->Wait(40));
    }
    ASSERT_TRUE(game_->Tap("ModeCard_sgame"));
    ASSERT_TRUE(game_->Until("Slots_Handle"));
    ASSERT_TRUE(game_->Wait(60));
  }

  void Look(std::string_view what) {
    game_->Screenshot(fmt::format("{}-{}-{}", what, GetParam().language, GetParam().size));
  }

  // Drags the handle down.
  void Pull() {
    pulled_ = servers_.JournalMark();
    const auto handle = game_->Find("Slots_HandleBg");
    ASSERT_TRUE(handle);
    const float x = handle->x + handle->width / 2, y = handle->y + handle->height / 2;
    ASSERT_TRUE(game_->Drag(x, y + 60, x, y - 60, 6));
  }

  // The symbol that each reel shows whole, or -1 while it turns.
  std::array<int, 3> ShownSymbols() {
    std::array<int, 3> shown{-1, -1, -1};
    const auto window = game_->Find("Slots_Reels");
    if (!window) return shown;
    for (const Game::Node& node : game_->Tree()) {
      int symbol = -1;
      if (std::sscanf(node.picture.c_str(), "Slots_ball_%d.png", &symbol) != 1 || node.height < 109) continue;
      const auto reel = static_cast<std::size_t>((node.x + node.width / 2 - window->x) / kReelPitch);
      if (reel < shown.size()) shown[reel] = symbol;
    }
    return shown;
  }

  struct Spin {
    std::array<int, 3> symbols{};
    std::array<int, 3> restFrames{};  // After the frame in which the servers had the spin.
  };

  // Frame by frame until all three reels rest. A turning reel shows a symbol whole for one frame at most. The frames
  // are counted from the one in which the servers had the spin, and so from its answer, however long that travelled.
  Spin WatchReels() {
    constexpr int kStill = 5;
    Spin spin;
    std::array<int, 3> still{};
    std::array<int, 3> last{-1, -1, -1};
    std::optional<int> asked;
    if (servers_.HasHad(kSpin, pulled_)) asked = 0;
    for (int frame = 1; frame < 600 && std::ranges::find(spin.restFrames, 0) != spin.restFrames.end(); ++frame) {
      EXPECT_TRUE(game_->Wait(1));
      if (!asked && servers_.HasHad(kSpin, pulled_)) asked = frame;
      const auto shown = ShownSymbols();
      for (std::size_t reel = 0; reel < 3; ++reel) {
        still[reel] = shown[reel] >= 0 && shown[reel] == last[reel] ? still[reel] + 1 : 0;
        last[reel] = shown[reel];
        if (spin.restFrames[reel] == 0 && still[reel] == kStill && frame > kStill + 10) {
          spin.symbols[reel] = shown[reel];
          spin.restFrames[reel] = frame - kStill - asked.value_or(0);
        }
      }
    }
    return spin;
  }

  std::string Text(std::string_view name) { return game_->Find(name).value_or(Game::Node()).text; }
  std::int64_t Coins() { return servers_.Books(me_.id)["coins"].asInt64(); }

  bool AwaitText(std::string_view name, std::string_view text, int frames = 900) {
    for (int waited = 0; waited < frames; waited += 5) {
      if (Text(name) == text) return true;
      if (!game_->Wait(5)) return false;
    }
    return Text(name) == text;
  }

  // The servers' figure, with its digit groups.
  std::string Booked(std::int64_t less = 0) {
    const std::int64_t coins = Coins() - less;
    return coins >= 1000 ? fmt::format("{} {:03}", coins / 1000, coins % 1000) : std::to_string(coins);
  }

  // Within ten frames of the target's coming, the screen shows the booked figure.
  void ExpectBookedOn(std::string_view target) {
    ASSERT_TRUE(game_->Until(target));
    ASSERT_TRUE(game_->Wait(10));
    EXPECT_TRUE(game_->Sees(Booked())) << target;
  }

  int Requests() {
    const auto journal = servers_.Journal();
    return static_cast<int>(std::count(journal.begin(), journal.end(), kSpin));
  }

  StandIn servers_;
  StandIn::Account me_;
  std::optional<Game> game_;
  StandIn::Mark pulled_;
};

TEST_P(MiniGames, TheServerDecidesEachSpin) {
  servers_.Set(R"({"slotsPayouts": [3000, 0, 100000, 2500]})");
  OpenSlots();
  Look("slots");
  EXPECT_EQ(Text("Base_Label"), "1 000");

  Pull();
  const Spin win = WatchReels();
  EXPECT_EQ(win.symbols, (std::array{0, 0, 0}));
  RecordProperty("restFrames", fmt::format("{}", fmt::join(win.restFrames, " ")));
  // Each reel starts to slow down 2, 3 and 4 s after the answer, and slows for less than 0.8 s. The answer comes a few
  // frames after the servers had the spin, and a slowing reel shows its symbol whole a frame or two before it rests.
  constexpr int kEarly = 8, kSlowing = 48, kLate = 10;
  for (std::size_t reel = 0; reel < 3; ++reel) {
    const int start = 120 + 60 * static_cast<int>(reel);
    EXPECT_GE(win.restFrames[reel], start - kEarly) << reel;
    EXPECT_LE(win.restFrames[reel], start + kSlowing + kLate) << reel;
  }
  EXPECT_TRUE(game_->Until("Small_x3.png"));
  Look("slots-x3");
  EXPECT_TRUE(AwaitText("Reward_Label", "3 000"));
  EXPECT_EQ(Coins(), kCoins + 2000);
  EXPECT_TRUE(game_->Sees("52 000"));
  Look("slots-counted");

  Pull();
  const Spin loss = WatchReels();
  EXPECT_FALSE(loss.symbols[0] == loss.symbols[1] && loss.symbols[1] == loss.symbols[2]);
  EXPECT_THAT(loss.symbols, Not(Contains(6)));
  EXPECT_EQ(Text("Reward_Label"), "0");
  EXPECT_EQ(Coins(), kCoins + 1000);

  Pull();
  EXPECT_EQ(WatchReels().symbols, (std::array{6, 6, 6}));
  EXPECT_TRUE(game_->Until("JinBiBaoXiang"));
  EXPECT_TRUE(game_->Until("Coin_Light.png"));
  Look("slots-top");
  EXPECT_TRUE(AwaitText("Reward_Label", "100 000"));
  EXPECT_TRUE(game_->UntilGone("JinBiBaoXiang"));

  Pull();
  WatchReels();
  EXPECT_TRUE(AwaitText("Reward_Label", "2 000"));
  EXPECT_EQ(Coins(), kCoins + 1000 + 99000 + 1500);
  EXPECT_EQ(Requests(), 4);
}

TEST_P(MiniGames, TheStakePickerAndTheRules) {
  OpenSlots();
  ASSERT_TRUE(game_->Tap("Button_changebase"));
  ASSERT_TRUE(game_->Until("Base_Frame"));
  Look("slots-stakes");
  ASSERT_TRUE(game_->Tap("Slots_Stake_5000"));
  EXPECT_TRUE(game_->UntilGone("Base_Frame"));
  EXPECT_EQ(Text("Base_Label"), "5 000");
  ASSERT_TRUE(game_->Tap("Button_Help"));
  ASSERT_TRUE(game_->Until("Modal_Tag_SlotHelp"));
  ASSERT_TRUE(game_->Wait(60));
  Look("slots-rules");
  ASSERT_TRUE(game_->Tap("Slots_Rule_Close"));
  EXPECT_TRUE(game_->UntilGone("Modal_Tag_SlotHelp"));
}

TEST_P(MiniGames, TooFewCoinsSendNothing) {
  OpenSlots(900);
  Pull();
  ASSERT_TRUE(game_->Wait(120));
  EXPECT_EQ(Requests(), 0);
  EXPECT_THAT(ShownSymbols(), Not(Contains(-1)));
  EXPECT_EQ(Text("Reward_Label"), "0");
}

TEST_P(MiniGames, TheGuessDoublesOrLosesTheWin) {
  servers_.Set(R"({"slotsPayouts": [3000], "clawPayouts": [6000, 0]})");
  OpenSlots();
  Pull();
  WatchReels();
  ASSERT_TRUE(AwaitText("Reward_Label", "3 000"));
  ASSERT_TRUE(game_->Tap("Slots_Guess"));
  ASSERT_TRUE(game_->Until("Claw_Solid"));
  ASSERT_TRUE(game_->Wait(60));
  EXPECT_EQ(Text("Claw_Stake"), "3 000");
  EXPECT_EQ(Text("Claw_Coins"), "49 000");
  Look("claw");

  ASSERT_TRUE(game_->Tap("Claw_Solid"));
  ASSERT_TRUE(game_->Until("Claw_Ball"));
  Look("claw-reveal");
  EXPECT_TRUE(AwaitText("Claw_Stake", "6 000"));
  EXPECT_TRUE(game_->Sees("55 000"));
  ASSERT_TRUE(game_->UntilGone("Claw_Ball"));
  EXPECT_EQ(Coins(), kCoins + 2000 + 3000);

  ASSERT_TRUE(game_->Tap("Claw_Striped"));
  ASSERT_TRUE(game_->Until("Claw_Ball"));
  int revealed = 0;
  for (; !game_->Find("MODEAL_TAG_TIP_TOYNORESULT") && revealed < 200; ++revealed) ASSERT_TRUE(game_->Wait(1));
  EXPECT_NEAR(revealed, 90, 2);
  EXPECT_TRUE(AwaitText("Claw_Stake", "0"));
  Look("claw-lost");
  ASSERT_TRUE(game_->UntilGone("Claw_Ball"));
  EXPECT_EQ(Coins(), kCoins + 2000 - 3000);
  ASSERT_TRUE(game_->Tap("Claw_Solid"));
  EXPECT_TRUE(game_->Until("Slots_Handle"));
  EXPECT_EQ(Requests(), 3);
}

// The claw's bar is the player's coins, the payout in play included; its own box holds the coins not in play.
TEST_P(MiniGames, AGuessesWinIsTheSameFigureOnTheClawTheMachineAndTheLobby) {
  servers_.Set(R"({"slotsPayouts": [3000], "clawPayouts": [6000]})");
  OpenSlots();
  Pull();
  WatchReels();
  ASSERT_TRUE(AwaitText("Reward_Label", "3 000"));
  ASSERT_TRUE(game_->Tap("Slots_Guess"));
  ASSERT_TRUE(game_->Until("Claw_Solid"));
  ASSERT_TRUE(game_->Wait(60));
  ASSERT_TRUE(game_->Tap("Claw_Solid"));
  ASSERT_TRUE(test::road::Eventually(
      *game_, [this] { return Coins() == kCoins + 2000 + 3000; }, "the servers book the guess's win"));
  ASSERT_TRUE(AwaitText("Claw_Stake", "6 000"));
  ASSERT_TRUE(game_->Wait(10));
  EXPECT_TRUE(game_->Sees(Booked()));
  EXPECT_EQ(Text("Claw_Coins"), Booked(6000));
  ASSERT_TRUE(game_->UntilGone("Claw_Ball"));

  ASSERT_TRUE(game_->Tap("Claw_Close"));
  ASSERT_TRUE(game_->UntilGone("Claw_Solid"));
  ExpectBookedOn("Slots_Handle");
  ASSERT_TRUE(game_->Tap("Button_Close"));
  ASSERT_TRUE(game_->UntilGone("Slots_Handle"));
  ExpectBookedOn("NAME_RECHARGE_COIN");
  ASSERT_TRUE(game_->Wait(60));
  ASSERT_TRUE(game_->Tap("lb_head"));
  ExpectBookedOn("UserInfo_Close");
  ASSERT_TRUE(game_->Tap("UserInfo_Close"));
  ASSERT_TRUE(game_->UntilGone("UserInfo_Close"));
  ASSERT_TRUE(game_->Wait(30));
  ASSERT_TRUE(game_->Tap("lb_shop"));
  ExpectBookedOn("TAG_ADDCOINMENU");
}

TEST_P(MiniGames, ARefusedOrUnansweredGuessKeepsItsStake) {
  servers_.Set(R"({"slotsPayouts": [3000]})");
  OpenSlots();
  Pull();
  WatchReels();
  ASSERT_TRUE(AwaitText("Reward_Label", "3 000"));
  ASSERT_TRUE(game_->Tap("Slots_Guess"));
  ASSERT_TRUE(game_->Until("Claw_Solid"));
  ASSERT_TRUE(game_->Wait(60));
  ASSERT_TRUE(game_->Tap("Claw_Raise"));
  EXPECT_EQ(Text("Claw_Stake"), "4 000");

  servers_.Set(R"({"refuse": {"4215": 1}})");
  const test::StandIn::Mark refused = servers_.JournalMark();
  ASSERT_TRUE(game_->Tap("Claw_Solid"));
  // Refused, not ignored by the rule that follows: the servers have had it before that rule is set.
  ASSERT_TRUE(test::road::AwaitRequest(*game_, servers_, kSpin, refused));
  ASSERT_TRUE(game_->Wait(240));
  EXPECT_EQ(Text("Claw_Stake"), "4 000");
  EXPECT_FALSE(game_->Find("Claw_Ball"));

  servers_.Set(R"({"refuse": {}, "ignore": [4215]})");
  ASSERT_TRUE(game_->Tap("Claw_Striped"));
  // The claw reaches the bottom after 1.7 s and checks every 1.2 or 1.3 s: the sixth check comes before 10 s.
  ASSERT_TRUE(game_->Wait(600));
  EXPECT_EQ(Text("Claw_Stake"), "4 000");
  EXPECT_TRUE(game_->Sees("52 000"));
  EXPECT_FALSE(game_->Find("Claw_Ball"));
  EXPECT_EQ(Coins(), kCoins + 2000);
  Look("claw-abandoned");
}

INSTANTIATE_TEST_SUITE_P(Devices, MiniGames,
                         testing::Values(Device{"1136x640", "en"}, Device{"960x640", "zh-CN"}, Device{"960x640", "en"},
                                         Device{"1136x640", "zh-CN"}),
                         [](const auto& info) {
                           return fmt::format("{}{}", std::string_view(info.param.size).substr(0, 3),
                                              info.param.language == std::string_view("en") ? "English" : "Chinese");
                         });

}  // namespace
}  // namespace test
