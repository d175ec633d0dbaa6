#include "app/Wiring.h"
#include "net/NetworkStartUp.h"

void WireNetwork(LaunchSteps& steps) { steps.startNetwork = NcEngineNetWorkInit; }
