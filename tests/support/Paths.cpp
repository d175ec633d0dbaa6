/*
 * Builds paths from the source and build folders fixed at compile time, and keeps a temporary
 * folder whose lifetime is tied to an object.
 */
#include "tests/support/Paths.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace test {

namespace fs = std::filesystem;

fs::path SourcePath(std::string_view relative) { return fs::path(PELMORA_SOURCE_DIR) / relative; }

fs::path ProgramPath(std::string_view name) { return fs::path(PELMORA_BUILD_DIR) / "bin" / name; }

fs::path ResourcePath() { return fs::path(PELMORA_BUILD_DIR) / "res"; }

TempFolder::TempFolder() {
  // mkdtemp overwrites the six X's in place, so the pattern must be a writable string, and it
  // holds the real name afterwards.
  std::string pattern = fs::temp_directory_path() / "pelmora-test-XXXXXX";
  if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  if (!removed_) Remove();
}

bool TempFolder::Remove() {
  // Set before the attempt, so the destructor does not try again after a failure.
  removed_ = true;
  std::error_code error;
  fs::remove_all(path_, error);
  if (!error) return true;
  fmt::print(stderr, "the temporary folder {} is left behind: {}\n", path_.string(), error.message());
  return false;
}

}  // namespace test
