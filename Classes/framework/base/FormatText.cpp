#include "framework/base/FormatText.h"

#include <fmt/printf.h>

#include <algorithm>
#include <optional>

namespace {

constexpr std::string_view kDigits = "0123456789";
// Keeps a width or precision from asking for gigabytes.
constexpr std::size_t kMaxDigits = 2;

struct Place {
  // From the per cent sign to the precision.
  std::string_view layout;
  char conversion = '\0';
  std::size_t length = 0;
};

std::size_t Skip(std::string_view text, std::size_t from, std::string_view characters, std::size_t most) {
  return std::min({text.find_first_not_of(characters, from), from + most, text.size()});
}

// `text` begins with a per cent sign.
Place ReadPlace(std::string_view text) {
  std::size_t end = Skip(text, Skip(text, 1, "-+0", 3), kDigits, kMaxDigits);
  if (text.substr(end).starts_with('.')) end = Skip(text, end + 1, kDigits, kMaxDigits);
  const std::size_t letter = Skip(text, end, "lhz", 2);
  return {text.substr(0, end), letter < text.size() ? text[letter] : '\0', letter + 1};
}

template <class T>
std::optional<std::string> Fill(const Place& place, T value) {
  const std::string layout(place.layout);
  if constexpr (std::is_same_v<T, std::string_view>) {
    if (place.conversion == 's' && layout.find('+') == std::string::npos) return fmt::sprintf(layout + 's', value);
  } else if (place.conversion == 'f') {
    return fmt::sprintf(layout + 'f', static_cast<double>(value));
  } else if constexpr (std::is_integral_v<T>) {
    const bool suits = place.conversion == 'd' || place.conversion == 'i' || place.conversion == 'u';
    if (suits) return fmt::sprintf(layout + (std::is_signed_v<T> ? "lld" : "llu"), value);
  }
  return std::nullopt;
}

std::optional<std::string> Fill(const Place& place, const TextArgument& argument) try {
  return std::visit([&](auto value) { return Fill(place, value); }, argument.value);
} catch (const fmt::format_error&) {
  return std::nullopt;
}

}  // namespace

std::string FillText(std::string_view pattern, std::initializer_list<TextArgument> arguments) {
  std::string result;
  const TextArgument* next = arguments.begin();
  while (!pattern.empty()) {
    const bool mayFill = pattern[0] == '%' && next != arguments.end();
    const Place place = mayFill ? ReadPlace(pattern) : Place{};
    if (const std::optional<std::string> filled = mayFill ? Fill(place, *next) : std::nullopt) {
      result += *filled;
      pattern.remove_prefix(place.length);
      ++next;
    } else {
      result += pattern[0];
      pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
    }
  }
  return result;
}
