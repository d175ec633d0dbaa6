// The room strip under a real finger, on each shape of screen: after a drag it rests on the card nearest the middle,
// and a drag of more than 60 points always leaves the card that it began on.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>

#include "tests/support/roads/Roads.h"

namespace {

struct Screen {
  const char* size;
  const char* deviceClass;
  float designWidth;
};

// How far the cards are dragged, in points; negative is to the left. The finger first goes 16 points the same way,
// which turns the touch into a drag without moving the cards.
struct Swipe {
  int from;
  float by;
  int lands;
};

// The one-on-one rooms of the stand-in, by their place on the strip.
constexpr const char* kCards[] = {"lb_1v1_hongkong_card.png", "lb_1v1_chicago_card.png", "lb_1v1_london_card.png",
                                  "lb_1v1_rio_card.png", "lb_1v1_beijing_card.png"};

constexpr Swipe kSwipes[] = {
    {0, -70, 1},  {1, -61, 2}, {2, -60, 2},  {2, 60, 2},   {2, 250, 1},  {1, -300, 2},
    {2, -400, 3}, {3, 450, 2}, {2, -100, 3}, {3, -100, 4}, {4, -100, 4}, {4, 479, 3},
    {3, 232, 2},  {2, 100, 1}, {1, 100, 0},  {0, 100, 0},  {0, -159, 1}, {1, -481, 3},
};
constexpr float kPitch = 320;  // From card to card.

constexpr float kStripY = 330;
constexpr float kSlop = 16;
constexpr float kStep = 20;

class RoomStrip : public testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    game_.emplace(test::road::Against(
        servers_, {"--size", GetParam().size, "--set", fmt::format("device.class={}", GetParam().deviceClass)}));
    ASSERT_TRUE(test::road::LogIn(*game_, servers_.CreateAccount("Annie", test::road::kRegular)));
    ASSERT_TRUE(game_->Tap("ModeCard_1v1"));
    ASSERT_TRUE(game_->Wait(70));
  }

  void Drag(float by) {
    const float direction = by < 0 ? -1 : 1;
    float x = by < 0 ? GetParam().designWidth - 40 : 40;
    std::vector<std::string> commands{fmt::format("press {} {}", x, kStripY)};
    x += direction * kSlop;
    commands.push_back(fmt::format("move {} {}", x, kStripY));
    for (float left = std::abs(by); left > 0; left -= kStep) {
      x += direction * std::min(left, kStep);
      commands.push_back(fmt::format("move {} {}", x, kStripY));
    }
    commands.emplace_back("release");
    commands.emplace_back("wait 40");
    ASSERT_TRUE(game_->Play(commands));
  }

  // By whole cards, which end on a card whatever the rule for what lies between.
  void GoTo(int card) {
    for (int tries = 0; tries < std::ssize(kCards) && CentredCard() != card; ++tries) {
      Drag(CentredCard() < card ? -kPitch : kPitch);
    }
    ASSERT_EQ(CentredCard(), card);
  }

  // The card whose middle is in the middle of the screen, or -1.
  int CentredCard() {
    const std::vector<test::Game::Node> tree = game_->Tree();
    for (int card = 0; card < std::ssize(kCards); ++card) {
      for (const test::Game::Node& node : tree) {
        const float middle = node.x + node.width / 2;
        if (node.picture.ends_with(kCards[card]) && std::abs(middle - GetParam().designWidth / 2) < 1) return card;
      }
    }
    return -1;
  }

  test::StandIn servers_;
  std::optional<test::Game> game_;
};

TEST_P(RoomStrip, EveryDragRestsOnTheCardItShould) {
  ASSERT_EQ(CentredCard(), 0);
  for (const Swipe& swipe : kSwipes) {
    GoTo(swipe.from);
    Drag(swipe.by);
    EXPECT_EQ(CentredCard(), swipe.lands) << "from card " << swipe.from << " by " << swipe.by;
  }
  game_->Screenshot(fmt::format("room-strip-{}", GetParam().size));
}

INSTANTIATE_TEST_SUITE_P(Screens, RoomStrip,
                         testing::Values(Screen{"1136x640", "0", 1136}, Screen{"960x640", "0", 960},
                                         Screen{"1024x768", "1", 960}),
                         [](const auto& info) { return fmt::format("Screen{}", info.index); });

}  // namespace
