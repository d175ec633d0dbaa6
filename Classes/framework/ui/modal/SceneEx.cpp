/*
 * Sets up scenes with an optional debug readout and tidies the pop-up registry on exit. When the
 * director shows statistics, Init adds a traffic label, which notifications refresh. If the stress
 * test is on as well, a finger sprite follows its touch position on each update.
 */
#include "framework/ui/modal/SceneEx.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/text/Label.h"
#include "framework/config/GameConfig.h"
#include "framework/core/AppGlobals.h"
#include "framework/debug/MonkeyTest.h"
#include "framework/platform/Utility.h"
#include "framework/ui/UiStyle.h"
#include "framework/ui/modal/ModalManager.h"

using namespace engine;

namespace EngineExtend {
namespace {

// Far above the pop-up windows, whose z starts at 256, so the readout stays in front of them.
constexpr int kStatisticsZ = 99999;
constexpr char kTrafficChanged[] = "LAYERMSG_NETSIZE_STATUS";

std::string TrafficText() {
  // Converts before dividing, so fractions survive: 1536 bytes show as 1.50k.
  const auto kilobytes = [](auto bytes) { return static_cast<double>(bytes) / 1024; };
  return fmt::format(" Send:{:.2f}k\r\nDown:{:.2f}k\r\n{}", kilobytes(GameConfig::getInstance()->getupNetSize()),
                     kilobytes(GameConfig::getInstance()->getdownNetSize()), Utility::getIpAddress());
}

}  // namespace

Ref<SceneEx> SceneEx::create() { return Create<SceneEx>(); }

Ref<SceneEx> SceneEx::create(Ref<Node> mainLayer, std::string_view name) {
  auto scene = create();
  scene->AddChild(mainLayer, {.name = name});
  return scene;
}

bool SceneEx::Init() {
  if (Director::Get().ShowsStats()) AddStatistics();
  return true;
}

void SceneEx::AddStatistics() {
  traffic_ = Add<Label>({.at = {DesignSize().width, 0}, .z = kStatisticsZ, .anchor = anchor::kBottomRight},
                        TrafficText(), kNumberFont, 12);
  AddObNotification(kTrafficChanged);
  // Without the stress test the scene asks for no updates, as only the finger needs them.
  if (!g_bMonkeyTest) return;
  MonkeyTest::getInstance();  // Starts it.
  finger_ = Add<Sprite>({.z = kStatisticsZ, .scale = 0.5f}, "OtherImage.bundle/OtherImg/TeachGame_Fingle.png");
  ScheduleUpdate();
}

void SceneEx::OnNotification(const std::string& name, const Value& /*value*/) {
  if (traffic_ && name == kTrafficChanged) traffic_->SetText(TrafficText());
}

void SceneEx::Update(float /*seconds*/) {
  if (finger_) finger_->SetPosition(MonkeyTest::getTouchPos());
}

// The registry holds strong references, so windows left in it could outlive the scene they were
// shown on.
void SceneEx::OnExitStarted() { ModalManager::getInstance()->CorrectAllLayer(); }

}  // namespace EngineExtend
