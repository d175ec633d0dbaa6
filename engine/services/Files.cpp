/*
 * Resolves file names against an ordered list of folders, with one mutex guarding the root, the
 * writable path and the list. SetResourceRoot has to come before AddSearchPath, since it resets
 * the list and supplies the base for relative folders. Find works on a copy of the list, so the
 * lock is not held while the disk is checked.
 */
#include "engine/services/Files.h"

#include <filesystem>

#include "engine/core/Immortal.h"
#include "engine/io/FileIo.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string AsFolder(const fs::path& path) {
  std::error_code ignored;
  // Joining with an empty path adds the closing slash that Find relies on when it appends a name.
  // Normalizing makes "a/../b" and "b" the same text, so AddSearchPath can spot a repeat.
  return (fs::absolute(path, ignored) / "").lexically_normal().string();
}

bool IsFile(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

}  // namespace

Files& Files::Get() {
  // Never destroyed: worker threads may still look files up while the process ends.
  return Immortal<Files>();
}

void Files::SetResourceRoot(std::string_view folder) {
  const std::scoped_lock lock(mutex_);
  resourceRoot_ = AsFolder(folder);
  searchPaths_ = {resourceRoot_};
}

std::string Files::ResourceRoot() const {
  const std::scoped_lock lock(mutex_);
  return resourceRoot_;
}

bool Files::SetWritablePath(std::string_view folder) {
  const std::scoped_lock lock(mutex_);
  writablePath_ = AsFolder(folder);
  // The player's files hold an account's password digest and login key.
  return CreatePrivateFolders(writablePath_);
}

std::string Files::WritablePath() const {
  const std::scoped_lock lock(mutex_);
  return writablePath_;
}

void Files::AddSearchPath(std::string_view folder, Order order) {
  const std::scoped_lock lock(mutex_);
  const std::string path = AsFolder(fs::path(resourceRoot_) / folder);
  // Adding a folder again moves it to the new place and leaves no second entry.
  std::erase(searchPaths_, path);
  searchPaths_.insert(order == Order::First ? searchPaths_.begin() : searchPaths_.end(), path);
}

std::vector<std::string> Files::SearchPaths() const {
  const std::scoped_lock lock(mutex_);
  return searchPaths_;
}

std::string Files::Find(std::string_view name) const {
  // An absolute name skips the search paths.
  if (name.starts_with('/')) return std::string(IsFile(std::string(name)) ? name : "");
  for (std::string& path : SearchPaths()) {
    if (IsFile(path.append(name))) return path;
  }
  return {};
}

std::optional<std::string> Files::Read(std::string_view name) const {
  const std::string path = Find(name);
  if (path.empty()) return std::nullopt;
  return ReadWholeFile(path);
}

std::string Files::Beside(std::string_view neighbour, std::string_view file) {
  return (fs::path(neighbour).parent_path() / file).string();
}

}  // namespace engine
