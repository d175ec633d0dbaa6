#pragma once

#include <filesystem>
#include <string_view>

namespace test {

std::filesystem::path SourcePath(std::string_view relative);
std::filesystem::path ProgramPath(std::string_view name);
// The baked resource tree.
std::filesystem::path ResourcePath();

// A new, empty folder that is deleted with this object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace test
