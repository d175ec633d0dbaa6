#include <algorithm>
#include <cstdlib>

#include "framework/codec/QuickLz.h"

// Any bytes may be read as a block, and any bytes survive the round trip.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span bytes(data, size);
  codec::DecompressBlock(bytes);
  const auto restored = codec::DecompressBlock(codec::CompressBlock(bytes));
  if (size > 0 && !(restored && std::ranges::equal(*restored, bytes))) std::abort();
  return 0;
}
