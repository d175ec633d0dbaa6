// The two notices about a worn cue that slide in from the top of the screen, and leave by themselves.
#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

struct RepairPrice {
  bool gems = false;
  std::uint64_t amount = 0;
};

engine::Node* ShowRepairPrompt(engine::Node& parent, RepairPrice price, engine::Callback later, engine::Callback ok);
void ShowRepairReceipt(engine::Node& parent, RepairPrice price);
// Sends it away early. Its buttons stop working.
void DismissRepairNotice(engine::Node& notice);
