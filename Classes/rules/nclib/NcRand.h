#pragma once

#include <cstdint>

namespace NCLIB {

// A linear congruential generator. A null state means the library's own, which starts at 1 and is not locked.
void NcSrand(std::uint32_t seed, std::int32_t* state);
// The next number, 0 to 32767.
int NcRand(std::int32_t* state);

}  // namespace NCLIB
