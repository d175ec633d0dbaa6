#include "app/Wiring.h"
#include "framework/base/Port.h"
#include "net/NetworkStartUp.h"
#include "net/room/RgsServerManager.h"

// The registry of rooms starts a timer, so it is made with the network and not while wiring.
void WireNetwork(LaunchSteps& steps) {
  steps.startNetwork = [] {
    NcEngineNetWorkInit();
    Port<RoomsPort>::Wire(&Rooms());
  };
}
