// Where a node is, how it looks, and its drawing.
#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

void Node::Place(const Placement& placement) {
  if (placement.size) SetContentSize(*placement.size);
  if (placement.anchor) SetAnchor(*placement.anchor);
  if (placement.at) SetPosition(*placement.at);
  if (placement.z) SetZ(*placement.z);
  // The name is a plain view, so an empty one counts as left out, and Place cannot clear a name.
  if (!placement.name.empty()) SetName(placement.name);
  if (placement.tag) SetTag(*placement.tag);
  if (placement.scale) SetScale(*placement.scale);
  if (placement.rotation) SetRotation(*placement.rotation);
  if (placement.color) SetColor(*placement.color);
  if (placement.opacity) SetOpacity(*placement.opacity);
  if (placement.visible) SetVisible(*placement.visible);
}

// Every change of the pose goes through here, so that GetTransform knows to compute again. Use the
// reference for one write and let it go: a write after the next GetTransform would not mark the
// transform stale.
Node::Pose& Node::EditPose() {
  transformStale_ = true;
  return pose_;
}

void Node::SetPosition(Vec2 position) { EditPose().position = position; }
void Node::SetAnchor(Vec2 anchor) { EditPose().anchor = anchor; }
void Node::SetPositionIgnoresAnchor(bool ignores) { EditPose().ignoresAnchor = ignores; }
void Node::SetContentSize(Size size) { EditPose().size = size; }
void Node::SetScale(float x, float y) { EditPose().scale = {x, y}; }
void Node::SetRotation(float degrees) { EditPose().rotation = degrees; }
void Node::SetSkew(Vec2 degrees) { EditPose().skew = degrees; }

const Affine& Node::GetTransform() const {
  // A subclass may work its size out on demand, so that is asked for every time.
  const Vec2 pivot = GetContentSize().At(pose_.anchor);
  if (transformStale_ || pivot != pivot_) {
    // ComputeTransform reads pivot_, so it has to be stored first. Comparing the pivot also
    // catches a size that changed without passing through EditPose.
    pivot_ = pivot;
    transform_ = ComputeTransform();
    transformStale_ = false;
  }
  return transform_;
}

Affine Node::ComputeTransform() const {
  const Vec2 xAxis = pose_.rotation == 0 ? Vec2(1, 0) : Vec2::FromAngle(-ToRadians(pose_.rotation));
  const Vec2 scale = pose_.scale;
  // The y axis is the x axis turned by a quarter, (-y, x), and each axis takes its own scale. At
  // 90 degrees the x axis is (0, -1), so a scale of (2, 3) gives 0, -2, 3, 0.
  Affine transform{xAxis.x * scale.x, xAxis.y * scale.x, -xAxis.y * scale.y, xAxis.x * scale.y};
  if (pose_.skew != Vec2()) {
    // Multiplied on the right, the skew acts on a point before scale and rotation do.
    transform = transform * Affine{1, std::tan(ToRadians(pose_.skew.y)), std::tan(ToRadians(pose_.skew.x)), 1};
  }
  // The translation is still zero here, so Apply only turns and scales the pivot, and the origin
  // is chosen to bring the pivot onto the position. With position (200, 100), pivot (50, 25) and
  // scale 2, the origin is (200 - 100, 100 - 50) = (100, 50). If the anchor is ignored, the pivot
  // is added and the origin becomes (150, 75).
  const Vec2 origin = pose_.position + (pose_.ignoresAnchor ? pivot_ : Vec2()) - transform.Apply(pivot_);
  transform.tx = origin.x;
  transform.ty = origin.y;
  return transform;
}

Affine Node::GetWorldTransform() const {
  return parent_ ? parent_->GetWorldTransform() * GetTransform() : GetTransform();
}

bool Node::IsHit(Vec2 world) const {
  return IsShown() && GetContentRect().Contains(ToLocal(world)) && !IsClippedAt(world);
}

bool Node::IsClippedAt(Vec2 world) const {
  const auto box = GetClipBox();
  // Each node tests the point in its own local space, and one clip box up the chain that misses it
  // is enough.
  return (box && !box->Contains(ToLocal(world))) || (parent_ && parent_->IsClippedAt(world));
}

std::optional<Rect> Node::GetClipBox() const {
  return look_.clipsToBounds ? std::optional(GetContentRect()) : std::nullopt;
}

bool Node::IsShown() const { return look_.visible && (!parent_ || parent_->IsShown()); }

void Node::CascadeOpacityThroughout() {
  SetCascadeOpacity(true);
  for (const auto& child : children_) child->CascadeOpacityThroughout();
}

Color Node::GetDisplayedColor() const {
  // The parent's flags decide what is passed down, not the node's own. With neither set, the walk
  // up the tree ends here.
  if (!parent_ || !(parent_->look_.cascadesColor || parent_->look_.cascadesOpacity)) return look_.color;
  const Color above = parent_->GetDisplayedColor();
  // White and kOpaque stand in for the part that does not cascade, so that the product leaves that
  // part of the node's own color alone.
  const Color tint = parent_->look_.cascadesColor ? above : color::kWhite;
  return look_.color * tint.WithAlpha(parent_->look_.cascadesOpacity ? above.a : kOpaque);
}

void Node::Visit(Renderer& renderer, const Affine& parentToWorld) {
  if (!look_.visible) return;
  const Affine toWorld = parentToWorld * GetTransform();
  // Read once, so that push and pop stay paired even if drawing changes the flag.
  const bool clips = look_.clipsToBounds;
  if (clips) renderer.PushClipBox(toWorld.Bounds(GetContentRect()));
  DrawTree(renderer, toWorld);
  if (clips) renderer.PopClipBox();
}

void Node::DrawTree(Renderer& renderer, const Affine& toWorld) {
  const auto& children = GetChildren();
  std::size_t next = 0;
  // GetChildren is sorted by z, so this loop stops at the first child that is not negative. With z
  // of -1, 0 and 2, the first child is drawn behind the node and the other two over it.
  for (; next < children.size() && children[next]->z_ < 0; ++next) children[next]->Visit(renderer, toWorld);
  Draw(renderer, toWorld);
  for (; next < children.size(); ++next) children[next]->Visit(renderer, toWorld);
}

}  // namespace engine
