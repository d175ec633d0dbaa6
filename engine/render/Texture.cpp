/*
 * Carries a picture from file bytes or premultiplied pixels into a GL texture, at the latest when
 * it is first bound. Bind takes over a worker's upload if there is one; otherwise Upload decodes
 * or allocates the pixels, gathers the smaller levels and hands both to PutInGl. A worker may be
 * reading pixels_ while it halves them, so TakeSmallerLevels, which waits for it, has to run
 * before pixels_ is changed or moved out.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Background.h"
#include "engine/core/Problems.h"
#include "engine/render/GlPipeline.h"

namespace engine {

// The size is read from pixels_, which is declared before pixelSize_ and so is set by then;
// `image` has been moved from.
Texture::Texture(Image image, float pixelsPerPoint)
    : pixels_(std::move(image)), pixelSize_(pixels_.GetWidth(), pixels_.GetHeight()), pixelsPerPoint_(pixelsPerPoint) {
  pixels_.Premultiply();
  blank_ = BlankBlocks(pixels_);
}

Texture::Texture(Image image, Premultiplied)
    : pixels_(std::move(image)), pixelSize_(pixels_.GetWidth(), pixels_.GetHeight()) {}

Texture::Texture(Image image, Premultiplied, std::vector<Image> smaller, BlankBlocks blank)
    : Texture(std::move(image), Premultiplied{}) {
  smaller_ = std::move(smaller);
  blank_ = std::move(blank);
}

Texture::Texture(Size pixelSize, PendingUpload upload, BlankBlocks blank)
    : blank_(std::move(blank)), uploadUnderWay_(std::move(upload)), pixelSize_(pixelSize) {}

Texture::Texture(std::string fileBytes, Size pixelSize) : fileBytes_(std::move(fileBytes)), pixelSize_(pixelSize) {}

Texture::Texture(Size pixelSize, float pixelsPerPoint) : pixelSize_(pixelSize), pixelsPerPoint_(pixelsPerPoint) {}

Texture::~Texture() {
  // The GL name is known only once the upload has ended, and without it the texture could not be
  // deleted.
  if (uploadUnderWay_.IsValid()) TakeUpload();
  if (!glName_) return;
  // Where a worker put it in GL, the worker takes it out.
  if (const auto worker = uploadUnderWay_.GetWorker()) {
    worker->Delete(glName_);
  } else {
    glDeleteTextures(1, &glName_);
  }
}

void Texture::Update(const Image& part, int x, int y) {
  if (uploadUnderWay_.IsValid()) TakeUpload();
  Image premultiplied = part;
  premultiplied.Premultiply();
  // The new part may cover blocks that were blank, so what was known of them no longer holds.
  blank_ = {};
  if (!glName_) {
    TakeSmallerLevels();  // Made of the pixels before the change; GL makes them anew.
    // Decodes a picture still held as file bytes, so that the part lands on top of it and is not
    // lost to a later decoding.
    PreparePixels();
    return pixels_.Paste(premultiplied, x, y);
  }
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.GetWidth(), part.GetHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                  premultiplied.Data());
  if (mipmapped_) glGenerateMipmap(GL_TEXTURE_2D);
}

std::vector<Image> Texture::SmallerLevels(const Image& pixels) {
  std::vector<Image> levels;
  // Each push may move the vector's elements, so `last` is pointed at the new back before it is
  // read again. A picture of one pixel gives no levels.
  for (const Image* last = &pixels; last->GetWidth() > 1 || last->GetHeight() > 1; last = &levels.back()) {
    levels.push_back(last->Halved());
  }
  return levels;
}

void Texture::PrepareSmallerLevels() {
  // Small pictures take less time to halve than a worker takes to start.
  constexpr int kPixelsWorthAWorker = 256 * 256;
  if (!mipmapped_ || glName_ || pixels_.IsEmpty() || !smaller_.empty() || smallerUnderWay_.valid()) return;
  if (pixels_.GetWidth() * pixels_.GetHeight() < kPixelsWorthAWorker) {
    smaller_ = SmallerLevels(pixels_);
    return;
  }
  // The worker reads pixels_ in place, without a copy. A picture of 256 by 256 comes here, one of
  // 255 by 256 is halved above.
  smallerUnderWay_ = std::async(std::launch::async, [&pixels = std::as_const(pixels_)] {
    GiveWayToFrames();
    return SmallerLevels(pixels);
  });
}

void Texture::UploadInBackground(TextureUploads& uploads) {
  if (glName_ || uploadUnderWay_.IsValid() || pixels_.IsEmpty()) return;
  // Waits for a worker still halving pixels_, which the next line moves away.
  std::vector<Image> smaller = TakeSmallerLevels();
  uploadUnderWay_ = uploads.Upload(std::exchange(pixels_, {}), std::move(smaller), mipmapped_);
}

void Texture::TakeUpload() {
  const UploadedTexture uploaded = uploadUnderWay_.Wait();
  glName_ = uploaded.glName;
  // The worker's answer replaces the wish, since Update goes by it when it has GL remake the
  // levels.
  mipmapped_ = uploaded.mipmapped;
}

std::vector<Image> Texture::TakeSmallerLevels() {
  if (smallerUnderWay_.valid()) smaller_ = smallerUnderWay_.get();
  return std::exchange(smaller_, {});
}

void Texture::SetRepeats(bool repeats) {
  repeats_ = repeats;
  // Leaves the GL call to Bind, so that this needs no context.
  wrapStale_ = true;
}

bool Texture::DrawsBlank(const Rect& uv, float texelsPerPixel) const {
  if (repeats_) return false;
  // Linear filtering reaches a pixel past the part. A smaller level, which a drawing at more than two texels a pixel
  // blends in, has pixels at most as wide as the texels a pixel, or twice that on a driver that rounds the level up;
  // its filtering reaches one of them past the one that holds the part's edge.
  const float reach = 1 + 6 * std::max(texelsPerPixel, 1.0f);
  const Rect texels{uv.x * pixelSize_.width, uv.y * pixelSize_.height, uv.width * pixelSize_.width,
                    uv.height * pixelSize_.height};
  return blank_.IsBlank(static_cast<int>(std::floor(texels.x - reach)), static_cast<int>(std::floor(texels.y - reach)),
                        static_cast<int>(std::ceil(texels.MaxX() + reach)),
                        static_cast<int>(std::ceil(texels.MaxY() + reach)));
}

unsigned Texture::Bind() {
  if (uploadUnderWay_.IsValid()) TakeUpload();
  if (!glName_) Upload();
  glBindTexture(GL_TEXTURE_2D, glName_);
  // GL keeps the wrap mode with the texture, so it is set on the first binding and after a change,
  // not each time.
  if (std::exchange(wrapStale_, false)) {
    const GLint wrap = repeats_ ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  }
  return glName_;
}

void Texture::PreparePixels() {
  if (!fileBytes_.empty()) {
    auto decoded = Image::Decode(std::exchange(fileBytes_, {}));
    if (!decoded) ReportProblem("corrupt picture: " + name_);
    pixels_ = std::move(decoded).value_or(Image());
    pixels_.Premultiply();
    blank_ = BlankBlocks(pixels_);
  }
  // Reached with no pixels by a texture made to be drawn into and by a file that failed to decode;
  // both get an image of the size given at construction.
  if (pixels_.IsEmpty()) pixels_ = Image(static_cast<int>(pixelSize_.width), static_cast<int>(pixelSize_.height));
}

void Texture::Upload() {
  PreparePixels();
  const std::vector<Image> smaller = TakeSmallerLevels();
  const Image pixels = std::exchange(pixels_, {});
  // Plain GLES2 cannot sample mipmaps of a texture whose sides are not powers of two. Without the
  // extension mipmaps are dropped for all sizes.
  mipmapped_ = mipmapped_ && HasGlExtension("GL_OES_texture_npot");
  glName_ = PutInGl(pixels, smaller, mipmapped_);
}

unsigned Texture::PutInGl(const Image& pixels, const std::vector<Image>& smaller, bool mipmapped) {
  unsigned glName = 0;
  glGenTextures(1, &glName);
  glBindTexture(GL_TEXTURE_2D, glName);
  const auto upload = [](int level, const Image& image) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, image.GetWidth(), image.GetHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.Data());
  };
  upload(0, pixels);
  if (mipmapped && smaller.empty()) glGenerateMipmap(GL_TEXTURE_2D);
  if (mipmapped) {
    // Level 0 is the full picture, so smaller[0] becomes level 1.
    for (std::size_t level = 0; level < smaller.size(); ++level) upload(static_cast<int>(level) + 1, smaller[level]);
  }
  // GL's default filter expects mipmaps, and a texture without them would count as incomplete and
  // sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return glName;
}

}  // namespace engine
