/*
 * Checks how long the frame loop sleeps, on a clock that only sleeping moves, so that minutes of
 * frames take no real time.
 */
#include "engine/core/OutsideWork.h"
#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Moves only when someone sleeps.
class FakeClock : public Clock {
 public:
  Duration Now() const override { return now_; }
  void Sleep(Duration duration) override { now_ += duration; }
  double Seconds() const { return std::chrono::duration<double>(now_).count(); }

 private:
  Duration now_{};
};

using FrameLoopTest = test::EngineTest;

TEST_F(FrameLoopTest, SpeedAndOutsideWorkSetThePace) {
  using Kind = OutsideWork::Kind;
  const struct {
    // The condition is never met, so each run lasts its full 600 frames: 10 seconds at speed 1,
    // 2.5 at speed 4. Speed 0 doesn't sleep at all unless outside work is alive, while at speed 1
    // such work changes nothing.
    double speed;
    std::optional<Kind> work;
    double seconds;
  } cases[] = {{1, {}, 10},           {4, {}, 2.5}, {0, {}, 0}, {0, Kind::Awaited, 20.4}, {0, Kind::Listening, 8},
               {1, Kind::Awaited, 10}};
  for (const auto& c : cases) {
    FakeClock clock;
    const std::optional<OutsideWork> work(c.work);
    EXPECT_FALSE(FrameLoop(nullptr, c.speed, clock).RunUntil([] { return false; }, 600));
    EXPECT_NEAR(clock.Seconds(), c.seconds, 0.01) << c.speed;
  }
}

TEST_F(FrameLoopTest, ShortStallsAreMadeUpForAndLongOnesAreNot) {
  // Sixty frames take a second. A stall of 0.1 is absorbed whole, but after 5 seconds the total is
  // 5.73 instead of 6, so only 0.27 is regained.
  for (const auto& [stall, seconds] : {std::pair(100ms, 1.0), std::pair(5000ms, 5.73)}) {
    FakeClock clock;
    FrameLoop loop(nullptr, 1, clock);
    clock.Sleep(stall);
    loop.RunFrames(60);
    EXPECT_NEAR(clock.Seconds(), seconds, 0.01);
  }
}

}  // namespace
}  // namespace engine
