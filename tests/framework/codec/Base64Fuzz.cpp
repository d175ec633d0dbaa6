#include <cstdlib>

#include "framework/codec/Base64.h"
#include "framework/codec/Wire.h"

// Any bytes may be read as a text, and any bytes survive the round trip.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = wire::AsText({data, size});
  codec::DecodeBase64(bytes);
  if (codec::DecodeBase64(codec::EncodeBase64(bytes)) != bytes) std::abort();
  return 0;
}
