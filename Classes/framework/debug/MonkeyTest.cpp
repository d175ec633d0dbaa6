/*
 * Feeds endless taps and swipes into the app. InitData starts a thread that draws a gesture,
 * recorded or random, hands it to the main thread through Play, and pauses before the next.
 */
#include "framework/debug/MonkeyTest.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/services/Plist.h"
#include "framework/codec/MpRand.h"
#include "framework/tool/TextTool.h"

using engine::Vec2;
using MPINTERFACE::mp_rand;

namespace {

constexpr auto kPause = std::chrono::milliseconds(20);
constexpr int kGesturesPerSwipe = 3;
// Points, either way on each axis.
constexpr int kSwipeReach = 20;

// A count below 1 is taken as 1, so an area without width gives 0 and not a remainder by zero.
int Draw(int count) { return mp_rand() % std::max(count, 1); }

// Half of the time, the coordinates of one of the recorded gestures.
std::vector<float> DrawRecorded(const engine::Value& recording) {
  const int count = static_cast<int>(recording.AsMap().size());
  // An empty list sends the caller to a random gesture, as does a recorded entry with too few
  // numbers.
  if (count == 0 || Draw(2) != 0) return {};
  return TextTool::explodeFloat(" ", recording[std::to_string(Draw(count))].AsString());
}

void Play(Vec2 from, Vec2 to) {
  // The points are captured by value, since the caller has usually moved on when this runs.
  engine::PostToMainThread([from, to] {
    engine::Input& input = engine::Input::Get();
    input.Press(from);
    if (to != from) input.Move(to);
    input.Release();
  });
}

}  // namespace

void MonkeyTest::InitData() {
  recordedTaps_ = engine::LoadPlist("String.bundle/MonkeyTouch.data");
  recordedSwipes_ = engine::LoadPlist("String.bundle/MonkeyMove.data");
  area_ = engine::DesignSize();
  // Must come last: the thread reads the three fields without a lock. It may keep using this
  // object, as the singleton is not deleted.
  std::thread([this] { ThreadMonkeyTest(); }).detach();
}

void MonkeyTest::ThreadMonkeyTest() const {
  for (;;) {
    // One draw in three is 0 and makes a swipe, so there are about two taps to each swipe.
    Draw(kGesturesPerSwipe) != 0 ? testTouchEvent() : testMoveEvent();
    std::this_thread::sleep_for(kPause);
  }
}

void MonkeyTest::testTouchEvent() const {
  const std::vector<float> recorded = DrawRecorded(recordedTaps_);
  const Vec2 point = recorded.size() >= 2 ? Vec2(recorded[0], recorded[1]) : randTouchPos();
  Play(point, point);
}

void MonkeyTest::testMoveEvent() const {
  const std::vector<float> recorded = DrawRecorded(recordedSwipes_);
  if (recorded.size() >= 4) return Play({recorded[0], recorded[1]}, {recorded[2], recorded[3]});
  const Vec2 start = randTouchPos();
  // Draws of 0 to 39 become offsets of -20 to 19 on each axis.
  Play(start, start + Vec2{Draw(2 * kSwipeReach) - kSwipeReach, Draw(2 * kSwipeReach) - kSwipeReach});
}

Vec2 MonkeyTest::randTouchPos() const {
  return {Draw(static_cast<int>(area_.width)), Draw(static_cast<int>(area_.height))};
}

Vec2 MonkeyTest::getTouchPos() { return engine::Input::Get().GetLastTouchLocation(); }
