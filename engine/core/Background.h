#pragma once

namespace engine {

// Lets the calling worker thread give way to the main thread, whose frames must not wait while pictures decode.
void GiveWayToFrames();

}  // namespace engine
