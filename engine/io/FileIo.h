#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The bytes of a regular file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Writes aside, flushes and renames, so that a crash leaves the old or the new file, whole. The folder must exist.
// On failure the old file stays.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
