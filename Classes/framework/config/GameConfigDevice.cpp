/*
 * Sorts the device into the classes that the rest of the game asks for: server region, type, desk
 * layout and speed. ExamineDevice settles all but the speed during InitData. The speed comes later
 * from UpFPS, which averages frame rates over the first second and then keeps its verdict. The
 * table of models serves only GetDeviceWithModel and affects none of these choices.
 */
#include <algorithm>

#include "engine/platform/Display.h"
#include "engine/scene/Director.h"
#include "framework/config/GameConfig.h"
#include "framework/core/AppGlobals.h"
#include "framework/platform/Utility.h"
#include "framework/tool/TextTool.h"

namespace {

constexpr std::uint8_t kTabletType = 1;
constexpr float kTallHeightPerWidth = 0.7326733f;
constexpr float kWideWidthPerHeight = 1.734375f;
// Lets a frame that lies exactly on a limit count as reaching it despite rounding in the division.
constexpr float kRatioTolerance = 0.0001f;

constexpr float kProbeSeconds = 1;
constexpr float kFastFrameRate = 30;

// The models "<family>,<first>" to "<family>,<last>".
struct ModelRange {
  std::string_view family;
  int first;
  int last;
  std::string_view name;
};

// Rows are tried from the top, so ranges within one family must not overlap, or the later row is
// never reached.
constexpr ModelRange kModels[] = {
    {"iPhone1", 1, 1, "iPhone 2"},   {"iPhone1", 2, 2, "iPhone 3"},      {"iPhone2", 1, 1, "iPhone 3s"},
    {"iPhone3", 1, 3, "iPhone 4"},   {"iPhone4", 1, 1, "iPhone 4s"},     {"iPhone5", 1, 2, "iPhone 5"},
    {"iPhone5", 3, 4, "iPhone 5c"},  {"iPhone6", 1, 2, "iPhone 5s"},     {"iPhone7", 1, 1, "iPhone 6 Plus"},
    {"iPhone7", 2, 2, "iPhone 6"},   {"iPhone8", 1, 1, "iPhone 6s"},     {"iPhone8", 2, 2, "iPhone 6s Plus"},
    {"iPhone9", 1, 1, "iPhone 7"},   {"iPhone9", 2, 2, "iPhone 7 Plus"}, {"iPod1", 1, 1, "iPod Touch 1"},
    {"iPod2", 1, 1, "iPod Touch 2"}, {"iPod3", 1, 1, "iPod Touch 3"},    {"iPod4", 1, 1, "iPod Touch 4"},
    {"iPod5", 1, 1, "iPod Touch 5"}, {"iPad1", 1, 1, "iPad 1"},          {"iPad2", 1, 4, "iPad 2"},
    {"iPad2", 5, 7, "iPad Mini 1"},  {"iPad3", 1, 3, "iPad 3"},          {"iPad3", 4, 6, "iPad 4"},
    {"iPad4", 1, 3, "iPad Air"},     {"iPad4", 4, 6, "iPad Mini 2"},
};

DeskLayoutType ChooseDeskLayout(engine::Size frame, std::uint8_t deviceType) {
  // An empty frame would lead to a division by zero below.
  if (frame.IsEmpty()) return DeskLayoutType::Standard;
  const bool tall = frame.height / frame.width - kTallHeightPerWidth > -kRatioTolerance;
  // A 1024 by 768 frame has 0.75 height per width, so a tablet gets Tall. Another device with that
  // frame goes on to the width test, where 1.33 is too little, and gets Standard. At 1136 by 640
  // the width per height is 1.775, which gives Wide.
  if (tall && deviceType == kTabletType) return DeskLayoutType::Tall;
  const bool wide = frame.width / frame.height - kWideWidthPerHeight > -kRatioTolerance;
  return wide ? DeskLayoutType::Wide : DeskLayoutType::Standard;
}

// A run that nobody watches draws no frames, and must not pass for a slow device.
float FrameRate() {
  const engine::Director& director = engine::Director::Get();
  const bool watched = director.GetDisplay() && director.GetDisplay()->IsWatched();
  return watched ? director.GetStats().framesPerSecond : engine::kFramesPerSecond;
}

}  // namespace

void GameConfig::ExamineDevice() {
  const std::string country = Utility::GetLocaleCountryCode();
  server_.type = country == "cn" ? ServerType::Main : ServerType::Regional;
  device_.snookerCountry = bIsSnookerCountry(country);
  // A preset type wins over the device's own answer. It must be settled before the layout is
  // chosen, which depends on it.
  device_.type = g_AppDeviceType == kAskDeviceType ? Utility::GetDeviceType() : g_AppDeviceType;
  device_.deskLayout = ChooseDeskLayout(engine::Director::Get().GetFrameSize(), device_.type);
}

void GameConfig::UpFPS(float seconds) {
  // The first verdict is final, and later frames cost only this test.
  if (device_.capacity != DeviceCapacity::Unmeasured) return;
  frameRate_.sum += FrameRate();
  ++frameRate_.samples;
  frameRate_.seconds += seconds;
  if (frameRate_.seconds < kProbeSeconds) return;
  // This is the mean of the readings, each weighing the same however long its frame took. Readings
  // of 20, 30 and 46 give 32, which is Fast, as is exactly 30. At least one sample has been
  // counted by now, so the divisor is not zero.
  const float mean = frameRate_.sum / static_cast<float>(frameRate_.samples);
  device_.capacity = mean >= kFastFrameRate ? DeviceCapacity::Fast : DeviceCapacity::Slow;
}

bool GameConfig::bIsSnookerCountry(std::string_view code) {
  constexpr std::string_view kCountries[] = {"ie", "gb", "vg", "io", "hk"};
  // Only the argument is put in lower case, so new entries in the list must be lower case already.
  return std::ranges::count(kCountries, TextTool::ToLower(code)) > 0;
}

std::string GameConfig::GetDeviceWithModel(std::string_view model) {
  if (model == "i386" || model == "x86_64") return "ios Simulator";
  for (const ModelRange& range : kModels) {
    for (int variant = range.first; variant <= range.last; ++variant) {
      // The whole text has to match: "iPad2,6" falls in the range 5 to 7 and gives "iPad Mini 1",
      // while "iPhone10,1" is not mistaken for the family "iPhone1".
      if (model == std::string(range.family) + ',' + std::to_string(variant)) return std::string(range.name);
    }
  }
  return std::string(model);
}
