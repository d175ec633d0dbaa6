#pragma once

#include <sys/types.h>

#include <functional>
#include <string_view>

namespace test {

// A figure of the process's memory in MiB, as its status file names it ("VmRSS:", "VmHWM:"); -1 when it cannot
// be read.
double StatusMebibytes(pid_t process, std::string_view figure);
// The most resident memory that the process has held at once, in MiB; 0 when it cannot be read.
double PeakMebibytes(pid_t process);
// Brings the process's peak down to what it holds now, where the kernel allows it.
void ResetPeak(pid_t process);
// How much more than before this process held at its most while `run` ran, in MiB.
double PeakGrowthMebibytes(const std::function<void()>& run);

}  // namespace test
