#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

// Little-endian, byte-packed records. A record lists its fields once, and its size, reader and writer follow:
//
//   struct SeatClock {
//     std::uint8_t seat = 0;
//     std::uint32_t secondsLeft = 0;
//
//     static constexpr void Fields(auto& io, auto& self) { io(self.seat, wire::Pad<3>, self.secondsLeft); }
//   };
//   static_assert(wire::SizeOf<SeatClock> == 8);
//
// A field is a number, an enum, a bool (one byte), another record, an array of fields, or padding.
namespace wire {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

// Bytes that are written as zeros and skipped when read.
template <std::size_t N>
struct Padding {
  static constexpr std::size_t kSize = N;
};
template <std::size_t N>
inline constexpr Padding<N> Pad;

namespace detail {

template <class T>
inline constexpr bool kIsPadding = false;
template <std::size_t N>
inline constexpr bool kIsPadding<Padding<N>> = true;

template <class T>
inline constexpr bool kIsArray = std::is_array_v<T>;
template <class T, std::size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;

// Takes fields apart and hands each number and padding to `Visitor`.
template <class Visitor>
struct Walker {
  Visitor visitor;

  constexpr void operator()(auto&&... fields) { (Walk(fields), ...); }

  template <class Field>
  constexpr void Walk(Field& field) {
    using T = std::remove_const_t<Field>;
    if constexpr (kIsPadding<T>) {
      visitor.Skip(T::kSize);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      visitor.Number(field);
    } else if constexpr (kIsArray<T>) {
      for (auto& element : field) Walk(element);
    } else {
      T::Fields(*this, field);
    }
  }
};

struct Counter {
  std::size_t size = 0;

  constexpr void Skip(std::size_t count) { size += count; }
  constexpr void Number(const auto& number) { size += sizeof number; }
};

struct Loader {
  const std::uint8_t* at;

  void Skip(std::size_t count) { at += count; }
  void Number(bool& flag) { flag = *at++ != 0; }
  void Number(auto& number) {
    std::memcpy(&number, at, sizeof number);
    at += sizeof number;
  }
};

// Fills bytes that are zero already.
struct Storer {
  std::uint8_t* at;

  void Skip(std::size_t count) { at += count; }
  void Number(const auto& number) {
    std::memcpy(at, &number, sizeof number);
    at += sizeof number;
  }
};

template <class T>
constexpr std::size_t Measure() {
  Walker<Counter> walker{};
  T record{};
  walker(record);
  return walker.visitor.size;
}

}  // namespace detail

template <class T>
inline constexpr std::size_t SizeOf = detail::Measure<T>();

// The record at the start of `bytes`, or nothing when they are too few. Further bytes are ignored.
template <class T>
std::optional<T> Read(ByteView bytes) {
  if (bytes.size() < SizeOf<T>) return std::nullopt;
  T record{};
  detail::Walker<detail::Loader>{{bytes.data()}}(record);
  return record;
}

template <class... T>
void Append(Bytes& bytes, const T&... records) {
  const std::size_t start = bytes.size();
  bytes.resize(start + (SizeOf<T> + ...));
  detail::Walker<detail::Storer>{{bytes.data() + start}}(records...);
}

inline void AppendBytes(Bytes& bytes, ByteView more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

template <class... T>
Bytes Write(const T&... records) {
  Bytes bytes;
  Append(bytes, records...);
  return bytes;
}

// Reads records and runs of bytes one after another. A read that fails consumes nothing.
class Reader {
 public:
  explicit Reader(ByteView bytes) : rest_(bytes) {}

  template <class T>
  std::optional<T> Read() {
    auto record = wire::Read<T>(rest_);
    if (record) rest_ = rest_.subspan(SizeOf<T>);
    return record;
  }

  // The count is 64 bits wide, so that a product of two lengths from the wire cannot wrap on its way here.
  std::optional<ByteView> Take(std::uint64_t count) {
    if (count > rest_.size()) return std::nullopt;
    const ByteView taken = rest_.first(static_cast<std::size_t>(count));
    rest_ = rest_.subspan(taken.size());
    return taken;
  }

  ByteView Rest() const { return rest_; }

 private:
  ByteView rest_;
};

}  // namespace wire
