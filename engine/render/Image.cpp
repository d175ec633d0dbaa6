/*
 * Turns PNG and JPEG bytes into RGBA images and back, edits pixels in place, and notes which
 * blocks of a picture are blank. Decode goes by the content: bytes that pass PeekPngSize go to
 * libpng, and the rest must be a whole JPEG. Both routes check the sides against a limit before
 * they allocate pixels. JPEG decoding and both kinds of encoding work through SDL surfaces and
 * hold one lock meanwhile, while PNG decoding takes no lock. Save encodes in memory first and then
 * writes the file in one go.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include "engine/io/FileIo.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kLongestSide = 8192;
constexpr int kJpegQuality = 90;
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr std::string_view kJpegScan = "\xff\xda";
constexpr std::string_view kJpegEnd = "\xff\xd9";

// SDL's surfaces share one cache of pixel formats for the whole process, and freeing the last surface of a format frees
// the format: surfaces are made and freed under this lock. PNG files, which workers decode by the sheet, need none.
std::unique_lock<std::mutex> LockSurfaces() {
  static std::mutex surfaces;
  std::unique_lock lock(surfaces);
  static std::once_flag once;
  // Done under the lock and on the way to every surface, so the image library is set up before its
  // first use here.
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
  return lock;
}

std::uint32_t BigEndianAt(std::string_view bytes, std::size_t offset) {
  std::uint32_t value = 0;
  // The cast keeps a byte above 0x7f from being sign-extended over the bytes already read.
  for (const char byte : bytes.substr(offset, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

std::uint16_t BigEndian16At(std::string_view bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[offset]) << 8 |
                                    static_cast<std::uint8_t>(bytes[offset + 1]));
}

// The markers that open a frame header: 0xc0 to 0xcf, but for the Huffman and arithmetic tables and one reserved.
bool IsFrameMarker(std::uint8_t marker) {
  return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// A chunk is a length, a type, that many bytes, and a checksum of type and bytes.
bool HasSoundChunks(std::string_view chunks) {
  constexpr std::size_t kField = 4, kOverhead = 3 * kField;
  // The length is compared with what is left after the overhead, as adding to the length could
  // wrap round. A chunk of 13 data bytes takes 25: the checksum covers 17 of them, and the length
  // and the checksum take 4 each.
  while (chunks.size() >= kOverhead && BigEndianAt(chunks, 0) <= chunks.size() - kOverhead) {
    const std::string_view summed = chunks.substr(kField, kField + BigEndianAt(chunks, 0));
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(summed.data()), summed.size());
    if (checksum != BigEndianAt(chunks, kField + summed.size())) return false;
    // Bytes after the end chunk are not looked at. Chunks that run out before it make the file
    // unsound.
    if (summed.starts_with("IEND")) return true;
    chunks.remove_prefix(summed.size() + 2 * kField);
  }
  return false;
}

// The decoder would make up the rest of a cut file.
bool IsWholeJpeg(std::string_view bytes) {
  // The end marker is looked for from the last scan on, so that the one in an embedded thumbnail
  // does not pass for the picture's own. Without a scan the search starts past the end and fails.
  return bytes.starts_with(kJpegStart) && bytes.find(kJpegEnd, bytes.rfind(kJpegScan)) != std::string_view::npos;
}

// libpng's own reader keeps all its state in the one picture.
std::optional<Image> DecodePng(std::string_view bytes) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  if (std::max(png.width, png.height) > kLongestSide) {
    // Giving up between begin and finish leaves libpng's state to be freed by hand;
    // png_image_finish_read frees it itself, even when it fails.
    png_image_free(&png);
    return std::nullopt;
  }
  png.format = PNG_FORMAT_RGBA;
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  // A row stride of 0 means rows without gaps, which is how Image lays them out.
  if (!png_image_finish_read(&png, nullptr, image.Data(), 0, nullptr)) return std::nullopt;
  return image;
}

std::optional<Image> DecodeJpeg(std::string_view bytes) {
  // The decoder would take all the memory that the header asks for before the sides could be looked at.
  const auto size = Image::PeekJpegSize(bytes);
  if (!size || std::max(size->width, size->height) > kLongestSide) return std::nullopt;
  // The lock is declared before the surfaces and so outlives them: they are freed in reverse
  // order, while it is still held.
  const auto lock = LockSurfaces();
  // The final 1 has the loader close the stream, also when decoding fails.
  const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                        SDL_FreeSurface);
  if (!decoded || decoded->w > kLongestSide || decoded->h > kLongestSide) return std::nullopt;
  const Surface surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!surface) return std::nullopt;
  Image image(surface->w, surface->h);
  for (int y = 0; y < surface->h; ++y) {
    // A surface's rows may be padded, so its pitch can exceed the width times four; hence one copy
    // for each row.
    const char* row = static_cast<const char*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    std::memcpy(static_cast<void*>(&image.At(0, y)), row, surface->w * sizeof(Color));
  }
  return image;
}

std::optional<std::string> Encode(const Image& image, bool asJpeg) {
  constexpr std::size_t kRoomForHeaders = 4096;
  const auto lock = LockSurfaces();
  const int pitch = image.GetWidth() * static_cast<int>(sizeof(Color));
  // The surface borrows the image's pixels without copying or owning them, and the savers only
  // read them, which is why the const can be cast away.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.Data()), image.GetWidth(),
                                                           image.GetHeight(), 32, pitch, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface) return std::nullopt;
  // A memory stream cannot grow, so the room is set beforehand: twice the raw pixels plus the
  // headers. For 100 by 50 pixels that is 2 * 400 * 50 + 4096 = 44096 bytes. If it runs out,
  // saving fails.
  std::string bytes(2 * static_cast<std::size_t>(pitch) * image.GetHeight() + kRoomForHeaders, '\0');
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  const int status =
      asJpeg ? IMG_SaveJPG_RW(surface.get(), out, 0, kJpegQuality) : IMG_SavePNG_RW(surface.get(), out, 0);
  // The stream's position is the length written. The 0 passed to the savers keeps the stream open
  // until it has been read.
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  return status == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

}  // namespace

// Negative sides count as zero and give an empty image.
Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(Index(0, height_), fill) {}

std::optional<Image> Image::Decode(std::string_view bytes) {
  if (PeekPngSize(bytes)) return DecodePng(bytes);
  return IsWholeJpeg(bytes) ? DecodeJpeg(bytes) : std::nullopt;
}

std::optional<Size> Image::PeekPngSize(std::string_view bytes) {
  constexpr std::size_t kWidthOffset = 16, kHeightOffset = 20, kHeaderSize = 33;
  // The 8 bytes of the signature and the 25 of the header chunk make 33. The width comes after the
  // signature, the chunk's length and its type, at 8 + 4 + 4 = 16.
  if (!bytes.starts_with(kPngStart) || bytes.size() < kHeaderSize) return std::nullopt;
  if (!HasSoundChunks(bytes.substr(kPngStart.size()))) return std::nullopt;
  const Size size(BigEndianAt(bytes, kWidthOffset), BigEndianAt(bytes, kHeightOffset));
  if (size.IsEmpty() || std::max(size.width, size.height) > kLongestSide) return std::nullopt;
  return size;
}

std::optional<Size> Image::PeekJpegSize(std::string_view bytes) {
  // A segment is 0xff, its marker, and but for the markers that stand alone a length that counts itself and what
  // follows. A frame header gives the precision, the height, the width and the number of components.
  constexpr std::size_t kFrameLength = 8, kHeightOffset = 3, kWidthOffset = 5;
  if (!bytes.starts_with(kJpegStart)) return std::nullopt;
  std::size_t at = kJpegStart.size();
  while (at < bytes.size()) {
    if (static_cast<std::uint8_t>(bytes[at]) != 0xff) return std::nullopt;
    while (at < bytes.size() && static_cast<std::uint8_t>(bytes[at]) == 0xff) ++at;  // Fill bytes.
    if (at >= bytes.size()) return std::nullopt;
    const auto marker = static_cast<std::uint8_t>(bytes[at++]);
    // These markers stand alone; reading a length after them would swallow the next segment.
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;
    // The image's end, a scan or another image's start before any frame header.
    if (marker == 0xd8 || marker == 0xd9 || marker == 0xda || marker == 0x00) return std::nullopt;
    if (bytes.size() - at < 2) return std::nullopt;
    const std::size_t length = BigEndian16At(bytes, at);
    // A length below 2 could not even count itself, and with 0 the walk would stay where it is.
    if (length < 2 || length > bytes.size() - at) return std::nullopt;
    if (IsFrameMarker(marker)) {
      // Eight bytes reach from the length to the number of components, so the reads of both sides
      // below stay inside the segment.
      if (length < kFrameLength) return std::nullopt;
      const Size size(BigEndian16At(bytes, at + kWidthOffset), BigEndian16At(bytes, at + kHeightOffset));
      if (size.IsEmpty()) return std::nullopt;
      return size;
    }
    // The length counts its own two bytes and `at` still points at them, so this lands on the next
    // segment's 0xff.
    at += length;
  }
  return std::nullopt;
}

bool Image::Save(const std::string& path) const {
  if (IsEmpty()) return false;
  // The ending decides the format and is matched in lower case; any other ending gives a PNG.
  const auto bytes = Encode(*this, path.ends_with(".jpg") || path.ends_with(".jpeg"));
  return bytes && WriteFileAtomically(path, *bytes);
}

void Image::Paste(const Image& part, int x, int y) {
  if (part.IsEmpty()) return;
  // Nothing is clipped: the caller must keep the whole part inside this image.
  for (int row = 0; row < part.height_; ++row)
    std::copy_n(&part.pixels_[part.Index(0, row)], part.width_, &At(x, y + row));
}

void Image::FlipVertically() {
  if (IsEmpty()) return;
  // The middle row of an odd height stays: of five rows, 0 swaps with 4 and 1 with 3.
  for (int y = 0; y < height_ / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + width_, &At(0, height_ - 1 - y));
}

Image Image::Halved() const {
  Image half(std::max(1, width_ / 2), std::max(1, height_ / 2));
  if (IsEmpty()) return half;
  for (int y = 0; y < half.height_; ++y) {
    // Indices are held to the last row and column for sides of one pixel, which are read twice. A
    // side of 5 halves to 2, and its last row or column is left out.
    const int top = std::min(2 * y, height_ - 1), bottom = std::min(2 * y + 1, height_ - 1);
    for (int x = 0; x < half.width_; ++x) {
      const int left = std::min(2 * x, width_ - 1), right = std::min(2 * x + 1, width_ - 1);
      const Color a = At(left, top), b = At(right, top), c = At(left, bottom), d = At(right, bottom);
      // Adding 2 rounds to the nearest: 10, 10, 11 and 11 give 44 / 4 = 11.
      const auto mean = [](int p, int q, int r, int s) { return static_cast<std::uint8_t>((p + q + r + s + 2) / 4); };
      half.At(x, y) = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b),
                       mean(a.a, b.a, c.a, d.a)};
    }
  }
  return half;
}

void Image::Premultiply() {
  for (Color& pixel : pixels_) {
    // Full alpha would leave the colour as it is, so opaque pixels are passed over.
    if (pixel.a != kOpaque) pixel = pixel.Premultiplied();
  }
}

void Image::Unpremultiply() {
  for (Color& pixel : pixels_) {
    if (pixel.a == kOpaque || pixel.a == 0) continue;
    // Half the alpha is added to round to the nearest: a channel of 64 at alpha 128 gives (16320 +
    // 64) / 128 = 128. Alpha zero is skipped above, as it would divide by zero and has no colour
    // to bring back.
    const auto restore = [&](int channel) { return (channel * kOpaque + pixel.a / 2) / pixel.a; };
    pixel = {restore(pixel.r), restore(pixel.g), restore(pixel.b), pixel.a};
  }
}

BlankBlocks::BlankBlocks(const Image& pixels)
    : columns_((pixels.GetWidth() + kSide - 1) / kSide),
      rows_((pixels.GetHeight() + kSide - 1) / kSide),
      blank_(static_cast<std::size_t>(columns_) * rows_, 1) {
  static_assert(sizeof(Color) == sizeof(std::uint32_t));
  const int width = pixels.GetWidth();
  // All blocks start as blank and are only ever cleared. Rounding up gave a partial last row or
  // column a block of its own, so the inner loop stops at the picture's width.
  for (int y = 0; y < pixels.GetHeight(); ++y) {
    const Color* row = pixels.Data() + static_cast<std::size_t>(y) * width;
    std::uint8_t* blocks = &blank_[static_cast<std::size_t>(y / kSide) * columns_];
    for (int column = 0; column < columns_; ++column) {
      std::uint32_t any = 0;
      for (int x = column * kSide; x < std::min(width, (column + 1) * kSide); ++x) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &row[x], sizeof bits);
        // All four channels count, so a pixel with colour but no alpha keeps its block from being
        // blank.
        any |= bits;
      }
      if (any) blocks[column] = 0;
    }
  }
}

bool BlankBlocks::IsBlank(int left, int top, int right, int bottom) const {
  // Without blocks there is nothing to look up, and the clamp below would get an upper limit of
  // -1.
  if (blank_.empty()) return false;
  // Past the edges, the edge pixels are sampled.
  const auto block = [](int pixel, int blocks) { return std::clamp(pixel, 0, blocks * kSide - 1) / kSide; };
  const int firstColumn = block(left, columns_);
  // The right and bottom edges are exclusive, hence the pixel before them.
  const int lastColumn = block(right - 1, columns_);
  const int firstRow = block(top, rows_);
  const int lastRow = block(bottom - 1, rows_);
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      // A block counts as a whole, so false may come from a pixel just outside the area, while
      // true means that no pixel in it has any bit set.
      if (!blank_[static_cast<std::size_t>(row) * columns_ + column]) return false;
    }
  }
  return true;
}

}  // namespace engine
