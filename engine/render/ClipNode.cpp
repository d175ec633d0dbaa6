/*
 * Draws a node's tree through a stencil, by handing the renderer one callback that visits the
 * stencil and one that draws the node as usual.
 */
#include "engine/render/ClipNode.h"

#include "engine/render/DrawNode.h"
#include "engine/render/Renderer.h"

namespace engine {

bool ClipNode::Init(Ref<Node> stencil) {
  SetStencil(std::move(stencil));
  return true;
}

std::optional<Rect> ClipNode::GetClipBox() const {
  // An inverted stencil shows what lies outside it, and a stencil's children may reach beyond its
  // own box, so neither gives a box to narrow to.
  if (!stencil_ || inverted_ || !stencil_->GetChildren().empty()) return Node::GetClipBox();
  const auto* shapes = dynamic_cast<const DrawNode*>(stencil_.Get());
  return stencil_->GetTransform().Bounds(shapes ? shapes->GetDrawnBox() : stencil_->GetContentRect());
}

void ClipNode::DrawTree(Renderer& renderer, const Affine& toWorld) {
  if (!stencil_) return Node::DrawTree(renderer, toWorld);
  // Captured as one, so that the callbacks fit a std::function without allocating.
  const struct {
    // Both callbacks refer to this local, so they must run before DrawTree returns.
    Renderer& renderer;
    const Affine& toWorld;
  } pass{renderer, toWorld};
  renderer.DrawStencilled(
      {inverted_, alphaThreshold_}, [this, &pass] { stencil_->Visit(pass.renderer, pass.toWorld); },
      [this, &pass] { Node::DrawTree(pass.renderer, pass.toWorld); });
}

}  // namespace engine
