/*
 * Polls the texture cache once a frame from a named timer and runs the callback when preparing
 * stops or a second's worth of frames has gone by.
 */
#include "framework/ui/AwaitPictures.h"

#include "engine/render/TextureCache.h"

using namespace engine;

void AwaitPictures(Node& waiter, std::function<void()> show) {
  constexpr int kMostFrames = kFramesPerSecond;
  if (!TextureCache::Get().IsPreparing()) return show();
  waiter.EveryFrame("pictures", [&waiter, show = std::move(show), frames = 0]() mutable {
    if (TextureCache::Get().IsPreparing() && ++frames < kMostFrames) return;
    waiter.CancelTimer("pictures");
    show();
  });
}
