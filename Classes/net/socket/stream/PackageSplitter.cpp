/*
 * Collects one connection's bytes in a single buffer, where begin_ to end_ marks what has arrived
 * and is not yet consumed. FreeSpace moves that rest to the front, Received extends it, and Next
 * takes packages off its start.
 */
#include "net/socket/stream/PackageSplitter.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace NCLIB {
namespace {

constexpr std::size_t kFirstCapacity = 4096;
// What some proxies put in front of the stream, two blanks and all.
constexpr std::string_view kProxyPreamble = "CONNECT  HTTP/1.0\r\n\r\n";

}  // namespace

std::span<std::uint8_t> PackageSplitter::FreeSpace() {
  if (begin_ > 0) std::ranges::copy(Unread(), buffer_.begin());
  end_ -= std::exchange(begin_, 0);
  // Grow reads the length at the buffer's start, so the move above must come first.
  if (end_ == buffer_.size()) Grow();
  return std::span(buffer_).subspan(end_);
}

void PackageSplitter::Grow() {
  const std::uint64_t length = wire::Read<std::uint32_t>(buffer_).value_or(kFirstCapacity);
  // A length of 5000 makes the buffer 8192 bytes. Beyond largest_ it stays full, and FreeSpace
  // comes out empty.
  if (std::bit_ceil(length) <= largest_) buffer_.resize(std::max<std::size_t>(std::bit_ceil(length), end_));
}

void PackageSplitter::Received(std::size_t count) {
  end_ += count;
  if (std::exchange(firstRead_, false) && wire::AsText(Unread()).starts_with(kProxyPreamble)) {
    begin_ = kProxyPreamble.size();
  }
}

PackageSplitter::Result PackageSplitter::Next(CNcPackage& package) {
  do {
    const auto length = wire::Read<std::uint32_t>(Unread());
    if (!length || *length > Unread().size()) return Result::NeedMore;
    if (!package.Restore(Unread().data(), *length)) return Result::Malformed;
    begin_ += *length;
  } while (package.IsEmptyPackge());
  return Result::Package;
}

}  // namespace NCLIB
