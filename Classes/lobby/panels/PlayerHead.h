// How the lobby's windows show who a player is.
#pragma once

#include "data/document/UserRecords.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

// A framed head. `light` is the frame of a pressed button.
engine::Ref<engine::SpriteFrame> HeadOf(const UserDocBaseInfo& user, bool light = false);
// The player's own.
engine::Ref<engine::Sprite> PlayerHead(engine::Size size, bool light = false);
// The level's number, outlined in the colour of its badge.
void WriteLevel(engine::Label& label, std::int64_t experience);
