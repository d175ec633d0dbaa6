#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its children only where its stencil draws. The stencil is placed like a child but is not one, and is not seen.
// For an upright box Node::SetClipsToBounds is cheaper.
class ClipNode : public Node {
 public:
  bool Init(Ref<Node> stencil = nullptr);

  // Without a stencil nothing is cut.
  void SetStencil(Ref<Node> stencil) { stencil_ = std::move(stencil); }
  Node* GetStencil() const { return stencil_; }
  // Shows the children only where the stencil does not draw.
  void SetInverted(bool inverted) { inverted_ = inverted; }
  // Counts only the stencil's pixels whose alpha, from 0 to 1, is above this: for a picture as the stencil.
  void SetAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

  std::optional<Rect> GetClipBox() const override;

 protected:
  void DrawTree(Renderer& renderer, const Affine& toWorld) override;

 private:
  Ref<Node> stencil_;
  float alphaThreshold_ = -1;
  bool inverted_ = false;
};

}  // namespace engine
