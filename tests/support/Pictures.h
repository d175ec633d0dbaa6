#pragma once

#include <string>

namespace test {

// A JPEG file as the engine writes it, whose frame header then gives other sides than its pixels have; unchanged when
// it has no baseline frame header.
std::string WithJpegSides(std::string jpeg, int width, int height);

}  // namespace test
