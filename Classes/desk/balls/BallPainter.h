#pragma once

#include <array>
#include <optional>

#include "desk/view/DeskFields.h"
#include "engine/render/Renderer.h"
#include "physics/TableSizes.h"

class ResAutoPool;

// A sphere as one triangle strip, for a 2:1 picture whose columns run from right to left.
engine::Mesh createBall(float radius);

// Draws balls: an unlit textured sphere, and over it a sprite with the highlight, the shading and the shadow.
class BallPainter {
 public:
  struct Ball {
    int index = 0;
    std::optional<PuzzleBallType> role{};  // takes the place of the number
    engine::Vec2 position{};
    engine::Matrix4 orientation{};
    float scale = 1;
    bool inPocket = false;
  };

  // The pictures are registered with `pool`.
  BallPainter(ResAutoPool& pool, const DeskMetrics& desk, float radius);
  // Lets its pictures decode on a worker ahead of the painter.
  static void PrefetchPictures();

  void Draw(engine::Renderer& renderer, const engine::Affine& toWorld, const Ball& ball) const;
  // The editor's marks: the ball's number, and a warning on a bad spot.
  void DrawMarks(engine::Renderer& renderer, const engine::Affine& toWorld, const Ball& ball, bool validSpot) const;

 private:
  using Picture = engine::Ref<engine::Texture>;

  engine::Texture* SkinOf(const Ball& ball) const;
  void DrawOver(engine::Renderer& renderer, const engine::Affine& toWorld, const Ball& ball,
                const Picture& picture) const;

  engine::Mesh mesh_;
  bool snooker_;
  float lightSide_;  // at scale 1
  std::array<Picture, kPoolBallCount> numbered_;
  std::array<Picture, kPoolBallCount> numberMarks_;
  std::array<Picture, kPuzzleRoleCount> roles_;
  std::array<Picture, 7> colours_;  // red first
  Picture light_;
  Picture darkLight_;
  Picture badSpot_;
};

// `first`, then `second`.
engine::Matrix4 Compose(const engine::Matrix4& first, const engine::Matrix4& second);
// How a ball of that radius turns when it rolls by `move`.
engine::Matrix4 RollOf(engine::Vec2 move, float radius);
