/*
 * Draws a node or a callback into a texture and can read the result back as an image. The
 * framebuffer is made at the first rendering for which the display has GL ready; without it Render
 * does nothing and ReadImage returns an empty image. Both ways to render end in a Renderer pass,
 * which may run inside another one.
 */
#include "engine/render/RenderTexture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>

#include "engine/platform/Display.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// A size that rounds to nothing, such as 0.4 pixels, still gets one pixel.
Size WholePixels(Size size) {
  return {std::max(std::round(size.width), 1.0f), std::max(std::round(size.height), 1.0f)};
}

// Binds a framebuffer for a moment, without disturbing a pass that is under way.
class FramebufferBinding {
 public:
  explicit FramebufferBinding(GLuint framebuffer) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &former_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  }
  ~FramebufferBinding() { glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(former_)); }

 private:
  GLint former_ = 0;
};

}  // namespace

RenderTexture::RenderTexture(Size size, float pixelsPerPoint)
    : texture_(Create<Texture>(WholePixels(size * pixelsPerPoint), pixelsPerPoint)) {}

RenderTexture::~RenderTexture() {
  // Both buffers are made together, so one test covers them, and no GL call is made when there was
  // never a rendering.
  if (!framebuffer_) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &depthStencil_);
}

bool RenderTexture::EnsureFramebuffer() {
  if (framebuffer_) return true;
  Display* display = Director::Get().GetDisplay();
  if (!display || !display->PrepareGl()) return false;
  const Size pixels = texture_->GetPixelSize();
  glGenRenderbuffers(1, &depthStencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
  // One buffer serves depth and stencil, so it is attached twice below. OpenGL ES 2 wants all
  // attachments of a framebuffer to be equally large, hence the texture's pixel size.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, static_cast<GLsizei>(pixels.width),
                        static_cast<GLsizei>(pixels.height));
  glGenFramebuffers(1, &framebuffer_);
  const FramebufferBinding binding(framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->Bind(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
  return true;
}

void RenderTexture::Render(Node& node, Vec2 origin, Color background) {
  RunRequestedLayouts();
  Render({origin, texture_->GetSize()}, background, [&node](Renderer& renderer) { node.Visit(renderer, {}); });
}

void RenderTexture::Render(const Rect& world, Color background, const std::function<void(Renderer&)>& draw) {
  if (!EnsureFramebuffer()) return;
  Renderer& renderer = Renderer::Get();
  const Renderer::Pass pass{framebuffer_, {Vec2(), texture_->GetPixelSize()}, world, background, true};
  renderer.RunPass(pass, [&] { draw(renderer); });
}

Image RenderTexture::ReadImage() const {
  if (!framebuffer_) return {};
  const Size pixels = texture_->GetPixelSize();
  Image image(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
  const FramebufferBinding binding(framebuffer_);
  // Rows are read from the framebuffer's bottom upwards. The pass put the picture's top row there,
  // so the rows land in the image's order without a flip.
  glReadPixels(0, 0, image.GetWidth(), image.GetHeight(), GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
  image.Unpremultiply();
  return image;
}

}  // namespace engine
