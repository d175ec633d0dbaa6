#include <cstddef>
#include <cstdint>

#include "framework/ui/text/UbbRichText.h"

// Notices come from the servers and help pages from patches.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  UbbRichText::parseUbbString({reinterpret_cast<const char*>(data), size});
  return 0;
}
