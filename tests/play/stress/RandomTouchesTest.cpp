// Random touches on the real program. They are seeded and there is no network, so every run is the same;
// tools/scripts/stress does likewise with the servers.
#include <fmt/format.h>

#include <random>

#include "tests/support/roads/Roads.h"

namespace test {
namespace {

constexpr int kFrames = 25000;
constexpr int kFramesPerGesture = 10;

struct Start {
  const char* name;
  std::vector<const char*> taps;
};

class RandomTouches : public testing::TestWithParam<Start> {
 protected:
  // Some of the drags are pulls of the power bar, which chance alone would seldom make.
  Game::Result Gesture(Game& game) {
    const auto draw = [this](unsigned count) { return static_cast<float>(dice_() % count); };
    const float kind = draw(10), x = draw(1136), y = draw(640), toX = draw(1136), toY = draw(640);
    if (kind == 0) return game.Drag(44, 380, 44, toY / 2, 2);
    return kind < 4 ? game.Drag(x, y, toX, toY, 2) : game.Tap(x, y);
  }

  std::mt19937 dice_{7};
};

TEST_P(RandomTouches, BreakNothing) {
  Game game(road::WithoutNetwork({"--set", "app.seed=7"}));
  ASSERT_TRUE(road::PlayOffline(game));
  for (const char* target : GetParam().taps) ASSERT_TRUE(game.Tap(target));
  for (int frame = 0; frame < kFrames; frame += kFramesPerGesture) {
    ASSERT_TRUE(Gesture(game)) << frame;
    ASSERT_TRUE(game.Wait(kFramesPerGesture)) << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(From, RandomTouches,
                         testing::Values(Start{"Lobby", {}}, Start{"Settings", {"lb_set"}},
                                         Start{"ChipShop", {"ModeCard_champion", "OpenShop"}},
                                         Start{"Stage", {"ModeCard_champion", "Card_31", "Stage_31_1"}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace test
