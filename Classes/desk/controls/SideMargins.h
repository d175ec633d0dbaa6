// How the power bar and the wheels use the room beside the table.
#pragma once

class DeskLayer;

// Whether the pocketed-ball strip takes the room on that side of the table, beside its right end.
bool IsBesideStrip(DeskLayer& desk, bool right);

// How far outside its place on a 960-point screen each stands.
float PowerBarOutset(bool besideStrip);
float WheelOutset(bool besideStrip);
// By how much each one's touch area is wider than its frame.
float PowerBarTouchMargin(bool snooker, bool besideStrip);
float WheelTouchMargin(bool besideStrip);
