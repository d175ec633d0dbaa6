#pragma once

#include <future>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/TextureUploads.h"

namespace engine {

inline constexpr float kPicturePixelsPerPoint = 2;

// A picture for drawing, filtered linearly. It reaches GL only when first drawn, so making one needs no context.
// Texture coordinates run from (0, 0) at the top left to (1, 1).
class Texture : public Object {
 public:
  explicit Texture(Image image, float pixelsPerPoint = kPicturePixelsPerPoint);
  struct Premultiplied {};
  // Of pixels whose colours are already multiplied by their alpha.
  Texture(Image image, Premultiplied);
  // Of premultiplied pixels with the smaller levels made of them ahead, as SmallerLevels gives them, and their blank
  // blocks.
  Texture(Image image, Premultiplied, std::vector<Image> smaller, BlankBlocks blank);
  // Of a picture that TextureUploads is putting in GL, blank where `blank` says.
  Texture(Size pixelSize, PendingUpload upload, BlankBlocks blank);
  // Keeps the bytes of a picture file and decodes them when first drawn.
  Texture(std::string fileBytes, Size pixelSize);
  // Blank, to be drawn into.
  Texture(Size pixelSize, float pixelsPerPoint);
  ~Texture() override;

  // In points.
  Size GetSize() const { return pixelSize_ / pixelsPerPoint_; }
  Size GetPixelSize() const { return pixelSize_; }
  float GetPixelsPerPoint() const { return pixelsPerPoint_; }
  // The name it was loaded by, if any.
  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Replaces the pixels that `part` covers with its top left corner at (x, y).
  void Update(const Image& part, int x, int y);
  // Whether coordinates beyond the edges start over, as a scrolled texture needs.
  void SetRepeats(bool repeats);
  // Keeps the picture smooth when drawn far smaller than it is. Set it before the first drawing.
  void SetMipmapped(bool mipmapped) { mipmapped_ = mipmapped; }
  // Starts making the smaller levels of a mipmapped picture on a worker, so that its first drawing uploads them
  // instead of having GL make them, which software GL does slowly. Nothing unless its pixels are here.
  void PrepareSmallerLevels();
  // Hands the pixels to `uploads`, so that GL has them before the first drawing. Nothing unless they are here.
  void UploadInBackground(TextureUploads& uploads);
  // Each half the size of the one before, down to one pixel.
  static std::vector<Image> SmallerLevels(const Image& pixels);
  // Into a new GL texture, which stays bound. Without `smaller`, GL makes the levels of a mipmapped picture.
  static unsigned PutInGl(const Image& pixels, const std::vector<Image>& smaller, bool mipmapped);

  // Whether drawing the part `uv` of it (0 to 1 from the top left), at `texelsPerPixel` of its pixels to one of the
  // target's, samples blank pixels alone. False wherever its pixels are not known, as in one drawn into.
  bool DrawsBlank(const Rect& uv, float texelsPerPixel) const;

  // Binds it to the current GL texture unit and returns its GL name. The pixels there have alpha multiplied in.
  unsigned Bind();

 private:
  void PreparePixels();
  std::vector<Image> TakeSmallerLevels();
  void Upload();
  // Waits for the worker that was uploading it.
  void TakeUpload();

  std::string name_;
  std::string fileBytes_;
  Image pixels_;  // Premultiplied; dropped once uploaded.
  std::vector<Image> smaller_;
  BlankBlocks blank_;
  std::future<std::vector<Image>> smallerUnderWay_;  // Reads pixels_, so it is declared after them.
  PendingUpload uploadUnderWay_;
  Size pixelSize_;
  float pixelsPerPoint_ = kPicturePixelsPerPoint;
  unsigned glName_ = 0;
  bool repeats_ = false;
  bool wrapStale_ = true;
  bool mipmapped_ = false;
};

}  // namespace engine
