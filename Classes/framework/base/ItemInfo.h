#pragma once

#include <cstdint>

namespace MPMSG {

// So many of a prop, as a reward. Prop 0 is coins.
struct ItemInfo {
  std::int32_t propId = 0;
  std::int32_t count = 0;

  bool operator==(const ItemInfo&) const = default;
  static void Fields(auto& io, auto& self) { io(self.propId, self.count); }
};

}  // namespace MPMSG
