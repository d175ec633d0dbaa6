#include <malloc.h>

#include <algorithm>
#include <cstdlib>

#include "app/Wiring.h"
#include "desk/menu/DeskMenu.h"
#include "engine/render/TextureCache.h"
#include "lobby/hub/LobbyLayer.h"
#include "tests/desk/online/OnlineDeskTest.h"

namespace test {
namespace {

constexpr std::size_t kMegabyte = 1 << 20;

// A connection that is saying goodbye makes single figures uneven. A leak lifts all of the last trips above all of the
// first.
bool Grows(const std::vector<std::size_t>& figures, std::size_t slack = 0) {
  constexpr int kFew = 6;
  return *std::min_element(figures.end() - kFew, figures.end()) >
         *std::max_element(figures.begin(), figures.begin() + kFew) + slack;
}

// Mesa's software driver takes more memory the further its threads fall behind, so it gets none.
struct SingleThreadedDriver {
  SingleThreadedDriver() { setenv("LP_NUM_THREADS", "0", 1); }
};

class Trips : SingleThreadedDriver, public OnlineDeskTest {
 protected:
  Trips() {
    LaunchSteps unused;
    WireLayers(unused);
    LogIn();
    Show(LobbyLayer::scene(true, false));
    Choose("ModeCard_1v1");
  }

  void Choose(std::string_view target) {
    Await([&] { return Find(target) != nullptr; });
    RunSeconds(1.5f);
    Tap(target);
  }

  void GoToTheTableAndBack() {
    Choose("btncard");
    Await([] { return Socket() && Socket()->IsSeated(); });
    Await([&] { return Find("Opponent") != nullptr; });
    RunSeconds(7);
    Choose("EnterGame");
    RunSeconds(1);
    Choose("DeskBack");
    Choose(menu_button::kExit);
    RunSeconds(4);
    Await([&] { return Find("btncard") != nullptr; });
  }
};

TEST_F(Trips, TwentyFromTheLobbyToTheTableAndBackLeaveNothingBehind) {
  std::vector<std::size_t> objects, textures, heap;
  for (int trip = 0; trip < 20; ++trip) {
    GoToTheTableAndBack();
    objects.push_back(static_cast<std::size_t>(engine::Object::LiveCount()));
    textures.push_back(engine::TextureCache::Get().GetCount());
    heap.push_back(mallinfo2().uordblks + mallinfo2().hblkhd);
  }
  EXPECT_FALSE(Grows(objects, 10)) << testing::PrintToString(objects);
  EXPECT_FALSE(Grows(textures)) << testing::PrintToString(textures);
  EXPECT_FALSE(Grows(heap, 8 * kMegabyte)) << testing::PrintToString(heap);
}

}  // namespace
}  // namespace test
