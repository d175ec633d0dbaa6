// The bag and the cue book in the real program, against the stand-in: the developer setting opens the bag, the
// store's button the book.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/support/roads/Roads.h"

namespace {

// Checks the bag and the cue book on two screens, each with its own language. A test starts from a
// JSON preset of the account, works the windows by node name, caption or count, and compares what
// it sees with sums that follow from the preset. The bag test also reads the servers' books at the
// end, so that a change on the screen alone does not pass.
struct Screen {
  const char* size;
  const char* language;
  const char* bookButton;  // The store's caption.
};

class BagRoads : public testing::TestWithParam<Screen> {
 protected:
  void Start(std::string_view preset, std::vector<std::string> options = {}) {
    annie_ = servers_.CreateAccount("Annie", preset);
    // These follow the caller's options, so a test can add a setting of its own, such as the
    // window to open.
    options.insert(options.end(),
                   {"--size", GetParam().size, "--set", fmt::format("device.language={}", GetParam().language)});
    game_.emplace(test::road::Against(servers_, options));
    ASSERT_TRUE(test::road::LogIn(*game_, annie_));
  }
  void Shot(std::string_view name) {
    game_->Screenshot(fmt::format("{}-{}-{}", name, GetParam().size, GetParam().language));
  }
  // The slot of the bag that shows that count.
  void TapSlotShowing(std::string_view count) {
    // The count is the only handle on a slot, so the stacks in a preset need different counts.
    ASSERT_TRUE(game_->Until(count));
    const auto label = game_->Find(count);
    ASSERT_TRUE(label) << count;
    // The tap lands beside the label, 40 to its left and 40 along y, on the slot itself.
    ASSERT_TRUE(game_->Tap(label->x - 40, label->y + 40));
    ASSERT_TRUE(game_->Wait(30));
  }

  test::StandIn servers_;
  test::StandIn::Account annie_;
  std::optional<test::Game> game_;
};

TEST_P(BagRoads, ComposesTenWithTheRewardAndSellsThreeOfFive) {
  Start(R"({"experience": 100, "coins": 1000, "bag": {"701": {"count": 10}, "702": {"count": 5}}})",
        {"--set", "dev.window=bag"});
  ASSERT_TRUE(game_->Until("PackageLayer_Grid"));
  ASSERT_TRUE(game_->Wait(60));
  Shot("play-bag");
  TapSlotShowing("x10");
  ASSERT_TRUE(game_->Tap("PackageLayer_Compose"));
  ASSERT_TRUE(game_->Until("MODE_TAG_REWARDLAYER"));
  ASSERT_TRUE(game_->Wait(150));
  Shot("play-bag-reward");
  ASSERT_TRUE(game_->Tap("BTN_TAG_OK"));
  ASSERT_TRUE(game_->UntilGone("MODE_TAG_REWARDLAYER"));
  // Composing uses up the whole stack of ten.
  EXPECT_FALSE(game_->Find("x10"));

  TapSlotShowing("x5");
  ASSERT_TRUE(game_->Tap("PackageLayer_Sell"));
  ASSERT_TRUE(game_->Until("SalePropLayer_Count"));
  ASSERT_TRUE(game_->Wait(40));
  // The dialog opens with all five chosen, so two taps bring it to 3.
  ASSERT_TRUE(game_->Tap("BTN_TAG_SUB"));
  ASSERT_TRUE(game_->Tap("BTN_TAG_SUB"));
  EXPECT_EQ(game_->Find("SalePropLayer_Count").value_or(test::Game::Node()).text, "3");
  // The price of three, at 800 each.
  EXPECT_TRUE(game_->Sees("2 400"));
  ASSERT_TRUE(game_->Tap("BTN_TAG_OK"));
  ASSERT_TRUE(game_->UntilGone("SalePropLayer_Count"));
  ASSERT_TRUE(game_->Until("x2"));
  // The 1000 coins of the preset and the 2400 of the sale; composing has cost nothing.
  EXPECT_TRUE(game_->Sees("3 400"));
  const Json::Value books = servers_.Books(annie_.id);
  EXPECT_EQ(books["bag"]["702"]["count"].asInt(), 2);
  // The bag began without a 50, so this one came from composing.
  EXPECT_EQ(books["bag"]["50"]["count"].asInt(), 1);
  EXPECT_EQ(books["coins"].asInt(), 3400);
}

TEST_P(BagRoads, TheStoresBookShowsTheCollectedCueFirstAndPagesToTheEnd) {
  Start(
      R"({"experience": 100, "coins": 1000, "bag": {"71": {"count": 1, "level": 1}, "72": {"count": 1, "rentEnd": 4102444800}}})");
  ASSERT_TRUE(game_->Wait(70));
  ASSERT_TRUE(game_->Tap("lb_shop"));
  ASSERT_TRUE(game_->Until("TAG_ADDCOINMENU"));
  ASSERT_TRUE(game_->Wait(70));
  // The button is found by its caption, which changes with the language.
  ASSERT_TRUE(game_->Tap(GetParam().bookButton));
  ASSERT_TRUE(game_->Until("CueBook_Cue_72"));
  ASSERT_TRUE(game_->Wait(40));
  const auto first = game_->Find("CueBook_Cue_72"), second = game_->Find("CueBook_Cue_70");
  ASSERT_TRUE(first && second);
  // Cue 72 is in the bag and 70 is not. By number 70 would come first, so this order shows that
  // collected cues lead.
  EXPECT_LT(first->x, second->x);
  ASSERT_TRUE(game_->Tap("CueBook_Cue_72"));
  ASSERT_TRUE(game_->Until("ShowCueLayer_Next"));
  ASSERT_TRUE(game_->Wait(40));
  Shot("play-book-page");
  // Three steps from the page of cue 72 must reach the last one, so the count depends on which
  // cues the book holds and on their order.
  for (int page = 1; page <= 3; ++page) {
    ASSERT_TRUE(game_->Tap("ShowCueLayer_Next"));
    ASSERT_TRUE(game_->Wait(60));
  }
  ASSERT_TRUE(game_->Until("ShowCueLayer_Cue_106_2"));
  Shot("play-book-last");
}

// Without a name generator the tests are numbered from 0 in this order. Each caption has to match
// the language beside it.
INSTANTIATE_TEST_SUITE_P(Screens, BagRoads,
                         testing::Values(Screen{"1136x640", "en", "Cue book"}, Screen{"960x640", "zh-CN", "球杆图鉴"}));

}  // namespace
