/*
 * Reads memory figures from a process's status file under /proc, and measures how far a callback
 * raises the peak by resetting the kernel's high-water mark first.
 */
#include "tests/support/Memory.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace test {

double StatusMebibytes(pid_t process, std::string_view figure) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    // The kernel gives kB, so "VmHWM:    2048 kB" yields 2: stod skips the leading blanks and
    // stops at the unit.
    if (line.starts_with(figure)) return std::stod(line.substr(figure.size())) / 1024;
  }
  return -1;
}

double PeakMebibytes(pid_t process) { return std::max(StatusMebibytes(process, "VmHWM:"), 0.0); }

void ResetPeak(pid_t process) { std::ofstream(fmt::format("/proc/{}/clear_refs", process)) << "5"; }

double PeakGrowthMebibytes(const std::function<void()>& run) {
  ResetPeak(getpid());
  const double before = PeakMebibytes(getpid());
  run();
  return PeakMebibytes(getpid()) - before;
}

}  // namespace test
