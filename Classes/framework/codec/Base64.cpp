/*
 * Converts between groups of three bytes and groups of four characters. The two C-style functions
 * walk over the groups and write into the caller's buffer, and the codec functions size a string
 * for them and call them. A short last group is handled by the group helpers on both sides.
 */
#include "framework/codec/Base64.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupCharacters = 4;
constexpr int kInvalidText = 1;

void EncodeGroup(const std::uint8_t* bytes, std::size_t count, char* output) {
  std::uint32_t bits = 0;
  // Absent bytes count as zero bits, so the group has 24 bits at all times.
  for (std::size_t i = 0; i < kGroupBytes; ++i) bits = bits << 8 | (i < count ? bytes[i] : 0U);
  for (std::size_t i = 0; i < kGroupCharacters; ++i) {
    // A group of `count` bytes needs `count` + 1 characters. The single byte 0x4D gives the values
    // 19 and 16, then two pads: "TQ==".
    output[i] = i <= count ? kAlphabet[bits >> (18 - 6 * i) & 0x3F] : kPadding;
  }
}

// `group` is two to four characters without their padding, and yields one byte fewer.
bool DecodeGroup(std::string_view group, std::uint8_t* output) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < kGroupCharacters; ++i) {
    // Places past the end of a short group count as zero. "TQ" yields 19, 16, 0, 0, whose top
    // eight bits are 0x4D again.
    const std::size_t value = i < group.size() ? kAlphabet.find(group[i]) : 0;
    if (value == std::string_view::npos) return false;
    bits = bits << 6 | static_cast<std::uint32_t>(value);
  }
  for (std::size_t i = 0; i + 1 < group.size(); ++i) output[i] = static_cast<std::uint8_t>(bits >> (16 - 8 * i));
  return true;
}

std::string_view WithoutPadding(std::string_view text) {
  // At most two pads go. A third one stays in the text and fails later, as "=" is not in the
  // alphabet.
  for (int i = 0; i < 2 && text.ends_with(kPadding); ++i) text.remove_suffix(1);
  return text;
}

}  // namespace

int base64encode(char* output, std::size_t* outputLength, const void* input, std::size_t inputLength) {
  const auto* bytes = static_cast<const std::uint8_t*>(input);
  std::size_t written = 0;
  for (std::size_t read = 0; read < inputLength; read += kGroupBytes, written += kGroupCharacters) {
    EncodeGroup(bytes + read, std::min(kGroupBytes, inputLength - read), output + written);
  }
  output[written] = '\0';
  *outputLength = written;
  return 0;
}

int base64decode(void* output, std::size_t* outputLength, const char* input, std::size_t inputLength) {
  // With whole groups of four and at most two pads removed, the last group has at least the two
  // characters that DecodeGroup needs.
  if (inputLength % kGroupCharacters != 0) return kInvalidText;
  const std::string_view text = WithoutPadding({input, inputLength});
  std::size_t written = 0;
  for (std::size_t read = 0; read < text.size(); read += kGroupCharacters) {
    const std::string_view group = text.substr(read, kGroupCharacters);
    // On failure the earlier groups are already in `output`, while `*outputLength` keeps its old
    // value.
    if (!DecodeGroup(group, static_cast<std::uint8_t*>(output) + written)) return kInvalidText;
    written += group.size() - 1;
  }
  *outputLength = written;
  return 0;
}

namespace codec {

std::string EncodeBase64(std::string_view bytes) {
  std::size_t length = (bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupCharacters;
  std::string text(length, '\0');
  // The closing NUL lands on the string's own terminator, so `text` needs no extra room.
  base64encode(text.data(), &length, bytes.data(), bytes.size());
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  // An upper bound: "TQ==" reserves three bytes, and the resize below cuts them to the one
  // written.
  std::size_t length = text.size() / kGroupCharacters * kGroupBytes;
  std::string bytes(length, '\0');
  if (base64decode(bytes.data(), &length, text.data(), text.size()) != 0) return std::nullopt;
  bytes.resize(length);
  return bytes;
}

}  // namespace codec
