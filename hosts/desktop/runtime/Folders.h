#pragma once

#include <filesystem>
#include <optional>

namespace desktop {

// Where the build or the installation put the resource tree, relative to the running program.
std::optional<std::filesystem::path> FindResourceTree();

std::filesystem::path DefaultUserFolder();

}  // namespace desktop
