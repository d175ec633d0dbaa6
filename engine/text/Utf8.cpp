/*
 * Converts between UTF-8 and 32-bit codes. DecodeUtf8 takes one code at a time off the front
 * through DecodeFirst, and puts a replacement where that finds none. EncodedLength serves both
 * directions: it rejects overlong forms, tells the decoder how far to move and the encoder how
 * many bytes to write.
 */
#include "engine/text/Utf8.h"

#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCode = 0x10FFFF;
// The smallest code that needs 1, 2, 3 and 4 bytes.
constexpr char32_t kFirstCodeOfLength[] = {0, 0x80, 0x800, 0x10000};

bool IsSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

std::size_t EncodedLength(char32_t code) {
  std::size_t length = std::size(kFirstCodeOfLength);
  while (code < kFirstCodeOfLength[length - 1]) --length;
  return length;
}

std::optional<char32_t> DecodeFirst(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading one bits give the length: none for ASCII, three for 0xE2. A single one marks a
  // continuation byte, which cannot come first.
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return lead;
  if (length < 2 || length > 4 || length > text.size()) return std::nullopt;
  // Keeps the lead's payload bits: E2 82 AC starts with 2 and grows to 0x82, then 0x20AC.
  char32_t code = lead & (0x7Fu >> length);
  for (const unsigned char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (byte & 0x3Fu);
  }
  // C0 80 would give 0, which needs one byte and not two, so it is refused.
  if (code > kLastCode || IsSurrogate(code) || EncodedLength(code) != length) return std::nullopt;
  return code;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) {
    const auto code = DecodeFirst(text);
    codes += code.value_or(kReplacement);
    // A failure skips one byte only, so a good letter after a broken sequence is kept; a lone E2
    // 82 gives two replacements.
    text.remove_prefix(code ? EncodedLength(*code) : 1);
  }
  return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string bytes;
  for (const char32_t code : text) {
    std::size_t following = EncodedLength(code) - 1;
    bytes += static_cast<char>(kLeadMarks[following] | code >> (6 * following));
    while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
  }
  return bytes;
}

}  // namespace engine
