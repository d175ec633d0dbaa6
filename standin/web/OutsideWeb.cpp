/*
 * Answers, by path alone, for pages and pictures that lie on other servers. ServeOutsideWeb tries
 * a fixed table of pages, then the shape of a picture's path, and gives nothing when neither fits,
 * so that its caller can go on looking. A portrait is computed from the id and stored nowhere, and
 * the same id gives the same picture.
 */
#include "standin/web/OutsideWeb.h"

#include <fmt/format.h>
#include <png.h>

#include <array>
#include <cmath>
#include <vector>

#include "framework/base/Md5.h"

namespace standin {
namespace {

constexpr int kPictureSide = 200;
constexpr std::string_view kPictureSuffix = "/picture";
constexpr std::pair<std::string_view, std::string_view> kPageTitles[] = {
    {"/pages/social", "Community"}, {"/pages/rating", "Rate Pelmora"}, {"/pages/feedback", "Feedback"}};

using Colour = std::array<std::uint8_t, 3>;

// A colour of its own for every id, and dark enough to carry white.
Colour ColourOf(std::string_view socialId) {
  const std::string digest = Md5Hex(socialId);
  // Two hex digits make a byte, which is halved and raised by 40: "00" gives 40 and "ff" gives 40
  // + 127 = 167.
  const auto channel = [&](int index) {
    return std::uint8_t(40 + std::stoi(digest.substr(2 * index, 2), nullptr, 16) / 2);
  };
  return {channel(0), channel(1), channel(2)};
}

// How much of a pixel the head and shoulders cover, 0 to 1.
float FigureCover(int x, int y) {
  // Pixels from the point to the rim, positive inside. The head has its centre at (100, 76) and
  // radius 38. The clamp softens the edge: 37.5 pixels from that centre the cover is 0.5.
  const auto disc = [&](float centreY, float radius) {
    return radius * kPictureSide - std::hypot(x - 0.5f * kPictureSide, y - centreY * kPictureSide);
  };
  return std::clamp(std::max(disc(0.38f, 0.19f), disc(1.02f, 0.41f)), 0.0f, 1.0f);
}

std::string EncodePng(const std::vector<std::uint8_t>& rgb) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = image.height = kPictureSide;
  image.format = PNG_FORMAT_RGB;
  // An upper bound; the write puts the real size in its place. A failed write leaves the text
  // empty.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  bytes.resize(png_image_write_to_memory(&image, bytes.data(), &size, false, rgb.data(), 0, nullptr) ? size : 0);
  return bytes;
}

WebReply Portrait(std::string_view socialId) {
  const Colour ground = ColourOf(socialId);
  std::vector<std::uint8_t> rgb;
  for (int pixel = 0; pixel < kPictureSide * kPictureSide; ++pixel) {
    const float cover = FigureCover(pixel % kPictureSide, pixel / kPictureSide);
    for (const float channel : ground) rgb.push_back(static_cast<std::uint8_t>(std::lerp(channel, 255.0f, cover)));
  }
  return EncodePng(rgb);
}

WebReply Page(std::string_view title) {
  WebReply page = fmt::format(
      "<!doctype html><title>{0}</title><h1>{0}</h1><p>The game is running against its local stand-in servers. "
      "A deployment names the real page in its settings.</p>",
      title);
  page.contentType = "text/html; charset=utf-8";
  return page;
}

}  // namespace

std::optional<WebReply> ServeOutsideWeb(std::string_view path) {
  for (const auto& [page, title] : kPageTitles) {
    if (path == page) return Page(title);
  }
  // "/SOCIAL-ID/picture"
  const std::size_t idEnd = path.find('/', 1);
  // Without a second slash, substr would throw on npos, so that is tested first. "/42/picture" has
  // idEnd 3 and the id "42".
  if (idEnd == path.npos || path.substr(idEnd) != kPictureSuffix) return std::nullopt;
  return Portrait(path.substr(1, idEnd - 1));
}

}  // namespace standin
