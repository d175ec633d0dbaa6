#pragma once

namespace MPINTERFACE {

/// The largest number `mp_rand` returns.
inline constexpr int kMpRandMax = 0x7FFF;

/// Seeds the caller's generator `state`, or the process-wide one when `state` is null.
void mp_srand(unsigned seed, int* state = nullptr);

/// The next number, 0 to `kMpRandMax`, of the caller's generator `state`, or of the process-wide one when it is null.
/// A sequence depends only on its seed and is the same on every device. The process-wide state starts at 1 and may be
/// drawn from by any thread.
int mp_rand(int* state = nullptr);

}  // namespace MPINTERFACE
