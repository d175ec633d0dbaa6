/*
 * Draws as much of a picture as a percentage uncovers, either as a cropped box or as a fan of
 * triangles. DrawPicture first scales the picture to the content size, so DrawBar and DrawSector
 * both work in the picture's own points. Whether bar_ holds a value decides between them.
 */
#include "engine/render/ProgressNode.h"

#include <algorithm>
#include <array>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kFullPercent = 100;

// Where a ray from the middle of the unit square leaves it, `turns` clockwise from straight up.
Vec2 SquareEdge(float turns) {
  // At 0.125 turns the ray is about (0.71, 0.71); divided by twice its larger part it is (0.5,
  // 0.5), which reaches the corner (1, 1). A unit ray has a part of at least 0.7, so the divisor
  // is never zero.
  const Vec2 ray(std::sin(ToRadians(360 * turns)), std::cos(ToRadians(360 * turns)));
  return anchor::kCenter + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

bool ProgressNode::Init(std::string_view picture) {
  SetPicture(picture);
  return true;
}

bool ProgressNode::Init(Ref<SpriteFrame> frame) {
  SetFrame(std::move(frame));
  return true;
}

void ProgressNode::SetRadial(Sweep sweep) {
  bar_.reset();
  sweep_ = sweep;
}

void ProgressNode::SetBar(Vec2 midpoint, Vec2 changeRate) { bar_ = Bar{midpoint, changeRate}; }

// NaN fails the comparison and becomes 0.
void ProgressNode::SetPercent(float percent) { percent_ = percent > 0 ? std::min(percent, kFullPercent) : 0; }

void ProgressNode::DrawPicture(Renderer& renderer, const Affine& toWorld, Color color) {
  if (GetPictureSize().IsEmpty()) return;
  const Affine pictureToWorld =
      toWorld * Affine::Scaling(GetWidth() / GetPictureSize().width, GetHeight() / GetPictureSize().height);
  bar_ ? DrawBar(renderer, pictureToWorld, color) : DrawSector(renderer, pictureToWorld, color);
}

void ProgressNode::DrawBar(Renderer& renderer, const Affine& toWorld, Color color) const {
  const Size whole = GetPictureSize();
  // An axis with rate 0 stays whole. With rate 1, midpoint 0.5 and 25 percent, a picture 80 wide
  // shows 20, starting at (80 - 20) * 0.5 = 30.
  const Vec2 extent = whole.At(Vec2(1, 1) - bar_->changeRate * (1 - percent_ / kFullPercent));
  const Size shown(extent.x, extent.y);
  const Rect part((whole - shown).At(bar_->midpoint), shown);
  DrawPart(renderer, part, part, toWorld, color);
}

// A fan of up to five triangles, one between each two corners that the sweep has passed.
void ProgressNode::DrawSector(Renderer& renderer, const Affine& toWorld, Color color) const {
  const SpriteFrame& frame = *GetFrame();
  const auto vertex = [&](Vec2 fraction) {
    const Vec2 point = frame.GetSize().At(fraction);
    return Vertex{point, frame.UvAt(point), color.Premultiplied()};
  };
  const float direction = sweep_ == Sweep::Clockwise ? 1 : -1;
  float from = 0;
  // Stopping at the corners keeps each triangle's outer edge on one side of the square. At 50
  // percent the triangles end at 0.125, 0.375 and 0.5.
  for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f, 1.0f}) {
    const float to = std::min(corner, percent_ / kFullPercent);
    if (to <= from) break;
    const std::array triangle{vertex(anchor::kCenter), vertex(SquareEdge(from * direction)),
                              vertex(SquareEdge(to * direction))};
    renderer.DrawTriangles(GetMaterial(), triangle, toWorld);
    from = to;
  }
}

}  // namespace engine
