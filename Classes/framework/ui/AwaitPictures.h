#pragma once

#include <functional>

#include "engine/scene/Node.h"

// Calls `show` from a timer of `waiter` once the prefetched pictures are decoded and in GL, so that the first frames of
// the next screen need not wait for them; at once when they are ready, and at the latest after a second. A second call
// on the same waiter replaces the first.
void AwaitPictures(engine::Node& waiter, std::function<void()> show);
