#pragma once

#include <span>
#include <string_view>

#include "engine/render/Renderer.h"

namespace engine {

bool HasGlExtension(std::string_view name);

// The renderer's shaders and buffers. Each call sets all the state it relies on, so raw GL may run between calls.
class GlPipeline {
 public:
  GlPipeline();

  // Pixels whose alpha is at most `alphaThreshold` are dropped.
  void DrawTriangles(std::span<const Vertex> vertices, const Material& material, const Matrix4& toClip,
                     float alphaThreshold);
  void DrawStrip(const Mesh& mesh, Texture& texture, const Matrix4& toClip, Color tint);

 private:
  struct Program {
    unsigned name = 0;
    int toClip = 0;
    int alphaThreshold = 0;
    int levelBias = 0;
  };

  const Program& GetProgram(bool grey, bool testsAlpha);
  void Use(const Material& material, const Matrix4& toClip, float alphaThreshold);

  Program programs_[2][2];  // By grey, then by alpha test; built on first use.
  unsigned vertexBuffer_ = 0;
  Ref<Texture> white_;
};

}  // namespace engine
