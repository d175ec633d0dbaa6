#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Layer.h"
#include "framework/resources/ResAutoPool.h"

// How much use is left in an owned prop: its durability, or the days of its rental. The gauge starts at the layer's
// position and runs to the right. Nothing shows for a prop that the player or the catalogue lacks.
class BatteryLayer : public engine::Layer, public ResAutoPool {
 public:
  static engine::Ref<BatteryLayer> create(int propId);

  // Up to 5: one for each ten uses or each day of seconds, rounded up.
  static int getBatteryCells(bool countsUses, std::int64_t value);
  static engine::Color getBatteryColor(int cells);
  // "YYYY-MM-DD" in the device's time zone.
  static std::string getTimeString(std::int64_t timeStamp);

  void Init(int propId);

 private:
  void AddGauge(int cells, std::string_view text, std::string_view font);
};
