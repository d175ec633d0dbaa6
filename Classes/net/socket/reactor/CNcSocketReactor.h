#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>

#include "net/socket/reactor/CNcSEManager.h"
#include "net/socket/reactor/ReactorRecords.h"

namespace NCLIB {

// Turns ready descriptors and due timers into a queue of events, and hands those to whichever thread asks.
// NcSocketApi.h documents the operations. One mutex guards registry, timers and queue; it is taken before the wait
// object's and never held while a handler runs.
class CNcSocketReactor {
 public:
  NcTidLock Register(int descriptor, CNcSocket* owner, bool claimed);
  void ReleaseTidLock(NCTBSECSTRUCT& socket);
  void Unregister(int descriptor);

  void WantRead(int descriptor, CNcSocket* owner);
  void WantWrite(int descriptor, CNcSocket* owner);
  void WantAccept(int descriptor, CNcSocket* owner);
  void WantConnect(int descriptor, CNcSocket* owner);
  void SetConnectCheck(int descriptor, CNcSocket* owner, int state);
  void MarkConnected(int descriptor, CNcSocket* owner);
  bool PostNotify(int descriptor, CNcSocket* owner, void* argument);

  bool SetTimer(NCTMKEY key, CNcSocket* owner, std::uint32_t period, NcTimerCallback callback);
  bool KillTimer(NCTMKEY key, CNcSocket* owner);

  // One cycle of the network thread. True when events wait to be dispatched.
  bool WaitCycle();
  // Lets the network thread rest for a millisecond, or until another thread has taken the last event.
  void WaitForDispatch();
  bool DispatchEvent();

  // Makes the network thread look at its interests, timers and queue again.
  void RefreshWait() { wait_.Wake(); }
  // Returns once no cycle runs; none starts until TurnOnWait.
  void TurnOffWait();
  void TurnOnWait();

 private:
  using SocketRef = std::shared_ptr<NCTBSECSTRUCT>;
  using TimerRef = std::shared_ptr<NCTMSTRUCT>;
  using EventQueue = std::deque<NCSESTRUCT>;

  // The tick count, unwrapped so that due times can be ordered.
  struct Clock {
    std::uint32_t lastTick = 0;
    std::int64_t now = 0;
  };

  bool WithSocket(int descriptor, CNcSocket* owner, const std::function<void(const SocketRef&)>& action);
  SocketRef FindSocket(int descriptor, const CNcSocket* owner) const;
  SocketRef RemoveSocket(int descriptor);

  void EnterGate();
  void LeaveGate();
  std::optional<int> PrepareWait();
  bool HasEventToDispatch();
  void OnReady(int descriptor, CNcSEManager::Ready ready);
  void AddEvent(const SocketRef& socket, EventKind kind);
  void ReportConnectFailure(const SocketRef& socket);

  std::optional<NCSESTRUCT> TakeEvent(EventQueue::iterator position);
  void FinishEvent(const NCSESTRUCT& event);

  std::int64_t Now();
  void CheckTimer();
  void AddTimerEvent(const TimerRef& timer);
  int TimeToNextTimer();
  void RemoveTimers(NCTMKEY first, NCTMKEY last);

  std::atomic<std::int32_t> gate_{0};  // Bit 0: a cycle runs. Each request to turn the wait off adds 2.
  std::mutex mutex_;
  std::condition_variable dispatched_;
  std::map<int, SocketRef> registry_;
  EventQueue events_;
  std::map<NCTMKEY, TimerRef> timers_;
  std::multimap<std::int64_t, TimerRef> schedule_;
  Clock clock_;
  CNcSEManager wait_;
};

}  // namespace NCLIB
