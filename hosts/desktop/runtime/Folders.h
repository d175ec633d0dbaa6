#pragma once

#include <filesystem>
#include <optional>

namespace desktop {

// Where the build or the installation put the resource tree, relative to the running program.
std::optional<std::filesystem::path> FindResourceTree();

// $HOME, or the account's home in the password database when that is unset. Empty when neither is an absolute path.
std::filesystem::path HomeFolder();

// $XDG_DATA_HOME/pelmora, or ~/.local/share/pelmora without it. Empty when there is no home folder.
std::filesystem::path DefaultUserFolder();

}  // namespace desktop
