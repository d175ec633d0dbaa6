/*
 * Gathers triangles in world coordinates and sends them to GL in batches of one material. Reserve
 * starts a new batch when the material changes. Waiting vertices are drawn with the GL state in
 * force at Flush, so a change of target, clip box or stencil must flush first. The targets_ stack
 * keeps each pass with its stencil depth and first clip box, which lets passes nest; drawing needs
 * a pass on it.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GlPipeline.h"

namespace engine {
namespace {

Matrix4 Multiply(const Matrix4& outer, const Matrix4& inner) {
  const glm::mat4 product = glm::make_mat4(outer.data()) * glm::make_mat4(inner.data());
  Matrix4 result;
  std::copy_n(glm::value_ptr(product), result.size(), result.begin());
  return result;
}

Vertex Transformed(const Vertex& vertex, const Affine& transform) {
  return {transform.Apply(vertex.position), vertex.uv, vertex.color};
}

// Maps `from` onto `to`.
Affine Fit(const Rect& from, const Rect& to) {
  return Affine::Translation(to.Origin()) * Affine::Scaling(to.width / from.width, to.height / from.height) *
         Affine::Translation(-from.Origin());
}

// The negative height makes Fit turn the picture over: for an area from 0 to 100, the world's
// bottom goes to 100 and its top to 0.
Rect Upended(const Rect& rect) { return {rect.x, rect.MaxY(), rect.width, -rect.height}; }

GLint Round(float value) { return static_cast<GLint>(std::lround(value)); }

void Clear(Color background) {
  constexpr float kFull = 255;
  const Color color = background.Premultiplied();
  glClearColor(color.r / kFull, color.g / kFull, color.b / kFull, color.a / kFull);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

Renderer::Renderer() : gl_(std::make_unique<GlPipeline>()) {}

Renderer::~Renderer() = default;

Renderer& Renderer::Get() {
  // Never destroyed, so code that runs while the program exits can still use it.
  static Renderer* const renderer = new Renderer();
  return *renderer;
}

// The caller must fill all `count` vertices, as they already count as waiting. The pointer holds
// until the next call, which may move the array.
Vertex* Renderer::Reserve(const Material& material, std::size_t count) {
  if (material != material_) {
    Flush();
    material_ = material;
  }
  if (vertexCount_ == 0) heldTexture_ = material.texture;
  if (vertexCount_ + count > vertices_.size()) vertices_.resize(2 * (vertexCount_ + count));
  return vertices_.data() + std::exchange(vertexCount_, vertexCount_ + count);
}

void Renderer::Flush() {
  if (vertexCount_ > 0) {
    // The vertices are in world coordinates already, so no further transform is given.
    gl_->DrawTriangles({vertices_.data(), vertexCount_}, material_, ToClipSpace({}), alphaThreshold_);
    CountDrawCall(std::exchange(vertexCount_, 0));
  }
  heldTexture_ = nullptr;
}

void Renderer::CountDrawCall(std::size_t vertices) {
  ++counts_.drawCalls;
  counts_.vertices += static_cast<int>(vertices);
}

// Whether `quad` would leave every pixel as it was: it samples blank texels alone, and the blend keeps what lies under
// a blank source. A stencil written where a shape draws at all takes blank texels too.
bool Renderer::LeavesAsIs(const Material& material, const Quad& quad, const Affine& toWorld) const {
  if (!material.texture || (writesStencil_ && alphaThreshold_ < 0)) return false;
  // A blank source adds nothing, and with either of these factors what lies beneath is multiplied
  // by one. Other factors could change it.
  if (material.blend.destination != GL_ONE_MINUS_SRC_ALPHA && material.blend.destination != GL_ONE) return false;
  const Pass& pass = targets_.back().pass;
  // The smaller scale gives the larger count of texels per pixel. An edge of 64 texels over 16
  // pixels gives 4.
  const float pixelsPerPoint =
      std::min(std::abs(pass.viewport.width / pass.world.width), std::abs(pass.viewport.height / pass.world.height));
  const Size texels = material.texture->GetPixelSize();
  const auto texelsPerPixel = [&](const Vertex& from, const Vertex& to) {
    const Vec2 uv = to.uv - from.uv;
    const float pixels = (toWorld.Apply(to.position) - toWorld.Apply(from.position)).Length() * pixelsPerPoint;
    return Vec2(uv.x * texels.width, uv.y * texels.height).Length() / pixels;
  };
  const float texelsPerPixelMost = std::max(texelsPerPixel(quad[0], quad[1]), texelsPerPixel(quad[0], quad[3]));
  // An edge that spans texels but has no length on screen gives infinity; such a quad is drawn
  // without further tests.
  if (!std::isfinite(texelsPerPixelMost)) return false;
  Vec2 least = quad[0].uv, most = quad[0].uv;
  for (const Vertex& vertex : quad) {
    least = {std::min(least.x, vertex.uv.x), std::min(least.y, vertex.uv.y)};
    most = {std::max(most.x, vertex.uv.x), std::max(most.y, vertex.uv.y)};
  }
  return material.texture->DrawsBlank({least, Size(most.x - least.x, most.y - least.y)}, texelsPerPixelMost);
}

void Renderer::DrawQuads(const Material& material, std::span<const Quad> quads, const Affine& toWorld) {
  constexpr std::size_t kVerticesPerQuad = 6;
  const auto shows = [&](const Quad& quad) { return !LeavesAsIs(material, quad, toWorld); };
  // Counted first because Reserve needs the exact number: three quads with one blank take 12
  // vertices. The loop must then skip the same quads.
  const auto shown = static_cast<std::size_t>(std::ranges::count_if(quads, shows));
  if (shown == 0) return;
  Vertex* out = Reserve(material, shown * kVerticesPerQuad);
  for (const Quad& quad : quads) {
    if (shown < quads.size() && !shows(quad)) continue;
    // Corners 0, 1, 2 and 0, 2, 3 make the two triangles.
    out[0] = out[3] = Transformed(quad[0], toWorld);
    out[1] = Transformed(quad[1], toWorld);
    out[2] = out[4] = Transformed(quad[2], toWorld);
    out[5] = Transformed(quad[3], toWorld);
    out += kVerticesPerQuad;
  }
}

void Renderer::DrawTriangles(const Material& material, std::span<const Vertex> vertices, const Affine& toWorld) {
  Vertex* out = Reserve(material, vertices.size());
  for (const Vertex& vertex : vertices) *out++ = Transformed(vertex, toWorld);
}

void Renderer::DrawTexture(Texture& texture, const Rect& place, const Affine& toWorld, Color tint) {
  DrawQuad({&texture}, MakeQuad(place, {0, 0, 1, 1}, tint), toWorld);
}

void Renderer::FillRect(const Rect& place, Color color, const Affine& toWorld) {
  DrawQuad({}, MakeQuad(place, {}, color), toWorld);
}

void Renderer::DrawMesh(const Mesh& mesh, Texture& texture, const Matrix4& model, const Affine& toWorld, Color tint) {
  // The mesh is drawn at once, so what was asked for earlier has to go out before it.
  Flush();
  gl_->DrawStrip(mesh, texture, Multiply(ToClipSpace(toWorld), model), tint);
  CountDrawCall(mesh.positions.size() / 3);
}

void Renderer::DrawCustom(const Affine& toWorld, const std::function<void(const Matrix4&)>& commands) {
  Flush();
  commands(ToClipSpace(toWorld));
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

// Maps the pass's world onto `area`, the way up that its target needs.
Affine Renderer::WorldTo(const Rect& area) const {
  const Pass& pass = targets_.back().pass;
  return Fit(pass.world, pass.topRowFirst ? Upended(area) : area);
}

Matrix4 Renderer::ToClipSpace(const Affine& toWorld) const {
  const Affine m = WorldTo({-1, -1, 2, 2}) * toWorld;
  // Column by column, as GL expects. The z scale is negative, so a larger z is nearer, and z from
  // -kDepthRange to kDepthRange stays visible.
  return {m.a, m.b, 0, 0, m.c, m.d, 0, 0, 0, 0, -1 / kDepthRange, 0, m.tx, m.ty, 0, 1};
}

// Boxes below firstClipBox belong to outer passes. A pass begun with two boxes on the stack has
// none of its own until a third is pushed.
bool Renderer::HasClipBox() const { return clipBoxes_.size() > targets_.back().firstClipBox; }

void Renderer::PushClipBox(const Rect& worldBox) {
  Flush();
  // Cut to the box beneath, or to the pass's world, so a nested box can't show more than its outer
  // one.
  clipBoxes_.push_back(worldBox.Intersection(HasClipBox() ? clipBoxes_.back() : targets_.back().pass.world));
  ApplyClipBox();
}

void Renderer::PopClipBox() {
  Flush();
  clipBoxes_.pop_back();
  ApplyClipBox();
}

void Renderer::ApplyClipBox() {
  if (!HasClipBox()) return glDisable(GL_SCISSOR_TEST);
  const Rect box = WorldTo(targets_.back().pass.viewport).Bounds(clipBoxes_.back());
  glEnable(GL_SCISSOR_TEST);
  // The edges are rounded, not the size, so that boxes sharing an edge meet exactly: 10.4 to 20.6
  // becomes 10 to 21, which is 11 wide.
  glScissor(Round(box.x), Round(box.y), Round(box.MaxX()) - Round(box.x), Round(box.MaxY()) - Round(box.y));
}

// The stencil buffer holds, for each pixel, how many of the nested stencils let it through.
void Renderer::DrawStencilled(const Stencil& stencil, const std::function<void()>& shape,
                              const std::function<void()>& content) {
  const int outer = targets_.back().stencilDepth;
  const int inner = outer + 1;
  const std::function<void()> everything = [this] { FillRect(targets_.back().pass.world, color::kWhite, {}); };
  const std::function<void()> testedShape = [&] {
    alphaThreshold_ = stencil.alphaThreshold;
    shape();
  };
  // From depth 0, an inverted stencil raises every pixel it may touch to 1 and then lowers the
  // shape's pixels back to 0, leaving the content the rest.
  WriteStencil(outer, inner, stencil.inverted ? everything : testedShape);
  if (stencil.inverted) WriteStencil(inner, outer, testedShape);
  SetStencilDepth(inner);
  content();
  // Lowers the pixels still at the inner depth, which leaves the buffer as it was for the next
  // stencil at this level.
  WriteStencil(inner, outer, everything);
  SetStencilDepth(outer);
}

void Renderer::WriteStencil(int fromDepth, int toDepth, const std::function<void()>& shape) {
  Flush();
  glEnable(GL_STENCIL_TEST);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  // A pixel that has been moved no longer equals `fromDepth`, so overlapping triangles in a shape
  // count once.
  glStencilFunc(GL_EQUAL, fromDepth, ~0u);
  glStencilOp(GL_KEEP, GL_KEEP, toDepth > fromDepth ? GL_INCR : GL_DECR);
  const bool outerWritesStencil = std::exchange(writesStencil_, true);
  shape();
  // The shape's last vertices must go out while colour writes are off and its alpha threshold
  // still holds.
  Flush();
  writesStencil_ = outerWritesStencil;
  alphaThreshold_ = -1;
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Renderer::SetStencilDepth(int depth) {
  targets_.back().stencilDepth = depth;
  if (depth == 0) return glDisable(GL_STENCIL_TEST);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, depth, ~0u);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::ApplyTarget() {
  const Pass& pass = targets_.back().pass;
  glBindFramebuffer(GL_FRAMEBUFFER, pass.framebuffer);
  glViewport(Round(pass.viewport.x), Round(pass.viewport.y), Round(pass.viewport.width), Round(pass.viewport.height));
  // Upending the picture reverses the winding of its triangles, so the front face is swapped with
  // it.
  glFrontFace(pass.topRowFirst ? GL_CW : GL_CCW);
  ApplyClipBox();
  SetStencilDepth(targets_.back().stencilDepth);
}

void Renderer::RunPass(const Pass& pass, const std::function<void()>& draw) {
  Flush();
  // The present number of clip boxes becomes the new pass's first index, so it starts without the
  // outer clipping.
  targets_.push_back({pass, clipBoxes_.size()});
  ApplyTarget();
  // glClear obeys the scissor test, which ApplyTarget has just turned off for the new pass.
  Clear(pass.background);
  draw();
  // Has to come before the pop, since Flush takes its projection from the pass on top.
  Flush();
  targets_.pop_back();
  if (!targets_.empty()) ApplyTarget();
}

}  // namespace engine
