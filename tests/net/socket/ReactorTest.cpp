#include <thread>

#include "tests/net/socket/SocketFixture.h"

namespace test {
namespace {

using namespace NCLIB;

using Reactor = SocketTest;

TEST_F(Reactor, TimersKeepTheirPhaseAcrossTheWrapOfTheTickCount) {
  ASSERT_TRUE(probe_.Create() && probe_.SetTimer(1, 100) && probe_.SetTimer(2, 5));
  const auto firedAfter = [&](std::uint32_t ms, const char* timer) {
    probe_.events.clear();
    Advance(ms);
    return probe_.Count(timer);
  };
  EXPECT_EQ(firedAfter(9, "timer 2"), 0) << "10 ms is the shortest period";
  EXPECT_EQ(firedAfter(1, "timer 2"), 1);
  EXPECT_TRUE(probe_.KillTimer(2) && !probe_.KillTimer(2));
  EXPECT_EQ(firedAfter(89, "timer 1"), 0);
  EXPECT_EQ(firedAfter(1, "timer 1"), 1);
  EXPECT_EQ(firedAfter(350, "timer 1"), 2) << "two and a half periods late";
  EXPECT_EQ(firedAfter(49, "timer 1"), 0);
  EXPECT_EQ(firedAfter(1, "timer 1"), 1);
}

TEST_F(Reactor, QueuedEventsDieWithTheirTimerOrSocket) {
  struct Meddler : CNcSocket {
    std::function<void()> action;
    void OnTimeout(NcTimerId) override { action(); }
  } meddler;
  // Due first, so it runs while the probe's event is already queued behind it.
  ASSERT_TRUE(meddler.Create() && meddler.SetTimer(1, 99) && probe_.Create() && probe_.SetTimer(1, 100));
  meddler.action = [&] { probe_.SetTimer(1, 100); };
  Advance(100);
  meddler.action = [&] { probe_.Close(); };
  Advance(100);
  ASSERT_TRUE(probe_.Create() && probe_.PostNotify(nullptr));
  probe_.Close();
  Settle();
  EXPECT_THAT(probe_.events, testing::IsEmpty());
}

TEST_F(Reactor, RefusesUnusableTimersAndNotifies) {
  EXPECT_TRUE(!probe_.PostNotify(nullptr) && errno == EBADF);
  EXPECT_FALSE(probe_.SetTimer(1, 100));
  ASSERT_TRUE(probe_.Create());
  EXPECT_FALSE(probe_.SetTimer(kHeartBeatTimer, 100) || probe_.SetTimer(kConnectTimer, 100) || probe_.SetTimer(1, 0));
  CNcSocket stranger;
  EXPECT_TRUE(!NcSocketSetTimer(probe_.GetSafeHandle(), &stranger, 1, 100) && errno == EINVAL);
  EXPECT_FALSE(NcSetTimer(1, 100, nullptr));
}

TEST_F(Reactor, ProcessTimersCallTheirFunction) {
  static std::vector<NcTimerId> fired;
  ASSERT_TRUE(NcSetTimer(7, 20, [](NcTimerId id) { fired.push_back(id); }));
  Advance(20);
  EXPECT_TRUE(NcKillTimer(7));
  Advance(20);
  EXPECT_THAT(fired, testing::ElementsAre(7));
}

TEST(ReactorWithoutProcessor, DispatchesOnItsOwnThreadAndCloseWaitsForTheHandler) {
  struct Slow : CNcSocket {
    std::atomic<NcThreadId> thread{0};
    bool finished = false;
    void OnNotify(void*) override {
      thread = NcGetCurrentThreadId();
      NcSleep(50);
      finished = true;
    }
  } socket;
  NcSocketInit();
  ASSERT_TRUE(NcSocketAsyncProcessor(nullptr));
  EXPECT_FALSE(NcSocketAsyncProcessor(nullptr));
  ASSERT_TRUE(socket.Create() && socket.PostNotify(nullptr));
  while (socket.thread == 0) std::this_thread::yield();
  socket.Close();
  EXPECT_TRUE(socket.finished);
  EXPECT_NE(socket.thread, NcGetCurrentThreadId());
  NcSocketTerm();
  EXPECT_FALSE(socket.Create());
}

}  // namespace
}  // namespace test
