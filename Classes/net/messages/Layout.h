#pragma once

// Records whose length varies. Such a record has a `Layout` in place of `Fields`, and it too serves both directions:
//
//   static void Layout(auto& io, auto& self) {
//     auto count = CountOf(self.seats);    // What is written; a read replaces it.
//     io(self.full, Pad<2>, count);
//     io.Records(self.seats, count);
//   }

#include <algorithm>

#include "framework/codec/Wire.h"

namespace MPMSG {

using wire::Pad;

template <class Count = std::uint32_t>
Count CountOf(const auto& container) {
  return static_cast<Count>(container.size());
}

template <class Record>
inline constexpr auto kRecordSize = static_cast<std::uint32_t>(wire::SizeOf<Record>);

class LayoutWriter {
 public:
  explicit LayoutWriter(wire::Bytes& bytes) : bytes_(bytes) {}

  void operator()(const auto&... fields) { wire::Append(bytes_, fields...); }
  void Records(const auto& records, std::uint64_t /*count*/, std::uint32_t /*stride*/ = 0) {
    for (const auto& record : records) wire::Append(bytes_, record);
  }
  void Record(const auto& record, std::uint32_t /*size*/) { wire::Append(bytes_, record); }
  void Run(const auto& run, std::uint64_t /*size*/) { bytes_.insert(bytes_.end(), run.begin(), run.end()); }
  void Skip(std::uint64_t size) { bytes_.resize(bytes_.size() + size); }
  void Expect(bool) {}

 private:
  wire::Bytes& bytes_;
};

class LayoutReader {
 public:
  explicit LayoutReader(wire::ByteView bytes) : reader_(bytes) {}

  // The record needs more bytes than there were.
  bool Truncated() const { return truncated_; }
  // Every byte is there, but the record cannot be used.
  bool Unusable() const { return unusable_; }

  void operator()(auto&&... fields) { (Field(fields), ...); }

  // Records `stride` bytes apart. Of a longer one the start is read; a shorter one is filled up with zeros.
  template <class T>
  void Records(std::vector<T>& records, std::uint64_t count, std::uint32_t stride = kRecordSize<T>) {
    Expect(stride != 0 || count == 0);
    const wire::ByteView bytes = Take(count * stride);
    if (unusable_) return;
    for (std::size_t at = 0; at < bytes.size(); at += stride) records.push_back(Padded<T>(bytes.subspan(at, stride)));
  }

  template <class T>
  void Record(T& record, std::uint32_t size) {
    record = Padded<T>(Take(size));
  }

  // Plain bytes or text.
  void Run(auto& run, std::uint64_t size) {
    const wire::ByteView bytes = Take(size);
    run.assign(bytes.begin(), bytes.end());
  }

  void Skip(std::uint64_t size) { Take(size); }
  // A failed expectation makes the record unusable.
  void Expect(bool holds) { unusable_ |= !holds; }

 private:
  template <class T>
  static T Padded(wire::ByteView bytes) {
    if (bytes.size() >= wire::SizeOf<T>) return *wire::Read<T>(bytes);
    std::array<std::uint8_t, wire::SizeOf<T>> padded{};
    std::ranges::copy(bytes, padded.begin());
    return *wire::Read<T>(padded);
  }

  template <std::size_t N>
  void Field(const wire::Padding<N>&) {
    Take(N);
  }
  template <class T>
  void Field(T& field) {
    Record(field, kRecordSize<T>);
  }

  wire::ByteView Take(std::uint64_t size) {
    const auto bytes = truncated_ ? std::nullopt : reader_.Take(size);
    truncated_ = !bytes;
    return bytes.value_or(wire::ByteView{});
  }

  wire::Reader reader_;
  bool truncated_ = false;
  bool unusable_ = false;
};

}  // namespace MPMSG
