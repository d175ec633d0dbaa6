/*
 * Draws a picture through a node that belongs to no tree. Changing the frame or the slices only
 * drops that node, and the next Draw builds the right kind, so the setters can come in either
 * order.
 */
#include "engine/widgets/Skin.h"

#include "engine/render/FrameCache.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"

namespace engine {

void Skin::SetPicture(std::string_view name) { SetFrame(name.empty() ? nullptr : FindPicture(name)); }

void Skin::SetFrame(Ref<SpriteFrame> frame) {
  frame_ = std::move(frame);
  node_ = nullptr;
}

void Skin::SetSlices(std::optional<Rect> capInsets) {
  capInsets_ = capInsets;
  node_ = nullptr;
}

void Skin::Rebuild() {
  if (capInsets_) {
    node_ = Create<NineSlice>(frame_, Size(), *capInsets_);
  } else {
    node_ = Create<Sprite>(frame_);
  }
}

void Skin::Draw(Renderer& renderer, const Affine& toWorld, const Node& owner, const Rect& place, const Look& look) {
  if (!frame_ || place.IsEmpty()) return;
  if (!node_) Rebuild();
  // Sets the tint afresh on every draw, since the node is shared by draws with different looks.
  node_->Place({.at = place.Center(), .size = place.GetSize(), .color = look.tint});
  node_->SetGrey(look.grey);
  DrawAsPartOf(owner, *node_, renderer, toWorld);
}

void DrawAsPartOf(const Node& owner, Node& part, Renderer& renderer, const Affine& toWorld) {
  const auto paint = [&part](Color color, bool grey) {
    part.SetColor(color);
    part.SetOpacity(color.a);
    part.SetGrey(grey);
  };
  const Color ownColor = part.GetDisplayedColor();
  const bool ownGrey = part.IsGrey();
  paint(ownColor * owner.GetDisplayedColor(), ownGrey || owner.IsGrey());
  part.Visit(renderer, toWorld);
  // Puts back the part's own look. Otherwise the owner's colour would be multiplied in again on
  // the next draw, and a grey owner would leave the part grey.
  paint(ownColor, ownGrey);
}

}  // namespace engine
