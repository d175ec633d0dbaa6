#pragma once

#include <span>
#include <vector>

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace engine {

// Plain shapes in the node's own space, kept until Clear.
class DrawNode : public Node {
 public:
  void DrawDot(Vec2 center, float radius, Color color);
  // With square ends, `width` across.
  void DrawLine(Vec2 from, Vec2 to, Color color, float width = 1);
  // With round ends, `radius` to each side.
  void DrawSegment(Vec2 from, Vec2 to, float radius, Color color);
  void DrawRect(const Rect& rect, Color fill, float borderWidth = 0, Color border = color::kClear);
  // `corners` go round a convex shape, either way.
  void DrawPolygon(std::span<const Vec2> corners, Color fill, float borderWidth = 0, Color border = color::kClear);
  void DrawCircle(Vec2 center, float radius, Color color, float width = 1);
  void Clear() { triangles_.clear(); }

  // The box around all shapes.
  Rect GetDrawnBox() const;

 protected:
  void Draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  void Fill(std::span<const Vec2> corners, Color color);
  void Outline(std::span<const Vec2> corners, float width, Color color);

  std::vector<Vertex> triangles_;
  std::vector<Vertex> tinted_;  // Scratch for Draw.
};

}  // namespace engine
