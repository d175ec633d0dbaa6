#include "tests/support/Pictures.h"

#include <utility>

namespace test {

std::string WithJpegSides(std::string jpeg, int width, int height) {
  // The engine writes its tables and its frame header before any data, and no table holds the frame's marker.
  constexpr std::size_t kHeight = 5, kWidth = 7;
  const std::size_t frame = jpeg.find("\xff\xc0");
  if (frame == std::string::npos || jpeg.size() < frame + kWidth + 2) return jpeg;
  for (const auto& [offset, side] : {std::pair(kHeight, height), std::pair(kWidth, width)}) {
    jpeg[frame + offset] = static_cast<char>(side >> 8);
    jpeg[frame + offset + 1] = static_cast<char>(side & 0xff);
  }
  return jpeg;
}

}  // namespace test
