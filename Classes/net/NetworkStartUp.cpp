/*
 * Starts the network first and then a timer that pumps its events in every frame, so their
 * handlers run within the frame loop.
 */
#include "net/NetworkStartUp.h"

#include "engine/core/Immortal.h"
#include "engine/scene/Scheduler.h"
#include "net/socket/NcSocketApi.h"

namespace {

class CNcDispatchHelper {
 public:
  void Start() { timers_.EveryFrame("pump", DispatchEventCallback); }

 private:
  static void DispatchEventCallback() { NCLIB::NcPumpEvents(); }

  engine::Timers timers_;
};

}  // namespace

void NcEngineNetWorkInit() {
  NCLIB::NcStartNetwork();
  engine::Immortal<CNcDispatchHelper>().Start();
}
