#include "tests/support/Memory.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace test {

double PeakMebibytes(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

void ResetPeak(pid_t process) { std::ofstream(fmt::format("/proc/{}/clear_refs", process)) << "5"; }

double PeakGrowthMebibytes(const std::function<void()>& run) {
  ResetPeak(getpid());
  const double before = PeakMebibytes(getpid());
  run();
  return PeakMebibytes(getpid()) - before;
}

}  // namespace test
