#pragma once

#include "engine/core/Geometry.h"
#include "engine/services/Value.h"
#include "framework/core/Singleton.h"

// Plays random or recorded taps and swipes into the app without end, to shake out crashes. The first getInstance
// starts it; the scene base does that when g_bMonkeyTest and g_AppShowStatsLabel are both on.
class MonkeyTest : public Singleton<MonkeyTest> {
 public:
  void InitData() override;

  // One gesture each, carried out on the main thread in its next frame. Any thread may call them.
  void testTouchEvent() const;
  void testMoveEvent() const;
  engine::Vec2 randTouchPos() const;

  // Where the last touch was.
  static engine::Vec2 getTouchPos();

 private:
  [[noreturn]] void ThreadMonkeyTest() const;

  // None of these changes once the thread runs. A recording maps "0", "1", ... to "x y" or "x y x y".
  engine::Value recordedTaps_;
  engine::Value recordedSwipes_;
  engine::Size area_;
};
