#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

// One value for a place in a text.
struct TextArgument {
  TextArgument(std::signed_integral auto number) : value(static_cast<std::int64_t>(number)) {}
  TextArgument(std::unsigned_integral auto number) : value(static_cast<std::uint64_t>(number)) {}
  TextArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
  TextArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

  std::variant<std::int64_t, std::uint64_t, double, std::string_view> value;
};

std::string FillText(std::string_view pattern, std::initializer_list<TextArgument> arguments);

// Fills a text that came from outside the program, such as the dictionary's "You won %lld coins!". A patch can replace
// such texts, so they must never reach printf.
//
// The arguments go, in order, into the places that suit them: %d, %i and %u take an integer (of any size, whatever the
// length letters say), %f any number and %s a text, each with printf's flags, width and precision. "%%" is a per cent
// sign. Everything else, and a place with no suitable argument, is shown as it stands.
std::string FormatText(std::string_view pattern, const auto&... arguments) {
  return FillText(pattern, {TextArgument(arguments)...});
}
