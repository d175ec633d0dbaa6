/*
 * Renders balls as textured spheres with a flat light sprite on top. The constructor builds one
 * sphere mesh and loads the pictures through the pool. Draw then picks a skin, turns the ball's
 * state into a model matrix and lays the highlight over the result, while DrawMarks adds its
 * sprites through the same DrawOver. Position, turn and size come from the Ball passed in, so one
 * painter serves a whole table.
 */
#include "desk/balls/BallPainter.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "desk/screen/ByLayout.h"
#include "engine/render/TextureCache.h"
#include "framework/base/FormatText.h"
#include "framework/resources/ResAutoPool.h"

using namespace engine;

namespace {

constexpr int kBands = 24;
constexpr int kMeridians = 40;
constexpr float kPoolLightSide = 32;
constexpr ByLayout<float> kSnookerLightSide{26.68F, 29, 26.1F};

void AddVertex(Mesh& mesh, float radius, int band, int meridian) {
  const float v = static_cast<float>(band) / kBands;
  const float u = static_cast<float>(meridian) / kMeridians;
  const Vec2 down = Vec2::FromAngle(v * std::numbers::pi_v<float>) * radius;
  const Vec2 around = Vec2::FromAngle(u * 2 * std::numbers::pi_v<float>);
  mesh.positions.insert(mesh.positions.end(), {down.y * around.y, down.x, down.y * around.x});
  mesh.uvs.insert(mesh.uvs.end(), {1 - u, v});
}

constexpr char kLight[] = "OtherImage.bundle/OtherImg/BallDeskLayer_Light.png";
constexpr char kDarkLight[] = "OtherImage.bundle/OtherImg/BallDeskLayer_Light_Black.png";
constexpr char kBadSpot[] = "OtherImage.bundle/OtherImg/BallDeskLayer_Not.png";

// Numbered pictures, from `first` on.
struct PictureRun {
  const char* pattern;
  int first;
  int count;
};
constexpr PictureRun kNumbered{"OtherImage.bundle/BallTex/%03d.png", 0, kPoolBallCount};
constexpr PictureRun kNumberMarks{"OtherImage.bundle/OtherImg/BallIndex_%d.png", 0, kPoolBallCount};
constexpr PictureRun kRoles{"OtherImage.bundle/BallTex/0_%d.png", 0, kPuzzleRoleCount};
constexpr PictureRun kColours{"OtherImage.bundle/BallTex/s_%d.png", 1, 7};

Ref<Texture> Load(ResAutoPool& pool, const std::string& file) {
  return TextureCache::Get().Load(pool.addImgFile(file));
}

// The span's size decides how many pictures are loaded, while PrefetchPictures goes by run.count,
// so the two must agree.
void LoadRun(ResAutoPool& pool, std::span<Ref<Texture>> pictures, const PictureRun& run) {
  int number = run.first;
  for (Ref<Texture>& picture : pictures) picture = Load(pool, FormatText(run.pattern, number++));
}

glm::mat4 ToGlm(const Matrix4& matrix) { return glm::make_mat4(matrix.data()); }

Matrix4 FromGlm(const glm::mat4& matrix) {
  Matrix4 result;
  std::copy_n(glm::value_ptr(matrix), result.size(), result.begin());
  return result;
}

Matrix4 ModelOf(const BallPainter::Ball& ball) {
  // The cut to 3x3 drops any translation in the orientation, so the position comes from the last
  // column alone.
  glm::mat4 model(glm::mat3(ToGlm(ball.orientation)) * ball.scale);
  model[3] = {ball.position.x, ball.position.y, 0, 1};
  return FromGlm(model);
}

}  // namespace

Mesh createBall(float radius) {
  Mesh mesh;
  for (int band = 0; band < kBands; ++band) {
    // The closing meridian repeats the first one's place with the other end of the picture, which
    // keeps the texture seam sharp. It also joins the bands: a band ends where the next begins, so
    // the linking triangles have no area. That makes 24 * 41 * 2 = 1968 vertices.
    for (int meridian = 0; meridian <= kMeridians; ++meridian) {
      AddVertex(mesh, radius, band, meridian);
      AddVertex(mesh, radius, band + 1, meridian);
    }
  }
  return mesh;
}

// GLM multiplies column vectors, so the right-hand factor acts first.
Matrix4 Compose(const Matrix4& first, const Matrix4& second) { return FromGlm(ToGlm(second) * ToGlm(first)); }

Matrix4 RollOf(Vec2 move, float radius) {
  const glm::mat4 identity(1);
  // A zero move has no direction to derive an axis from, and normalising a zero axis would give
  // NaN.
  if (move.Length() == 0) return FromGlm(identity);
  // The axis lies in the table plane, square to the move. A move of (10, 0) at radius 5 turns the
  // ball by 2 radians about +y, which carries its +z side towards +x.
  return FromGlm(glm::rotate(identity, move.Length() / radius, glm::vec3(-move.y, move.x, 0)));
}

// The snooker light is divided by the desk's scale because DrawOver multiplies by the ball's: 29 /
// 0.5 * 0.5 is 29 again. snooker_ must stay declared before lightSide_, which reads it.
BallPainter::BallPainter(ResAutoPool& pool, const DeskMetrics& desk, float radius)
    : mesh_(createBall(radius)),
      snooker_(desk.type == kSnookerTable),
      lightSide_(snooker_ ? kSnookerLightSide() / desk.scale : kPoolLightSide),
      light_(Load(pool, kLight)),
      darkLight_(Load(pool, kDarkLight)),
      badSpot_(Load(pool, kBadSpot)) {
  LoadRun(pool, numbered_, kNumbered);
  LoadRun(pool, numberMarks_, kNumberMarks);
  LoadRun(pool, roles_, kRoles);
  LoadRun(pool, colours_, kColours);
}

void BallPainter::PrefetchPictures() {
  for (const char* picture : {kLight, kDarkLight, kBadSpot}) TextureCache::Get().Prefetch(picture);
  for (const PictureRun& run : {kNumbered, kNumberMarks, kRoles, kColours}) {
    for (int number = run.first; number < run.first + run.count; ++number)
      TextureCache::Get().Prefetch(FormatText(run.pattern, number));
  }
}

Texture* BallPainter::SkinOf(const Ball& ball) const {
  const auto index = static_cast<std::size_t>(ball.index);
  // Reds share entry 0 and kFirstColour maps to entry 1. The snooker cue ball falls through to the
  // numbered pictures, and an index beyond an array makes at() throw.
  if (snooker_ && ball.index != kCueBall) return colours_.at(ball.index < kFirstColour ? 0 : index - kFirstColour + 1);
  return ball.role ? roles_.at(static_cast<std::size_t>(*ball.role)) : numbered_.at(index);
}

void BallPainter::Draw(Renderer& renderer, const Affine& toWorld, const Ball& ball) const {
  if (Texture* skin = SkinOf(ball)) renderer.DrawMesh(mesh_, *skin, ModelOf(ball), toWorld);
  DrawOver(renderer, toWorld, ball, ball.inPocket ? darkLight_ : light_);
}

void BallPainter::DrawMarks(Renderer& renderer, const Affine& toWorld, const Ball& ball, bool validSpot) const {
  // The warning goes first so that the number stays readable on top of it.
  if (!validSpot) DrawOver(renderer, toWorld, ball, badSpot_);
  DrawOver(renderer, toWorld, ball, numberMarks_.at(static_cast<std::size_t>(ball.index)));
}

void BallPainter::DrawOver(Renderer& renderer, const Affine& toWorld, const Ball& ball, const Picture& picture) const {
  const float side = lightSide_ * ball.scale;
  if (picture) renderer.DrawTexture(*picture, Rect::Around(ball.position, {side, side}), toWorld);
}
