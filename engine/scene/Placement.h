#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

// An optional that can be written as its value's braces: `.at = {10, 20}`.
template <class T>
struct Given : std::optional<T> {
  constexpr Given() = default;
  constexpr Given(const T& value) : std::optional<T>(value) {}
  constexpr Given(Number auto first, Number auto second, Number auto... rest)
      : std::optional<T>(T(first, second, rest...)) {}
};

// How to set a node up while adding it, in this order of fields. What is left out stays as the node has it.
//
//   Add<Sprite>({.at = {40, 20}, .z = 2, .anchor = anchor::kLeft, .name = "Coin"}, "coin.png");
struct Placement {
  Given<Vec2> at{};
  std::optional<int> z{};
  Given<Vec2> anchor{};
  std::string_view name{};
  std::optional<int> tag{};
  Given<Size> size{};
  std::optional<float> scale{};
  std::optional<float> rotation{};
  Given<Color> color{};
  std::optional<int> opacity{};
  std::optional<bool> visible{};
};

}  // namespace engine
