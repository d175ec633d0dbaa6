/*
 * Builds an animation from numbered frames, both ends included: 0 to 5 looks up six names, and a
 * last number below the first looks up none.
 */
#include "framework/ui/FrameRun.h"

#include "engine/render/FrameCache.h"
#include "framework/base/FormatText.h"

using namespace engine;

Ref<Animation> FrameRun(std::string_view pattern, int first, int last, float secondsPerFrame) {
  std::vector<Ref<SpriteFrame>> frames;
  for (int number = first; number <= last; ++number) {
    if (auto frame = FindPicture(FormatText(pattern, number))) frames.push_back(std::move(frame));
  }
  return Create<Animation>(std::move(frames), secondsPerFrame);
}
