#include "engine/core/Background.h"

#include <sys/resource.h>
#include <unistd.h>

namespace engine {

void GiveWayToFrames() {
  // On Linux a thread's niceness is its own. Raising it needs no right.
  constexpr int kNiceness = 10;
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
}

}  // namespace engine
