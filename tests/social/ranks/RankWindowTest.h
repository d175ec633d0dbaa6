// The rank windows and the gift window in this process, against the stand-in, at two widths and in two languages.
#pragma once

#include <gmock/gmock.h>

#include <ctime>

#include "app/Wiring.h"
#include "framework/config/Shortcuts.h"
#include "framework/ui/modal/ModalManager.h"
#include "tests/desk/online/OnlineDeskTest.h"

namespace test {

struct RankScreen {
  const DeskDevice* device;
  const char* language;
};

inline std::string ScreenName(const testing::TestParamInfo<RankScreen>& info) {
  return std::string(info.param.device->name) + (std::string_view(info.param.language) == "en" ? "_en" : "_zh");
}

inline const auto kRankScreens = testing::Values(RankScreen{&kWideDevice, "en"}, RankScreen{&kStandardDevice, "zh-CN"},
                                                 RankScreen{&kStandardDevice, "en"}, RankScreen{&kWideDevice, "zh-CN"});

// The stand-in's week, as its clock and its shift say.
inline std::int64_t WeekNow(std::int64_t shift = 0) {
  constexpr std::int64_t kDay = 86400;
  return (std::time(nullptr) + shift + 3 * kDay) / (7 * kDay);
}

class RankWindowTest : public OnlineDeskTest, public testing::WithParamInterface<RankScreen> {
 protected:
  RankWindowTest() : OnlineDeskTest(*GetParam().device, GetParam().language) {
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
};

}  // namespace test
