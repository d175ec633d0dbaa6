/*
 * Moves one package between its plain and encoded forms, holding the bytes together with a state
 * that says which form they are in. State and bytes are replaced through Hold, so the two change
 * as one. The virtual *Internal methods do the format work: Restore checks the length, then
 * singles out the empty package, and only then decodes.
 */
#include "net/socket/stream/CNcPackage.h"

#include "framework/codec/QuickLz.h"

namespace NCLIB {
namespace {

constexpr std::size_t kShortestBlock = 9;

// A null source gives an empty view whatever the size, so the length check turns it down.
wire::ByteView View(const void* bytes, std::uint32_t size) {
  return bytes ? wire::ByteView(static_cast<const std::uint8_t*>(bytes), size) : wire::ByteView();
}

}  // namespace

// The result tells whether there is content now, so holding None clears the package and reports
// failure in one step.
bool CNcPackage::Hold(State state, wire::Bytes data) {
  state_ = state;
  data_ = std::move(data);
  return state != State::None;
}

bool CNcPackage::HoldUnlessEmpty(State state, wire::Bytes data) {
  return data.empty() ? Hold(State::None, {}) : Hold(state, std::move(data));
}

void CNcPackage::Clear() { Hold(State::None, {}); }

bool CNcPackage::SetData(const void* source, std::uint32_t size, bool encoded) {
  const wire::ByteView bytes = View(source, size);
  // Only the length prefix is tested here. Whether the block behind it decodes comes out in
  // DeCodec.
  if (encoded && !CheckCodecInternal(bytes)) return Hold(State::None, {});
  return Hold(encoded ? State::Encoded : State::Plain,
              source ? wire::Bytes(bytes.begin(), bytes.end()) : wire::Bytes(size));
}

std::uint8_t* CNcPackage::GetData(std::uint32_t* size) {
  if (size) *size = static_cast<std::uint32_t>(data_.size());
  return data_.empty() ? nullptr : data_.data();
}

bool CNcPackage::EnCodec() {
  if (state_ != State::Plain) return state_ == State::Encoded;
  // An empty payload needs its own path: EnCodecInternal gives no bytes for it, which
  // HoldUnlessEmpty would take as failure.
  return data_.empty() ? MakeEmptyPackage(true) : HoldUnlessEmpty(State::Encoded, EnCodecInternal(data_));
}

bool CNcPackage::DeCodec() {
  if (state_ != State::Encoded) return state_ == State::Plain;
  // The view points into data_ itself. This works because Restore builds the new bytes before Hold
  // replaces the old ones.
  return Restore(data_.data(), static_cast<std::uint32_t>(data_.size()));
}

bool CNcPackage::Package(const void* payload, std::uint32_t size) {
  if (!payload && size == 0) return MakeEmptyPackage(true);
  return HoldUnlessEmpty(State::Encoded, EnCodecInternal(View(payload, size)));
}

bool CNcPackage::Restore(const void* bytes, std::uint32_t size) {
  const wire::ByteView encoded = View(bytes, size);
  if (!CheckCodecInternal(encoded)) return Hold(State::None, {});
  // Must come before decoding. A bare prefix has no block, so DeCodecInternal would give no bytes
  // and a heartbeat would count as a failure.
  if (IsEmptyPackageInternal(encoded)) return MakeEmptyPackage(false);
  return HoldUnlessEmpty(State::Plain, DeCodecInternal(encoded));
}

bool CNcPackage::MakeEmptyPackage(bool encoded) {
  return encoded ? HoldUnlessEmpty(State::Encoded, MakeEmptyPackageInternal()) : Hold(State::Plain, {});
}

bool CNcPackage::IsEmptyPackge() const {
  return state_ == State::Encoded ? IsEmptyPackageInternal(data_) : state_ == State::Plain && data_.empty();
}

wire::Bytes CNcPackage::EnCodecInternal(wire::ByteView payload) const {
  if (payload.empty() || payload.size() > GetMaxPackagedSize()) return {};
  const wire::Bytes block = codec::CompressBlock(payload);
  // The length counts its own four bytes: a block of 100 bytes gets the prefix 104.
  wire::Bytes encoded = wire::Write(static_cast<std::uint32_t>(kPackageLengthSize + block.size()));
  wire::AppendBytes(encoded, block);
  return encoded;
}

wire::Bytes CNcPackage::DeCodecInternal(wire::ByteView encoded) const {
  // Needs at least the prefix to be there, which Restore has checked by then.
  const wire::ByteView block = encoded.subspan(kPackageLengthSize);
  if (block.size() < kShortestBlock || qlz_size_compressed(block.data()) < kShortestBlock) return {};
  return codec::DecompressBlock(block, GetMaxPackagedSize()).value_or(wire::Bytes{});
}

bool CNcPackage::CheckCodecInternal(wire::ByteView encoded) const {
  // Input too short for the prefix reads as no value, which equals no size, so it fails as well.
  return wire::Read<std::uint32_t>(encoded) == encoded.size();
}

wire::Bytes CNcPackage::MakeEmptyPackageInternal() const { return wire::Write(kPackageLengthSize); }

bool CNcPackage::IsEmptyPackageInternal(wire::ByteView encoded) const {
  return encoded.size() == kPackageLengthSize && CheckCodecInternal(encoded);
}

}  // namespace NCLIB
