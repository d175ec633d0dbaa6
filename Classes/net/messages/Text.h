#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace MPMSG {

// The longest start of GBK text that has at most `limit` bytes and no half character.
constexpr std::string_view FitGbk(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = 0;
  for (std::size_t next = 0; next <= limit; next += static_cast<unsigned char>(text[next]) > 0x80 ? 2 : 1) end = next;
  return text.substr(0, end);
}

// A zero-padded GBK text field of N bytes. One from the wire may fill all N; what is assigned is cut to leave a NUL.
template <std::size_t N>
struct Text {
  std::array<char, N> chars{};

  constexpr Text() = default;
  constexpr Text(std::string_view text) { std::ranges::copy(FitGbk(text, N - 1), chars.begin()); }
  constexpr Text(const char* text) : Text(std::string_view(text)) {}
  Text(const std::string& text) : Text(std::string_view(text)) {}

  // Unlike assignment this may fill all N bytes, as the servers accept: a search of N bytes goes whole.
  static constexpr Text Whole(std::string_view text) {
    Text whole;
    std::ranges::copy(FitGbk(text, N), whole.chars.begin());
    return whole;
  }

  constexpr std::string_view View() const { return {chars.begin(), std::ranges::find(chars, '\0')}; }
  std::string Str() const { return std::string(View()); }
  constexpr bool Empty() const { return chars[0] == '\0'; }

  static constexpr void Fields(auto& io, auto& self) { io(self.chars); }
};

}  // namespace MPMSG
