#pragma once

#include <filesystem>
#include <string_view>

namespace test {

std::filesystem::path SourcePath(std::string_view relative);
std::filesystem::path ProgramPath(std::string_view name);
// The baked resource tree.
std::filesystem::path ResourcePath();

// A new, empty folder in the system's temporary folder (TMPDIR), deleted with this object unless Remove came first.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Deletes the folder with all it holds. False, after a line on standard error, when something stays behind, as when
  // a thread still writes in it.
  bool Remove();

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
  bool removed_ = false;
};

}  // namespace test
