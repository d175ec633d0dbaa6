// What runs when the library is loaded and unloaded.
#include <ctime>

#include "framework/codec/MpRand.h"
#include "physics/CPoolBase.h"

namespace MPINTERFACE {

[[gnu::constructor]] static void DllEntry() {
  mp_srand(static_cast<unsigned>(std::time(nullptr)));
  DllLoad();
}

[[gnu::destructor]] static void DllExit() { DllUnLoad(); }

}  // namespace MPINTERFACE
