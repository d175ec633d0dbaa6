#pragma once

#include <ostream>

#include "engine/services/SilentAudioDevice.h"
#include "tests/support/desk/TestDesk.h"
#include "tests/support/ui/UiTest.h"

namespace test {

// A screen, and so a desk layout. The tall one is a tablet's.
struct DeskDevice {
  const char* name;
  engine::Size frame;
  bool tablet = false;

  friend std::ostream& operator<<(std::ostream& out, const DeskDevice& device) { return out << device.name; }
};

inline constexpr DeskDevice kWideDevice{"wide", {1136, 640}};
inline constexpr DeskDevice kStandardDevice{"standard", {960, 640}};
inline constexpr DeskDevice kTallDevice{"tall", {1024, 768}, true};
inline constexpr DeskDevice kDeskDevices[] = {kWideDevice, kStandardDevice, kTallDevice};

// The user's hand at a table, in English and offline. Everything goes by real touches.
class TableTest : public UiTest {
 protected:
  // `settings` are further deployment settings.
  explicit TableTest(const DeskDevice& device = kWideDevice, const std::map<std::string, std::string>& settings = {});

  // Pulls the power bar and holds it.
  void PullPower(float power);
  // Pulls and lets go.
  void Strike(float power);
  // Drags a cue ball in hand to that point of the scene.
  void PlaceCueBall(engine::Vec2 point);
  static engine::SilentAudioDevice& Speaker();
};

// With a TestDesk.
class DeskTest : public TableTest {
 protected:
  using TableTest::TableTest;

  // Shows a new desk with a rack on it.
  void Open(BALLTABLE_TYPE table = kPoolTable, GameRealMode mode = GameRealMode::Practice);
  // Strikes, and waits for the ruling.
  void Shoot(float power);
  // Lays out an easy cut of `ball` into the top right pocket, beside `others`, and aims it.
  void LineUpPot(int ball, std::map<int, engine::Vec2> others = {});
  engine::Vec2 Center() { return desk_->TableCenter(); }
  engine::Vec2 BallAt(int ball) { return desk_->Rules().GetBallViewPos(ball); }

  TestDesk* desk_ = nullptr;
};

}  // namespace test
