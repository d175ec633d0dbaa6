/*
 * Holds a color as four bytes and does its arithmetic in integers. Constructors take numbers of
 * any arithmetic type and pass them through Channel, so results out of range are clamped and do
 * not wrap.
 */
#pragma once

#include <cstdint>
#include <iosfwd>

#include "engine/core/Geometry.h"

namespace engine {

inline constexpr int kOpaque = 255;

// Channels from 0 to 255. Alpha is not multiplied in unless a contract says so.
struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = kOpaque;

  // Clamps to the range of a channel.
  static constexpr std::uint8_t Channel(Number auto value) {
    // Fractions are cut off, not rounded: 127.9 gives 127, 300 gives 255 and -4 gives 0.
    return static_cast<std::uint8_t>(value > 0 ? (static_cast<int>(value) < 255 ? static_cast<int>(value) : 255) : 0);
  }
  // Multiplies channels as fractions of 255, rounded to the nearest. 255 leaves the other factor
  // as it is, and 128 by 128 gives 16511 / 255 = 64.
  static constexpr int Product(int x, int y) { return (x * y + 127) / 255; }

  constexpr Color() = default;
  constexpr Color(Number auto red, Number auto green, Number auto blue) : Color(red, green, blue, kOpaque) {}
  constexpr Color(Number auto red, Number auto green, Number auto blue, Number auto alpha)
      : r(Channel(red)), g(Channel(green)), b(Channel(blue)), a(Channel(alpha)) {}
  // Reads 0xRRGGBB: 0xff8000 becomes 255, 128, 0, opaque.
  static constexpr Color FromRgb(std::uint32_t rgb) { return {rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff}; }
  constexpr bool operator==(const Color&) const = default;

  constexpr Color WithAlpha(Number auto alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const {
    return {Product(r, o.r), Product(g, o.g), Product(b, o.b), Product(a, o.a)};
  }
  constexpr Color Premultiplied() const { return {Product(r, a), Product(g, a), Product(b, a), a}; }
};

namespace color {
inline constexpr Color kWhite{255, 255, 255}, kBlack{0, 0, 0}, kGrey{166, 166, 166}, kClear{0, 0, 0, 0};
inline constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0}, kOrange{255, 127, 0};
}  // namespace color

std::ostream& operator<<(std::ostream& out, Color color);

}  // namespace engine
