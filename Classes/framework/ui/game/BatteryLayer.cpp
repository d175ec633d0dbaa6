/*
 * Chooses once, in Init, how to show the state of a prop: a red notice, a gauge with the
 * durability, a gauge with the end date of the rental, or an empty gauge. The static helpers turn
 * the amount into cells and a colour, and AddGauge draws them. Nothing here redraws the gauge
 * later.
 */
#include "framework/ui/game/BatteryLayer.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/config/Shortcuts.h"
#include "framework/ports/PlayerPort.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiStyle.h"

using namespace engine;

namespace {

constexpr int kMostCells = 5;
constexpr int kWarningCells = 3;
constexpr std::int64_t kUsesPerCell = 10;
constexpr std::int64_t kSecondsPerDay = 86400;
// The server's clock runs this far ahead of UTC.
constexpr std::int64_t kServerZoneSeconds = 28800;
constexpr float kFontSize = 17;

}  // namespace

Ref<BatteryLayer> BatteryLayer::create(int propId) { return Create<BatteryLayer>(propId); }

int BatteryLayer::getBatteryCells(bool countsUses, std::int64_t value) {
  const std::int64_t unit = countsUses ? kUsesPerCell : kSecondsPerDay;
  // Clamping first caps the result at 5 and keeps the rounding sum from overflowing. 41 uses give
  // (41 + 9) / 10 = 5 cells, 1 use gives 1, and zero or less gives 0.
  return static_cast<int>((std::clamp<std::int64_t>(value, 0, kMostCells * unit) + unit - 1) / unit);
}

Color BatteryLayer::getBatteryColor(int cells) {
  // 4 and 5 cells are green, 3 yellow, 0 to 2 red.
  return cells > kWarningCells ? color::kGreen : cells == kWarningCells ? color::kYellow : color::kRed;
}

std::string BatteryLayer::getTimeString(std::int64_t timeStamp) { return JxTool::ChangeDateYearStr(timeStamp); }

void BatteryLayer::Init(int propId) {
  SetContentSize({});
  PlayerPort* player = Port<PlayerPort>::Get();
  const auto owned = player ? player->GetUserPropInfo(propId) : std::nullopt;
  const auto listed = player ? player->GetPropInfo(propId) : std::nullopt;
  if (!owned || !listed) return;

  // Tested first, so a broken prop shows the notice whatever its price or rental.
  if (player->GetUserCueStatus(propId) == PlayerPort::CueStatus::Broken) {
    Add<Label>({.at = {50, 0}, .color = color::kRed}, Loc("KEY_REPAIRDAMAGED_TITLE"), LocFont(), kFontSize);
  } else if (listed->gemPrice <= 0) {
    // The text is not capped as the cells are: a durability of 80 shows five cells and "80".
    AddGauge(getBatteryCells(true, owned->durability), std::to_string(owned->durability), kNumberFont);
  } else if (owned->rentalEnd > 0) {
    // Both times are on the server's clock, so their difference needs no zone correction; the date
    // in the text does.
    AddGauge(getBatteryCells(false, owned->rentalEnd - GameConfig::getInstance()->GetServerTime()),
             getTimeString(owned->rentalEnd - kServerZoneSeconds), LocFont());
  } else {
    AddGauge(0, "", LocFont());
  }
}

void BatteryLayer::AddGauge(int cells, std::string_view text, std::string_view font) {
  const Color color = getBatteryColor(cells);
  auto* frame = Add<Sprite>({.anchor = anchor::kLeft, .color = color}, "Common_battery_frame.png");
  for (int i = 0; i < cells; ++i) {
    // The cells sit inside the frame at x = 7, 12, 17, 22 and 27.
    frame->Add<Sprite>({.at = {7 + 5 * i, frame->GetHeight() / 2}, .color = color}, "Common_battery_cell.png");
  }
  Add<Label>({.at = {frame->GetWidth() + 5, 0}, .anchor = anchor::kLeft}, text, font, kFontSize);
}
