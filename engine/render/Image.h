#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// Pixels in memory, top row first. Any thread may use one.
class Image {
 public:
  Image() = default;
  Image(int width, int height, Color fill = color::kClear);

  // From the bytes of a PNG or JPEG file; nothing when they are cut or corrupt.
  static std::optional<Image> Decode(std::string_view bytes);
  // The size in pixels of a PNG file whose checksums hold, without decoding it.
  static std::optional<Size> PeekPngSize(std::string_view bytes);
  // The size in pixels that a JPEG file's frame header gives, without decoding it; nothing when no frame header comes
  // whole before the first scan.
  static std::optional<Size> PeekJpegSize(std::string_view bytes);
  // JPEG when the path ends in ".jpg" or ".jpeg", otherwise PNG. Returns whether the file was written.
  bool Save(const std::string& path) const;

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  bool IsEmpty() const { return pixels_.empty(); }
  Color& At(int x, int y) { return pixels_[Index(x, y)]; }
  Color At(int x, int y) const { return pixels_[Index(x, y)]; }
  Color* Data() { return pixels_.data(); }
  const Color* Data() const { return pixels_.data(); }

  // `part` must fit with its top left corner at (x, y).
  void Paste(const Image& part, int x, int y);
  void FlipVertically();
  // Half as wide and half as high, at least one pixel each way; each pixel the mean of the two by two it covers; the
  // last row or column of an odd size is left out.
  Image Halved() const;
  void Premultiply();
  void Unpremultiply();

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

// Where a picture is blank: for each square block of its pixels, whether every pixel there is (0, 0, 0, 0). Found in
// one pass, so that a drawing of a blank part can be left out.
class BlankBlocks {
 public:
  static constexpr int kSide = 16;

  // Knows of no blank block.
  BlankBlocks() = default;
  explicit BlankBlocks(const Image& pixels);

  // Whether every pixel from (left, top) up to (right, bottom), cut to the picture, is blank.
  bool IsBlank(int left, int top, int right, int bottom) const;

 private:
  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::uint8_t> blank_;
};

}  // namespace engine
