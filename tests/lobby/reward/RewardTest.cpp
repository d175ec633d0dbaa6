/*
 * Opens the reward window in a logged-in lobby and checks where its pictures stand, which texts it
 * shows and what follows when it closes. The fixture wires itself as the port for unlocked cues,
 * so a request to show them only raises a counter. A test builds a window, adds it as a modal
 * layer, lets its opening run and then looks at the scene. Closing goes through the window's own
 * button, and the counter is read after that.
 */
#include "app/Wiring.h"
#include "framework/config/Shortcuts.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/modal/ModalManager.h"
#include "lobby/ports/UnlockedCuesPort.h"
#include "lobby/reward/RewardLayer.h"
#include "tests/desk/online/OnlineDeskTest.h"

namespace test {
namespace {

constexpr int kCoins = 0, kTail = 426, kCue = 70;

// Logged in, for the catalogue, at level 9, which unlocks two cues.
class RewardTest : public OnlineDeskTest, public UnlockedCuesPort {
 protected:
  // The fixture is wired after WireLayers, so it stays the port in force even if that call wires
  // one of its own.
  RewardTest() {
    LaunchSteps unused;
    WireLayers(unused);
    Port<UnlockedCuesPort>::Wire(this);
    LogIn();
  }

  void Open(engine::Ref<RewardLayer> window) {
    ModalManager::getInstance()->AddModalLayer(std::move(window), RewardLayer::kComposedTag);
    RunSeconds(2.5f);
  }
  void Close() {
    Tap("BTN_TAG_OK");
    RunSeconds(1);
    EXPECT_FALSE(Find(RewardLayer::kComposedTag));
  }
  void ShowUnLockCueLayer() override { ++unlockWindows_; }

  int unlockWindows_ = 0;
};

TEST_F(RewardTest, ALevelUpCentresItsItemsAndLeadsToTheCuesItUnlocks) {
  Open(RewardLayer::create(RewardType::LevelUp, {{kTail, 1}, {kCoins, 2500}, {prop::kGems, 5}}));
  Screenshot("reward-level");
  EXPECT_TRUE(Sees("x2 500"));
  // The items go in tail first, yet the coins are expected on the left. The centres lie 150 apart
  // around 568.
  for (const auto& [id, x] : {std::pair{kCoins, 418}, {prop::kGems, 568}, {kTail, 718}})
    EXPECT_NEAR(Find(JxTool::GetPropResFileName(id))->GetWorldBox().Center().x, x, 0.5) << id;
  Close();
  EXPECT_EQ(unlockWindows_, 1);
}

// Where a count stands over its icon, the icon draws nothing.
TEST_F(RewardTest, TheCountsLeaveTheirIconsUncovered) {
  const RewardLayer::Items items{{kCoins, 2500}, {prop::kGems, 5}, {kTail, 1}};
  Open(RewardLayer::create(RewardType::LevelUp, items));
  std::vector<std::pair<engine::Node*, engine::Rect>> icons;
  for (const auto& [id, count] : items) {
    auto* icon = Find(JxTool::GetPropResFileName(id));
    auto* label = Find("x" + JxTool::MoneyToString(count, " "));
    ASSERT_TRUE(icon && label) << id;
    // With the count hidden, only the icon can make the two captures below differ.
    label->SetVisible(false);
    icons.emplace_back(icon, icon->GetWorldBox().Intersection(label->GetWorldBox()));
  }
  const engine::Image shown = Capture();
  for (auto& [icon, overlap] : icons) icon->SetVisible(false);
  const engine::Image bare = Capture();
  for (const auto& [icon, overlap] : icons) {
    // Samples pixel centres: an overlap from 10 to 13 is read at 10.5, 11.5 and 12.5. An empty
    // overlap is not read.
    for (float x = overlap.MinX() + 0.5f; x < overlap.MaxX(); x += 1) {
      for (float y = overlap.MinY() + 0.5f; y < overlap.MaxY(); y += 1) {
        ASSERT_EQ(PixelAt(shown, {x, y}), PixelAt(bare, {x, y})) << icon->ShownPicture() << " at " << x << ", " << y;
      }
    }
  }
}

TEST_F(RewardTest, ShowsACueAPropOrOnlyTheTitle) {
  Open(RewardLayer::create(RewardType::CueSent, kCue));
  Screenshot("reward-cue");
  EXPECT_NEAR(Find(JxTool::GetCueResFileName(kCue))->GetWorldBox().width, 800, 0.5);
  EXPECT_TRUE(Sees(Loc("KEY_PROP_70_NAME")));
  Close();

  Open(RewardLayer::create(kTail));
  EXPECT_TRUE(Sees(JxTool::GetPropResFileName(kTail)));
  Close();

  // An id without a picture or name to look for still has to give a window with its title.
  Open(RewardLayer::create(9999));
  EXPECT_TRUE(Sees(Loc("KEY_REWARDLAYER_COMPOSED")));
  Close();
  EXPECT_EQ(unlockWindows_, 0);
}

}  // namespace
}  // namespace test
