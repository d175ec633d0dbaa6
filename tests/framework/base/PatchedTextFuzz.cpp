// A resource patch can replace both the help containers and the dictionary's patterns.

#include "framework/base/FileStream.h"
#include "framework/base/FormatText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FileStream container;
  if (container.initWithData(data, size)) container.Pack();
  FormatText(wire::AsText({data, size}), -1, "text", 2.5, 3u);
  return 0;
}
