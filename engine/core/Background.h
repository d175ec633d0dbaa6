#pragma once

#include <functional>

namespace engine {

// Lets the calling worker thread give way to the main thread, whose frames must not wait while pictures decode.
void GiveWayToFrames();

// Runs `work` on one of two threads that give way to frames, in the order asked. Few threads, so that work asked for
// in one frame neither starts a thread each nor has them all map and unmap memory at once beside the frames.
void RunInBackground(std::function<void()> work);

}  // namespace engine
