/*
 * Checks timers by the number of the frame in which they fire, counted from the start of each
 * test, and the posting of calls from other threads.
 */
#include <gmock/gmock.h>

#include <thread>

#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class SchedulerTest : public test::EngineTest {
 protected:
  Callback NoteFrame() {
    return [this] { frames_.push_back(static_cast<int>(Director::Get().GetFrameCount() - start_)); };
  }

  const std::uint64_t start_ = Director::Get().GetFrameCount();
  std::vector<int> frames_;
  // Declared last and so destroyed first, before the list its callbacks write to.
  Timers timers_;
};

TEST_F(SchedulerTest, DelaysAreRoundedUpToWholeFrames) {
  // A frame is 1/60 second, so 0.02 (1.2 frames) becomes 2, and zero or less still waits for the
  // next frame. As floats 0.05, 0.1 and 0.3 are a little above their decimal values, but must not
  // gain a frame for it. 1e30 fits no integer count of frames and simply never fires here.
  for (const float seconds : {-1.0f, 0.0f, 0.02f, 0.05f, 0.1f, 0.3f, 20.0f, 1e30f}) timers_.After(seconds, NoteFrame());
  RunFrames(2000);
  EXPECT_THAT(frames_, ElementsAre(1, 1, 2, 3, 6, 18, 1200));
}

TEST_F(SchedulerTest, APlanRunsItsNumberOfTimes) {
  timers_.Start("plan", {.firstAfter = 1, .interval = 0.5f, .times = 3}, NoteFrame());
  RunFrames(300);
  EXPECT_THAT(frames_, ElementsAre(60, 90, 120));
  EXPECT_FALSE(timers_.Has("plan"));
}

TEST_F(SchedulerTest, AKeyReplacesItsTimerEvenFromInsideIt) {
  timers_.After("key", 0, [] { ADD_FAILURE(); });
  // The callback replaces its own timer while it runs, then uses its captured note, so the old
  // callback has to stay alive until it returns.
  timers_.Every("key", 0.1f, [this, note = NoteFrame()] {
    timers_.After("key", 0, note);
    note();
  });
  RunFrames(60);
  EXPECT_THAT(frames_, ElementsAre(6, 7));
}

TEST_F(SchedulerTest, ACallbackMayDestroyItsTimers) {
  auto owned = std::make_unique<Timers>();
  owned->EveryFrame("first", [&owned, note = NoteFrame()] {
    owned.reset();
    note();
  });
  owned->EveryFrame("second", [] { ADD_FAILURE(); });
  RunFrames(5);
  EXPECT_THAT(frames_, ElementsAre(1));
}

TEST_F(SchedulerTest, OtherThreadsPostToTheMainThread) {
  constexpr int kEach = 500;
  // A plain int is enough, since the posted calls all run on the main thread.
  int calls = 0;
  const auto post = [&calls] {
    for (int i = 0; i < kEach; ++i) PostToMainThread([&calls] { ++calls; });
  };
  std::thread first(post), second(post);
  RunFrames(100);
  first.join();
  second.join();
  // Runs whatever was posted after the last of the 100 frames.
  RunFrames();
  EXPECT_EQ(calls, 2 * kEach);
}

}  // namespace
}  // namespace engine
