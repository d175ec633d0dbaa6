#pragma once

#include "engine/render/PictureNode.h"

namespace engine {

// Shows a part of its picture that grows with a percentage. At first it is radial and at 0.
class ProgressNode : public PictureNode {
 public:
  enum class Sweep { Clockwise, Anticlockwise };

  bool Init(std::string_view picture);
  bool Init(Ref<SpriteFrame> frame);

  // A sector about the middle that opens from twelve o'clock.
  void SetRadial(Sweep sweep = Sweep::Clockwise);
  // A box that grows out of `midpoint` (fractions of the picture) along the axes where `changeRate` is 1.
  // The defaults fill from left to right.
  void SetBar(Vec2 midpoint = anchor::kLeft, Vec2 changeRate = {1, 0});

  // Clamped to between 0 and 100.
  void SetPercent(float percent);
  float GetPercent() const { return percent_; }

 protected:
  void DrawPicture(Renderer& renderer, const Affine& toWorld, Color color) override;

 private:
  struct Bar {
    Vec2 midpoint, changeRate;
  };

  void DrawBar(Renderer& renderer, const Affine& toWorld, Color color) const;
  void DrawSector(Renderer& renderer, const Affine& toWorld, Color color) const;

  std::optional<Bar> bar_;
  Sweep sweep_ = Sweep::Clockwise;
  float percent_ = 0;
};

}  // namespace engine
