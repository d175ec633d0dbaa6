// How the power bar and the wheels use the room beside the table.
#pragma once

// How far outside its place on a 960-point screen each stands.
float PowerBarOutset();
float WheelOutset();
// By how much each one's touch area is wider than its frame.
float PowerBarTouchMargin(bool snooker);
float WheelTouchMargin();
