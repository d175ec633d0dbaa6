// The recharge window, the bag and the cue book in this process, against the stand-in, at two widths and in two
// languages.
#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "app/Wiring.h"
#include "data/SystemData.h"
#include "engine/render/TextureCache.h"
#include "framework/config/Shortcuts.h"
#include "framework/ui/modal/ModalManager.h"
#include "tests/desk/online/OnlineDeskTest.h"

namespace test {

struct ShopScreen {
  const DeskDevice* device;
  const char* language;
};

inline std::string ScreenName(const testing::TestParamInfo<ShopScreen>& info) {
  return std::string(info.param.device->name) + (std::string_view(info.param.language) == "en" ? "_en" : "_zh");
}

inline const auto kShopScreens = testing::Values(ShopScreen{&kWideDevice, "en"}, ShopScreen{&kStandardDevice, "zh-CN"},
                                                 ShopScreen{&kStandardDevice, "en"}, ShopScreen{&kWideDevice, "zh-CN"});

class ShopWindowTest : public OnlineDeskTest, public testing::WithParamInterface<ShopScreen> {
 protected:
  ShopWindowTest() : OnlineDeskTest(*GetParam().device, GetParam().language) {
    LaunchSteps unused;
    WireLayers(unused);
  }

  void Shot(std::string_view name) {
    Screenshot(fmt::format("{}-{}-{}", name, GetParam().device->name, GetParam().language));
  }
  std::string TextOf(std::string_view name) {
    auto* label = Find<engine::Label>(name);
    return label ? std::string(label->GetText()) : "<none: " + std::string(name) + ">";
  }
  // Until the windows that were closing have left the scene and, when no window stays, the dim layer has faded out
  // after them. A round that waits for a server after a close may end anywhere in that.
  void AwaitClosedWindowsGone() {
    Await([] {
      const engine::Scene* scene = engine::RunningScene();
      for (const auto& child : scene->GetChildren()) {
        const auto* window = dynamic_cast<const ModalLayerEx*>(child.Get());
        if (window && Modals().GetModalLayer(window->GetName()) != window) return false;
      }
      return Modals().getModalCount() > 0 || !scene->FindChild(ModalManager::kMaskName);
    });
  }
  // Closes `window` by `close` and touches its `button` while it leaves: the touch opens no waiting dialog `waitTag`
  // and sends no `request` to the login server. What it sent would go before a later question on the same connection,
  // so once the servers have had that question, the absence of the request tells.
  void TouchWhileItLeaves(const ModalLayerEx& window, std::string_view close, const engine::Node& button,
                          std::string_view waitTag, MPMSG::MsgId request) {
    const StandIn::Mark closed = servers_.JournalMark();
    Tap(close);
    ASSERT_TRUE(window.IsHiding());
    Tap(&button);
    EXPECT_FALSE(Modals().GetModalLayer(waitTag));
    GameData().UpdataUserProp();
    Await([&] { return servers_.HasHad(JournalLine("login", MPMSG::MsgId::QPA), closed); });
    EXPECT_FALSE(servers_.HasHad(JournalLine("login", request), closed));
  }
  // Opens and closes a window once to fill the caches, then 20 times more, which must leave as many objects and
  // textures as there were once the closed windows have gone.
  void ExpectTwentyRoundsLeaveNothing(const std::function<void()>& round) {
    round();
    AwaitClosedWindowsGone();
    const int objects = engine::Object::LiveCount();
    const std::size_t textures = engine::TextureCache::Get().GetCount();
    for (int i = 0; i < 20; ++i) round();
    AwaitClosedWindowsGone();
    EXPECT_EQ(engine::Object::LiveCount(), objects);
    EXPECT_EQ(engine::TextureCache::Get().GetCount(), textures);
  }
};

}  // namespace test
