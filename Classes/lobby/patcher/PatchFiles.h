// What the resource patcher decides and stores. Everything the patch server sends is outside input, Lua code included.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace patch {

// The game's own resources, or those of the champion mode's scripts.
enum class Kind { World, Champion };

// One patch version.
struct PathInfo {
  std::uint16_t version = 0;
  std::string name;  // Of its list file on the server.
  Kind kind = Kind::World;
  bool present = false;  // The list file is stored.
};

// One file that a version names.
struct FileInfo {
  std::string name;  // Relative to its kind's folder, and known to stay inside it.
  std::string md5;
  std::uint32_t size = 0;
  Kind kind = Kind::World;
};

using Versions = std::map<std::uint16_t, PathInfo>;
using Queue = std::map<std::string, FileInfo>;

// The versions in a patch list that are newer than the packaged resources. None for a reply that is no such list.
std::vector<PathInfo> ReadPatchList(std::string_view reply, Kind kind);
// Nothing unless the text is a JSON array. Entries that are unsafe or beyond the limits are dropped.
std::optional<std::vector<FileInfo>> ReadListFile(std::string_view text, Kind kind);

// Whether the version's list file is stored, and can be read.
bool HasListFile(const PathInfo& version);
// Both give false, and leave what was stored, for bytes that are not what was asked for.
bool StoreListFile(const PathInfo& version, std::string_view body);
bool StoreFile(const FileInfo& file, std::string_view body);

// The files whose local copy is not what the newest version that names them expects.
Queue FindStaleFiles(const Versions& versions);
std::uint64_t TotalSize(const Queue& queue);

std::string PatchListUrl(Kind kind);
std::string ListFileUrl(const PathInfo& version);
std::string FileUrl(const FileInfo& file);

}  // namespace patch
