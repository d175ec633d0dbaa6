/*
 * Turns the server's replies into versions and file entries, stores them, and finds out which
 * local files differ. Names, digests and sizes are tested in ReadPatchList and ReadListFile before
 * paths and addresses are built from them. List files are kept on disk and read again by
 * FindStaleFiles, so the comparison goes by what is stored. The kind travels with each entry and
 * selects the server folders, the local folder and the packaged version. The functions keep no
 * state between calls.
 */
#include "lobby/patcher/PatchFiles.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/io/FileIo.h"
#include "engine/services/Files.h"
#include "framework/config/GameConfig.h"
#include "framework/config/WebApi.h"
#include "framework/core/AppGlobals.h"
#include "framework/core/Json.h"
#include "framework/platform/Utility.h"
#include "framework/resources/PatchFolders.h"
#include "framework/tool/JxTool.h"

namespace patch {
namespace {

constexpr std::size_t kLongestListName = 127;
constexpr std::size_t kLongestFileName = 254;
constexpr std::size_t kLongestDigest = 128;

// Where the servers keep one kind of patches.
struct Source {
  std::string_view listAction;
  std::string_view listFolder;
  std::string_view fileFolder;
};

Source SourceOf(Kind kind) {
  if (kind == Kind::Champion) {
    return {"mkq_res_champion_patch2", "iphoneapi/mkq_res_champion2/patch/", "/kq/Resource/Res_Champion2/"};
  }
  return {"mkq_world_res_patch", "iphoneapi/mkq_world_res/patch/", "/kq/Resource/Res_world/"};
}

int PackagedVersion(Kind kind) {
  return kind == Kind::Champion ? PatchFolders::kLuaResVersion : PatchFolders::AppResVersion();
}

// Built from the parsed number and not from the server's name for the list, which serves for the
// address alone. The "Cp" keeps the names of the two kinds apart.
std::string LocalPath(const PathInfo& version) {
  if (version.kind == Kind::Champion)
    return fmt::format("{}CpResVer_{}.path", PatchFolders::LuaPath(), version.version);
  return fmt::format("{}ResVer_{}.path", engine::Files::Get().WritablePath(), version.version);
}

std::string LocalPath(const FileInfo& file) {
  // No separator is added, so the folder paths have to end in one.
  return (file.kind == Kind::Champion ? PatchFolders::LuaPath() : PatchFolders::ResPath()) + file.name;
}

// The low 16 bits of the number in "ResVer_4012.path".
std::optional<std::uint16_t> VersionOf(std::string_view name) {
  constexpr std::string_view kPrefix = "ResVer_", kSuffix = ".path";
  if (name.size() > kLongestListName || !name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return std::nullopt;
  std::uint16_t version = 0;
  // The prefix and the suffix cannot overlap, so a name that passed both tests is long enough for
  // this subtraction.
  for (const char digit : name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size())) {
    if (digit < '0' || digit > '9') return std::nullopt;
    // The cast wraps at 65536: "ResVer_70000.path" gives 4464.
    version = static_cast<std::uint16_t>(version * 10 + (digit - '0'));
  }
  return version;
}

bool IsSafeFileName(std::string_view name) {
  // The parameter is unsigned so that the bytes of UTF-8 letters, negative as a signed char, do
  // not count as control characters.
  const auto isHazard = [](unsigned char letter) { return letter < ' ' || letter == '\\'; };
  if (name.empty() || name.size() > kLongestFileName || std::ranges::any_of(name, isHazard)) return false;
  const std::filesystem::path path(name);
  // Compares whole path components: "a/b.png" and "a..b.png" pass, while "../b.png", "/b.png" and
  // "a/" do not.
  return path.is_relative() && path.has_filename() && std::find(path.begin(), path.end(), "..") == path.end();
}

std::optional<FileInfo> ReadEntry(const Json::Value& entry, Kind kind) {
  const auto name = json::TextMember(entry, "FileName"), md5 = json::TextMember(entry, "FileMD5");
  // A missing size becomes -1 and is turned down with the negative ones; 0 is a valid size.
  const int size = json::IntMember(entry, "FileSize").value_or(-1);
  if (!name || !IsSafeFileName(*name) || !md5 || md5->size() > kLongestDigest || size < 0) return std::nullopt;
  return FileInfo{*name, *md5, static_cast<std::uint32_t>(size), kind};
}

std::optional<std::vector<FileInfo>> ReadStoredList(const PathInfo& version) {
  // A list file that cannot be read counts as empty text, which is no JSON array, so it gives the
  // same result as a damaged one.
  return ReadListFile(engine::ReadWholeFile(LocalPath(version)).value_or(""), version.kind);
}

std::string DownloadHost() {
  const std::string live = Deployment::Text("web.host.download", webapi::MainHost());
  return GameConfig::getInstance()->getappNet() == kTestNet ? Deployment::Text("web.host.download.test", live) : live;
}

// In a path, unlike a form, a slash stays and "+" is no space.
std::string EncodePath(std::string_view path) {
  // When "a b/c" is encoded as "a+b%2Fc", the two replacements turn it into "a%20b/c".
  return JxTool::ReplaceAllDistinct(JxTool::ReplaceAllDistinct(url::Encode(path), "%2F", "/"), "+", "%20");
}

}  // namespace

std::vector<PathInfo> ReadPatchList(std::string_view reply, Kind kind) {
  const Json::Value names = json::Member(json::Parse(reply), "path_file");
  if (!names.isArray()) return {};
  std::vector<PathInfo> versions;
  for (const Json::Value& name : names) {
    const auto version = name.isString() ? VersionOf(name.asString()) : std::nullopt;
    // The packaged version itself is left out: with 4012 packaged, 4012 is skipped and 4013 kept.
    if (version && *version > PackagedVersion(kind)) versions.push_back({*version, name.asString(), kind});
  }
  return versions;
}

std::optional<std::vector<FileInfo>> ReadListFile(std::string_view text, Kind kind) {
  const Json::Value entries = json::Parse(text);
  if (!entries.isArray()) return std::nullopt;
  std::vector<FileInfo> files;
  for (const Json::Value& entry : entries) {
    // A bad entry is dropped alone and the rest of the list still counts. An empty array is a
    // valid list without files, unlike the nullopt above.
    if (auto file = ReadEntry(entry, kind)) files.push_back(std::move(*file));
  }
  return files;
}

bool HasListFile(const PathInfo& version) { return ReadStoredList(version).has_value(); }

bool StoreListFile(const PathInfo& version, std::string_view body) {
  // Uses the same reader as HasListFile, so a body that is no list is turned down before the write
  // and cannot replace a stored one.
  return ReadListFile(body, version.kind) &&
         engine::WriteFileAtomically(LocalPath(version), body, engine::FileAccess::OwnerOnly);
}

bool StoreFile(const FileInfo& file, std::string_view body) {
  // An empty body is stored only for an entry of an empty file, which is what such an entry asks for.
  if (body.size() != file.size || Md5Hex(body) != file.md5) return false;
  const std::filesystem::path path = LocalPath(file);
  // A name may contain folders, and these must exist before the file is written.
  return Utility::CreatDir(path.parent_path()) &&
         engine::WriteFileAtomically(path, body, engine::FileAccess::OwnerOnly);
}

Queue FindStaleFiles(const Versions& versions) {
  Queue queue;
  for (const auto& [number, version] : versions) {
    // The map runs from the lowest version up, so a later one overwrites the entry: a file named
    // by 4011 and 4013 ends up with the digest and size of 4013.
    for (const FileInfo& file : ReadStoredList(version).value_or(std::vector<FileInfo>())) queue[file.name] = file;
  }
  // Comes after the merge, so a local file is measured against the final entry alone. Earlier, a
  // file could be queued for a digest that a later version has replaced.
  std::erase_if(queue,
                [](const auto& entry) { return JxTool::GetFileMd5(LocalPath(entry.second)) == entry.second.md5; });
  return queue;
}

std::uint64_t TotalSize(const Queue& queue) {
  // Sums in 64 bits, since two sizes of 3000000000 bytes would already overflow the 32 bits of a
  // single one.
  std::uint64_t total = 0;
  for (const auto& [name, file] : queue) total += file.size;
  return total;
}

std::string PatchListUrl(Kind kind) {
  return GameConfig::getInstance()->GetHostURL(
      fmt::format("{}?action={}", webapi::kInterfacePath, SourceOf(kind).listAction));
}

std::string ListFileUrl(const PathInfo& version) {
  return GameConfig::getInstance()->GetHostURL(fmt::format("{}{}", SourceOf(version.kind).listFolder, version.name));
}

std::string FileUrl(const FileInfo& file) {
  return fmt::format("https://{}{}{}", DownloadHost(), SourceOf(file.kind).fileFolder, EncodePath(file.name));
}

}  // namespace patch
