#include <algorithm>
#include <cstdlib>

#include "net/socket/stream/PackageSplitter.h"

namespace {

using Result = NCLIB::PackageSplitter::Result;

std::vector<wire::Bytes> Split(wire::ByteView stream, std::size_t readSize) {
  std::vector<wire::Bytes> payloads;
  NCLIB::PackageSplitter splitter;
  NCLIB::CNcPackage package;
  for (Result result = Result::NeedMore; result == Result::NeedMore && !stream.empty();) {
    const auto space = splitter.FreeSpace();
    const std::size_t count = std::min({space.size(), stream.size(), readSize});
    if (count == 0) break;
    std::copy_n(stream.begin(), count, space.begin());
    stream = stream.subspan(count);
    splitter.Received(count);
    while ((result = splitter.Next(package)) == Result::Package)
      payloads.emplace_back(package.Bytes().begin(), package.Bytes().end());
  }
  return payloads;
}

}  // namespace

// The same packages must come out however the stream is cut. Both read sizes hold a whole proxy preamble.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (Split({data, size}, 23) != Split({data, size}, SIZE_MAX)) std::abort();
  return 0;
}
