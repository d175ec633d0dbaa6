/*
 * Finds the folders that the desktop program reads from and writes to, using the program's own
 * place, the environment and the password database. A home lookup that has no absolute path gives
 * an empty one, and the caller takes that as the sign to try the next source.
 */
#include "hosts/desktop/runtime/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace desktop {
namespace {

namespace fs = std::filesystem;

// A relative value is no folder at all: it would follow the current directory.
fs::path EnvironmentFolder(const char* variable) {
  const char* value = std::getenv(variable);
  const fs::path folder = value ? value : "";
  return folder.is_absolute() ? folder : fs::path();
}

// As the password database has it, for a session that has no HOME.
fs::path AccountHome() {
  std::vector<char> buffer(16384);
  passwd entry{}, *found = nullptr;
  // A user without an entry gives 0 and a null `found`, so both are tested. The entry's texts lie
  // in `buffer`, so the path has to be built before this function returns.
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
  const fs::path home = found->pw_dir;
  return home.is_absolute() ? home : fs::path();
}

}  // namespace

std::optional<std::filesystem::path> FindResourceTree() {
  std::error_code error;
  const auto programFolder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  for (const char* relative : {PELMORA_INSTALLED_RES, "../res"}) {
    // For a program in /opt/game/bin, "../res" becomes /opt/game/res.
    const auto candidate = (programFolder / relative).lexically_normal();
    if (std::filesystem::is_directory(candidate, error)) return candidate;
  }
  return std::nullopt;
}

std::filesystem::path HomeFolder() {
  const fs::path home = EnvironmentFolder("HOME");
  return home.empty() ? AccountHome() : home;
}

std::filesystem::path DefaultUserFolder() {
  if (const fs::path dataHome = EnvironmentFolder("XDG_DATA_HOME"); !dataHome.empty()) return dataHome / "pelmora";
  const fs::path home = HomeFolder();
  return home.empty() ? fs::path() : home / ".local/share/pelmora";
}

}  // namespace desktop
