#include "engine/io/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool WriteAndFlush(const fs::path& path, std::string_view bytes, FileAccess access) {
  const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (descriptor < 0) return false;
  // A file left by an earlier save keeps its old mode through O_CREAT.
  if (access == FileAccess::OwnerOnly && ::fchmod(descriptor, mode) != 0) {
    ::close(descriptor);
    return false;
  }
  const File file(::fdopen(descriptor, "wb"));
  if (!file) {
    ::close(descriptor);
    return false;
  }
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return false;
  return std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  FileContents contents = ReadFileContents(path);
  if (contents.state != FileState::Read) return std::nullopt;
  return std::move(contents.bytes);
}

FileContents ReadFileContents(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) return {};
  if (error || status.type() != fs::file_type::regular) return {FileState::Unreadable, {}};
  const File file(std::fopen(path.c_str(), "rbe"));
  // Removed between the look and the open is still missing; anything else kept us out.
  if (!file) return {errno == ENOENT ? FileState::Missing : FileState::Unreadable, {}};

  FileContents contents{FileState::Read, {}};
  char chunk[16384];
  while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) contents.bytes.append(chunk, count);
  if (std::ferror(file.get())) return {FileState::Unreadable, {}};
  return contents;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, FileAccess access) {
  // A fixed name, so that the next save clears away what a crash left behind.
  const std::string aside = path.string() + ".saving";
  if (WriteAndFlush(aside, bytes, access) && std::rename(aside.c_str(), path.c_str()) == 0) return true;
  std::remove(aside.c_str());
  return false;
}

std::optional<fs::path> SetAside(const fs::path& path) {
  constexpr int kMostTries = 1000;
  for (int number = 1; number <= kMostTries; ++number) {
    fs::path target = path;
    target += number == 1 ? ".unreadable" : ".unreadable-" + std::to_string(number);
    std::error_code error;
    if (fs::symlink_status(target, error).type() != fs::file_type::not_found) continue;
    // Between the look and the rename another process could take the name; renameat2 refuses rather than replace.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

namespace {

bool CreateFolders(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return true;
  if (folder.has_parent_path() && folder.parent_path() != folder && !CreateFolders(folder.parent_path())) {
    return false;
  }
  return ::mkdir(folder.c_str(), 0700) == 0 || (errno == EEXIST && fs::is_directory(folder, error));
}

}  // namespace

bool CreatePrivateFolders(const fs::path& folder) {
  if (!CreateFolders(folder)) return false;
  // One made by an older version, or by hand, may be open to others. The folder is still usable when that cannot be
  // changed, as when another owns it.
  struct stat status {};
  if (::stat(folder.c_str(), &status) == 0 && (status.st_mode & 077) != 0) ::chmod(folder.c_str(), 0700);
  return true;
}

}  // namespace engine
