// pelmora-helppack OUTPUT FOLDER...
// Packs every file below the folders into one help container, each under its path from its folder ("en/rules.txt").

#include <fmt/format.h>

#include <filesystem>
#include <set>
#include <stdexcept>

#include "engine/io/FileIo.h"
#include "framework/base/FileStream.h"

namespace {

namespace fs = std::filesystem;

// Sorted, so that the same texts always give the same container.
std::set<std::string> FileNames(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(folder).generic_string());
  }
  return names;
}

void AddFolder(FileStream& container, const std::string& folder) {
  for (const std::string& name : FileNames(folder)) {
    if (container.FindExsitKey(name)) throw std::runtime_error(fmt::format("{} is given twice", name));
    if (!container.appendNewFile(folder, name)) throw std::runtime_error(fmt::format("cannot add {}/{}", folder, name));
  }
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 3) {
    fmt::print(stderr, "usage: pelmora-helppack OUTPUT FOLDER...\n");
    return 2;
  }
  FileStream container;
  for (int i = 2; i < argc; ++i) AddFolder(container, argv[i]);
  if (!engine::WriteFileAtomically(argv[1], container.Pack(), engine::FileAccess::Everyone))
    throw std::runtime_error("cannot write the output");
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "pelmora-helppack: {}\n", error.what());
  return 1;
}
