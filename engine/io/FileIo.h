#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Who may read a file that a save creates. The umask may take away more. The player's folder holds an account's
// password digest and login key, so a file is the owner's alone unless it is made for others, as a build's are.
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
// On failure the old file stays. An owner-only file is made so even when an earlier save left it open to others.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         FileAccess access = FileAccess::OwnerOnly);

// Renames a file or folder that cannot be used to NAME.unreadable, or NAME.unreadable-2 and so on when that is taken,
// so that nothing is ever overwritten. The new path, or nothing when the rename failed.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);

// Makes the folder and any missing parents, each readable by the owner alone; a folder of that name that is already
// there becomes the owner's alone too, but parents that were there are left as they are. True when the folder is there.
bool CreatePrivateFolders(const std::filesystem::path& folder);

}  // namespace engine
