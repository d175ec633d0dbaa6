#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Who may read a file that a save creates. The umask may take away more.
enum class FileAccess { Everyone, OwnerOnly };

// The bytes of a regular file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// What a read found. A file that is there but may not be opened, or is not a regular file, is Unreadable, never
// Missing: a caller that would write a fresh one in place of a missing file must keep an unreadable one.
enum class FileState { Missing, Unreadable, Read };

struct FileContents {
  FileState state = FileState::Missing;
  std::string bytes;  // Only for Read; an empty file reads as Read with no bytes.
};

FileContents ReadFileContents(const std::filesystem::path& path);

// Writes aside, flushes and renames, so that a crash leaves the old or the new file, whole. The folder must exist.
// On failure the old file stays.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         FileAccess access = FileAccess::Everyone);

// Renames a file or folder that cannot be used to NAME.unreadable, or NAME.unreadable-2 and so on when that is taken,
// so that nothing is ever overwritten. The new path, or nothing when the rename failed.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);

// Makes the folder and any missing parents, each readable by the owner alone. True when the folder is there.
bool CreatePrivateFolders(const std::filesystem::path& folder);

}  // namespace engine
