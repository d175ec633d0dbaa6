/*
 * Turns a picture's name into an absolute path, which means the same in a process with another
 * working folder, and makes any folders that the name itself contains.
 */
#include "tests/support/Screenshots.h"

#include <cstdlib>
#include <string>

namespace test {

std::optional<std::filesystem::path> ScreenshotPath(std::string_view name) {
  const char* folder = std::getenv("PELMORA_SHOTS");
  if (!folder) return std::nullopt;
  const auto path = std::filesystem::absolute(folder) / (std::string(name) + ".png");
  std::filesystem::create_directories(path.parent_path());
  return path;
}

}  // namespace test
