#include "hosts/desktop/runtime/Folders.h"

#include <cstdlib>

namespace desktop {
namespace {

std::filesystem::path EnvironmentPath(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

std::optional<std::filesystem::path> FindResourceTree() {
  std::error_code error;
  const auto programFolder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  for (const char* relative : {PELMORA_INSTALLED_RES, "../res"}) {
    const auto candidate = (programFolder / relative).lexically_normal();
    if (std::filesystem::is_directory(candidate, error)) return candidate;
  }
  return std::nullopt;
}

std::filesystem::path DefaultUserFolder() {
  const auto dataHome = EnvironmentPath("XDG_DATA_HOME");
  return (dataHome.empty() ? EnvironmentPath("HOME") / ".local/share" : dataHome) / "pelmora";
}

}  // namespace desktop
