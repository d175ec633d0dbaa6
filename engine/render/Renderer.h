#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine {

class GlPipeline;

// Column-major, as GL takes it.
using Matrix4 = std::array<float, 16>;

// A textured triangle strip in space, its front faces anticlockwise.
struct Mesh {
  std::vector<float> positions;  // x, y, z a vertex
  std::vector<float> uvs;        // u, v a vertex
};

// Draws in the order it is called, gathering what shares a material. Nodes meet it in Node::Draw.
class Renderer {
 public:
  // How far in front of and behind the screen a mesh may reach, in points.
  static constexpr float kDepthRange = 1024;

  // Needs a current GL context.
  static Renderer& Get();

  void DrawQuads(const Material& material, std::span<const Quad> quads, const Affine& toWorld);
  void DrawQuad(const Material& material, const Quad& quad, const Affine& toWorld) {
    DrawQuads(material, {&quad, 1}, toWorld);
  }
  // Three vertices a triangle.
  void DrawTriangles(const Material& material, std::span<const Vertex> vertices, const Affine& toWorld);
  // The whole of `texture` in `place`.
  void DrawTexture(Texture& texture, const Rect& place, const Affine& toWorld, Color tint = {});
  void FillRect(const Rect& place, Color color, const Affine& toWorld);
  // A convex body, with its back faces culled. `model` leads from the mesh to the node's space.
  void DrawMesh(const Mesh& mesh, Texture& texture, const Matrix4& model, const Affine& toWorld, Color tint = {});
  // Runs raw GL at this point of the z order. `commands` gets the matrix from the node's space to clip space, and may
  // change the program, buffers, attributes, textures, blending, culling and the depth test.
  void DrawCustom(const Affine& toWorld, const std::function<void(const Matrix4&)>& commands);

  // Until the matching pop, only what lies in `worldBox` shows. Nested boxes intersect.
  void PushClipBox(const Rect& worldBox);
  void PopClipBox();
  // Draws `content` only where `shape` draws with an alpha above `alphaThreshold` (negative: wherever it draws), or
  // only elsewhere when inverted. May be nested.
  struct Stencil {
    bool inverted = false;
    float alphaThreshold = -1;
  };
  void DrawStencilled(const Stencil& stencil, const std::function<void()>& shape, const std::function<void()>& content);

  // ---- For the director and render targets

  struct Pass {
    unsigned framebuffer = 0;
    Rect viewport{};  // Pixels from the bottom left.
    Rect world{};     // What fills the viewport.
    Color background = color::kClear;
    // True for a texture, whose first row is its top.
    bool topRowFirst = false;
  };
  // Clears the framebuffer and runs `draw`. May be nested.
  void RunPass(const Pass& pass, const std::function<void()>& draw);

  struct Counts {
    int drawCalls = 0;
    int vertices = 0;
  };
  // What was drawn since the last call.
  Counts TakeCounts() { return std::exchange(counts_, {}); }

 private:
  struct Target {
    Pass pass;
    std::size_t firstClipBox = 0;
    int stencilDepth = 0;
  };

  Renderer();
  ~Renderer();
  Vertex* Reserve(const Material& material, std::size_t count);
  bool LeavesAsIs(const Material& material, const Quad& quad, const Affine& toWorld) const;
  void Flush();
  Matrix4 ToClipSpace(const Affine& toWorld) const;
  Affine WorldTo(const Rect& area) const;
  void CountDrawCall(std::size_t vertices);
  bool HasClipBox() const;
  void ApplyTarget();
  void ApplyClipBox();
  void SetStencilDepth(int depth);
  void WriteStencil(int fromDepth, int toDepth, const std::function<void()>& shape);

  std::unique_ptr<GlPipeline> gl_;
  std::vector<Target> targets_;
  std::vector<Rect> clipBoxes_;
  std::vector<Vertex> vertices_;
  std::size_t vertexCount_ = 0;
  Material material_;
  Ref<Texture> heldTexture_;  // Keeps the batch's texture until it is drawn.
  float alphaThreshold_ = -1;
  bool writesStencil_ = false;
  Counts counts_;
};

}  // namespace engine
