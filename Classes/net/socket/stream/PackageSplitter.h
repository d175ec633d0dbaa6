#pragma once

#include <algorithm>
#include <span>

#include "net/socket/stream/CNcPackage.h"

namespace NCLIB {

// The receive buffer of one connection, and the rules that cut its bytes into packages. For every read: fill
// FreeSpace, call Received, then call Next until it stops giving packages.
class PackageSplitter {
 public:
  enum class Result { Package, NeedMore, Malformed };

  // Where the next read goes. Empty when the package under way can never fit: the buffer doubles from 4 KiB and stays
  // within kLargestPackage, so 8 MiB is the most that arrives.
  std::span<std::uint8_t> FreeSpace();
  void Received(std::size_t count);
  // Restores the next package that is not a heartbeat.
  Result Next(CNcPackage& package);

  void Clear() { *this = {}; }

  // Lowers the most that the buffer grows to, for a peer that has yet to prove itself. At most kLargestPackage.
  void SetLargest(std::size_t largest) { largest_ = std::min<std::size_t>(largest, kLargestPackage); }
  std::size_t Capacity() const { return buffer_.capacity(); }

 private:
  wire::ByteView Unread() const { return wire::ByteView(buffer_).subspan(begin_, end_ - begin_); }
  void Grow();

  wire::Bytes buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool firstRead_ = true;
  std::size_t largest_ = kLargestPackage;
};

}  // namespace NCLIB
