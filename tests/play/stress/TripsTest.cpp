#include <malloc.h>
#include <sys/resource.h>

#include "app/Wiring.h"
#include "desk/menu/DeskMenu.h"
#include "engine/render/TextureCache.h"
#include "lobby/hub/LobbyLayer.h"
#include "tests/desk/online/OnlineDeskTest.h"

namespace test {
namespace {

constexpr std::size_t kMegabyte = 1 << 20;

class Trips : public OnlineDeskTest {
 protected:
  Trips() {
    LaunchSteps unused;
    WireLayers(unused);
    LogIn();
    Show(LobbyLayer::scene(true, false));
    Choose("ModeCard_1v1");
  }

  // Drawing is what loads the pictures.
  void Choose(std::string_view target) {
    Await([&] { return Find(target) != nullptr; });
    RunSeconds(1.5f);
    Capture();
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
  const auto heap = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
  for (int warmUp = 0; warmUp < 2; ++warmUp) GoToTheTableAndBack();
  const int objects = engine::Object::LiveCount();
  const std::size_t textures = engine::TextureCache::Get().GetCount(), memory = heap();

  for (int trip = 0; trip < 20; ++trip) GoToTheTableAndBack();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const std::size_t peak = static_cast<std::size_t>(usage.ru_maxrss) * 1024;
  std::cout << fmt::format("objects {} to {}, heap {} to {}, peak {} MB\n", objects, engine::Object::LiveCount(),
                           memory, heap(), peak / kMegabyte);
  // A connection that has just closed may still be saying goodbye. A leak would cost at least one object a trip.
  EXPECT_LT(engine::Object::LiveCount(), objects + 10);
  EXPECT_LE(engine::TextureCache::Get().GetCount(), textures);
#ifndef __SANITIZE_ADDRESS__  // It has an allocator of its own, and holds freed memory back.
  EXPECT_LT(heap(), memory + 4 * kMegabyte);
  EXPECT_LT(peak, 400 * kMegabyte);
#endif
}

}  // namespace
}  // namespace test
