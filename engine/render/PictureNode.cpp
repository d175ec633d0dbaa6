/*
 * Holds the frame that a picture node shows and does the drawing steps its subclasses share. A new
 * picture goes through SetFrame, which calls OnFrameChanged so that a subclass can choose its
 * size. Draw stops when nothing would show, folds the flips into the transform and leaves the rest
 * to DrawPicture.
 */
#include "engine/render/PictureNode.h"

#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"

namespace engine {

PictureNode::PictureNode() { SetAnchor(anchor::kCenter); }

void PictureNode::SetPicture(std::string_view name) { SetFrame(name.empty() ? nullptr : FindPicture(name)); }

void PictureNode::SetFrame(Ref<SpriteFrame> frame) {
  frame_ = std::move(frame);
  OnFrameChanged();
}

void PictureNode::SetTexture(Ref<Texture> texture) { SetFrame(texture ? Create<SpriteFrame>(texture) : nullptr); }

std::string_view PictureNode::ShownPicture() const { return frame_ ? frame_->GetName() : std::string_view(); }

void PictureNode::Draw(Renderer& renderer, const Affine& toWorld) {
  const Color color = GetDisplayedColor();
  if (!frame_ || color.a == 0) return;
  if (!flippedX_ && !flippedY_) return DrawPicture(renderer, toWorld, color);
  // In a content 100 wide flipped in x, the scaling takes 30 to -30 and the translation then takes
  // it to 70.
  const Affine mirror = Affine::Translation(GetContentSize().At({flippedX_ ? 1 : 0, flippedY_ ? 1 : 0})) *
                        Affine::Scaling(flippedX_ ? -1 : 1, flippedY_ ? -1 : 1);
  DrawPicture(renderer, toWorld * mirror, color);
}

void PictureNode::DrawPart(Renderer& renderer, const Rect& part, const Rect& place, const Affine& toWorld,
                           Color color) const {
  if (!place.IsEmpty()) renderer.DrawQuad(GetMaterial(), frame_->MapPart(part, place, color), toWorld);
}

}  // namespace engine
