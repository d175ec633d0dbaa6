#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with its colour at its opacity.
class ColorLayer : public Layer {
 public:
  // The colour's alpha becomes the opacity. Without a size it covers the design area.
  bool Init(Color color = color::kClear);
  bool Init(Color color, Size size);

 protected:
  void Draw(Renderer& renderer, const Affine& toWorld) override;
};

}  // namespace engine
