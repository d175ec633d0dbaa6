#pragma once

#include <cstdint>

#include "framework/codec/Wire.h"
#include "net/socket/stream/CNcDerivedRefPtr.h"

namespace NCLIB {

inline constexpr std::uint32_t kPackageLengthSize = 4;
inline constexpr std::uint32_t kLargestPackage = 10 << 20;

// One unit of a connection's stream, either plain (the payload) or encoded (a u32 total length, then the payload as a
// QuickLZ block). The empty package, 04 00 00 00 on the wire, is the heartbeat. An operation that builds content and
// fails leaves the package without any.
class CNcPackage {
 public:
  CNcPackage() = default;
  CNcPackage(const CNcPackage&) = default;
  CNcPackage& operator=(const CNcPackage&) = default;
  virtual ~CNcPackage() = default;

  // Copies the bytes. A plain package without a source is zeros, to be filled through GetData.
  bool SetData(const void* source, std::uint32_t size, bool encoded);
  std::uint8_t* GetData(std::uint32_t* size);
  wire::ByteView Bytes() const { return data_; }

  // Change the form in place. True when the package has the wanted form afterwards.
  bool EnCodec();
  bool DeCodec();

  // The encoded form of a payload. Null with size 0 is the empty package.
  bool Package(const void* payload, std::uint32_t size);
  // The plain form of bytes from the wire.
  bool Restore(const void* bytes, std::uint32_t size);

  bool MakeEmptyPackage(bool encoded);
  bool IsEmptyPackge() const;
  void Clear();

 protected:
  // The first two give no bytes on failure.
  virtual wire::Bytes EnCodecInternal(wire::ByteView payload) const;
  virtual wire::Bytes DeCodecInternal(wire::ByteView encoded) const;
  virtual bool CheckCodecInternal(wire::ByteView encoded) const;
  virtual wire::Bytes MakeEmptyPackageInternal() const;
  virtual bool IsEmptyPackageInternal(wire::ByteView encoded) const;
  virtual std::uint32_t GetMaxPackagedSize() const { return kLargestPackage; }

 private:
  enum class State { None, Plain, Encoded };

  bool Hold(State state, wire::Bytes data);
  bool HoldUnlessEmpty(State state, wire::Bytes data);

  State state_ = State::None;
  wire::Bytes data_;
};

using PackageRef = CNcDerivedRefPtr<CNcPackage>;

}  // namespace NCLIB
