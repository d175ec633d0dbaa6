/*
 * Encodes byte by byte, and decodes by taking either one escape or one character off the front of
 * the text until none is left.
 */
#include "framework/base/Url.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

namespace url {
namespace {

constexpr std::size_t kEscapeLength = 3;

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

std::optional<char> LeadingEscape(std::string_view text) {
  if (text.size() < kEscapeLength || text[0] != '%') return std::nullopt;
  unsigned char byte = 0;
  const char* end = text.data() + kEscapeLength;
  // Parsing stops at the first character that is no hexadecimal digit, so "%4G" ends early and is
  // refused.
  if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
  return static_cast<char>(byte);
}

}  // namespace

std::string Encode(std::string_view text) {
  std::string result;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      result += c;
    } else {
      // The cast keeps bytes above 0x7F from being formatted as negative numbers.
      result += c == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return result;
}

std::string Decode(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const std::optional<char> escaped = LeadingEscape(text);
    // Decoded bytes are not looked at again, so "%2B" gives a plus and not a space.
    result += escaped.value_or(text[0] == '+' ? ' ' : text[0]);
    text.remove_prefix(escaped ? kEscapeLength : 1);
  }
  return result;
}

}  // namespace url
