#pragma once

#include <gtest/gtest.h>

#include "net/messages/Common.h"

namespace test {

// Values that differ by `n` and fill their whole width, so that a field of the wrong width shows.
constexpr std::uint8_t B(int n) { return static_cast<std::uint8_t>(0x40 + n); }
constexpr std::uint16_t W(int n) { return static_cast<std::uint16_t>(0x5100 + n); }
constexpr std::uint32_t D(int n) { return 0x61626300u + static_cast<std::uint32_t>(n); }
constexpr std::uint64_t Q(int n) { return 0x7172737475767700u + static_cast<std::uint64_t>(n); }

// A little-endian number, as wide as its type, or a text at an offset of a record.
struct At {
  template <std::integral T>
  At(std::size_t where, T number) : offset(where) {
    for (std::size_t i = 0; i < sizeof number; ++i)
      bytes.push_back(static_cast<std::uint8_t>(std::uint64_t(number) >> 8 * i));
  }
  At(std::size_t where, std::string_view text) : offset(where), bytes(text.begin(), text.end()) {}

  std::size_t offset;
  wire::Bytes bytes;
};

// `size` zeros with these fields in them.
wire::Bytes Body(std::size_t size, std::initializer_list<At> fields);

// Reads a body and writes the message again; nothing when the body is truncated, no bytes when it is unusable.
using Rewrite = std::optional<wire::Bytes> (*)(wire::ByteView body);
void CheckRecord(std::uint32_t id, const wire::Bytes& body, const wire::Bytes& written, Rewrite rewrite);

// The message is written as this id and body and reads back from them; every shorter body is truncated; and no
// count in it, however large, does harm.
template <class Message>
void Pin(std::uint32_t id, const Message& message, std::size_t size, std::initializer_list<At> fields = {}) {
  CheckRecord(id, Body(size, fields), MPMSG::Encode(message), [](wire::ByteView body) -> std::optional<wire::Bytes> {
    const auto decoded = MPMSG::DecodeBody<Message>(body);
    if (decoded.truncated) return std::nullopt;
    return decoded.record ? MPMSG::Encode(*decoded.record) : wire::Bytes{};
  });
}

}  // namespace test
