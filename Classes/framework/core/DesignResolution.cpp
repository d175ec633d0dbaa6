/*
 * Chooses the layout area from the frame's ratio of height to width, then installs it. Between the
 * two limits one side is fixed and the other follows the frame.
 */
#include "framework/core/DesignResolution.h"

#include "engine/scene/Director.h"
#include "framework/core/AppGlobals.h"

namespace {

constexpr engine::Size kWidest{1136, 640};
constexpr engine::Size kTallest{960, 720};

engine::Size WithWidth(float width, engine::Size frame) { return {width, width * frame.height / frame.width}; }
engine::Size WithHeight(float height, engine::Size frame) { return {height * frame.width / frame.height, height}; }

}  // namespace

engine::Size ChooseDesignSize(engine::Size frame) {
  // An empty frame counts as ratio 0, which avoids a division by zero and gives the widest size.
  const float ratio = frame.IsEmpty() ? 0 : frame.height / frame.width;
  if (ratio < 0.563f) return kWidest;
  if (ratio <= 0.625f) return WithWidth(kWidest.width, frame);
  if (ratio <= 0.667f) return WithHeight(kWidest.height, frame);
  if (ratio <= 0.703f) return WithWidth(kTallest.width, frame);
  // A 1024 by 768 frame has ratio 0.75: height 720, width 720 * 1024 / 768 = 960.
  if (ratio <= 0.75f) return WithHeight(kTallest.height, frame);
  return kTallest;
}

void InstallDesignSize() {
  engine::Director& director = engine::Director::Get();
  DESIGNSIZE = ChooseDesignSize(director.GetFrameSize());
  director.SetDesignSize(DESIGNSIZE);
}
