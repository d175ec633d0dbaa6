#include "framework/tool/ZipArchive.h"

#include <unistd.h>
#include <unzip.h>
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>

#include "engine/io/FileIo.h"
#include "framework/platform/Utility.h"
#include "framework/tool/TextTool.h"

namespace {

constexpr std::size_t kMaxPathBytes = 255;
constexpr std::size_t kChunkBytes = 16 << 10;
constexpr int kMemoryLevel = 8;

zip_fileinfo DatedLike(const std::string& file) {
  const std::tm changed = Utility::localtime64_s(Utility::GetFileModifyTime(file));
  zip_fileinfo info{};
  info.tmz_date.tm_sec = changed.tm_sec;
  info.tmz_date.tm_min = changed.tm_min;
  info.tmz_date.tm_hour = changed.tm_hour;
  info.tmz_date.tm_mday = changed.tm_mday;
  info.tmz_date.tm_mon = changed.tm_mon;
  info.tmz_date.tm_year = changed.tm_year;
  return info;
}

std::optional<std::string> EntryName(unzFile archive) {
  unz_file_info64 info{};
  if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return std::nullopt;
  std::string name(info.size_filename, '\0');
  if (unzGetCurrentFileInfo64(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK)
    return std::nullopt;
  return name;
}

bool IsEncrypted(unzFile archive) {
  unz_file_info64 info{};
  return unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK && (info.flag & 1) != 0;
}

bool StaysInside(const std::string& name) {
  const std::string path = "/" + TextTool::ReplaceAllDistinct(name, "\\", "/") + "/";
  return !path.starts_with("//") && path.find("/../") == path.npos && path.find('\0') == path.npos;
}

// The library checks the sum only of an entry that was read to its declared end, and a wrong password can end it early.
bool CopyEntry(unzFile archive, std::FILE* output) {
  char chunk[kChunkBytes];
  int count = 0;
  while ((count = unzReadCurrentFile(archive, chunk, sizeof chunk)) > 0) {
    if (std::fwrite(chunk, count, 1, output) != 1) return false;
  }
  return count == 0 && unzeof(archive) == 1;
}

}  // namespace

bool ZipArchive::OpenArchive::Close() {
  password.clear();
  return handle && handle.get_deleter()(handle.release()) == 0;
}

bool ZipArchive::CreateZipFile2(const std::string& path, const std::string& password) {
  writing_.Close();
  writing_ = {{zipOpen64(path.c_str(), APPEND_STATUS_CREATE), [](void* zip) { return zipClose(zip, nullptr); }},
              password};
  return writing_.handle != nullptr;
}

bool ZipArchive::addFileToZip(const std::string& file, const std::string& nameInArchive) {
  const zipFile zip = writing_.handle.get();
  const std::optional<std::string> bytes = zip ? engine::ReadWholeFile(file) : std::nullopt;
  if (!bytes || bytes->size() >= std::numeric_limits<unsigned>::max()) return false;
  const auto size = static_cast<unsigned>(bytes->size());
  const zip_fileinfo info = DatedLike(file);
  const uLong checksum = crc32(0, reinterpret_cast<const Bytef*>(bytes->data()), size);
  if (zipOpenNewFileInZip3(zip, nameInArchive.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                           Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, kMemoryLevel, Z_DEFAULT_STRATEGY,
                           writing_.PasswordOrNull(), checksum) != ZIP_OK) {
    return false;
  }
  const bool written = zipWriteInFileInZip(zip, bytes->data(), size) == ZIP_OK;
  return zipCloseFileInZip(zip) == ZIP_OK && written;
}

bool ZipArchive::CloseZipFile2() { return writing_.Close(); }

bool ZipArchive::UnzipOpenFile(const std::string& path, const std::string& password) {
  reading_ = {{unzOpen64(path.c_str()), unzClose}, password};
  return reading_.handle != nullptr;
}

bool ZipArchive::UnzipFileTo(const std::string& folder) {
  const unzFile archive = reading_.handle.get();
  if (!archive || folder.empty() || unzGoToFirstFile(archive) != UNZ_OK) return false;
  bool whole = true;
  int position = UNZ_OK;
  for (; position == UNZ_OK; position = unzGoToNextFile(archive)) whole &= ExtractEntry(folder);
  return whole && position == UNZ_END_OF_LIST_OF_FILE;
}

bool ZipArchive::UnzipCloseFile() { return reading_.Close(); }

bool ZipArchive::ExtractEntry(const std::string& folder) {
  const std::optional<std::string> name = EntryName(reading_.handle.get());
  if (!name) return false;
  if (name->ends_with('/') || name->ends_with('\\')) return true;
  const std::string path = folder + "/" + *name;
  if (!StaysInside(*name) || path.size() > kMaxPathBytes) return false;

  // Written aside, so that a bad entry does not cost the file it was to replace.
  const std::string aside = path + ".unzipping";
  if (WriteEntryTo(aside) && std::rename(aside.c_str(), path.c_str()) == 0) return true;
  unlink(aside.c_str());
  return false;
}

bool ZipArchive::WriteEntryTo(const std::string& path) {
  const unzFile archive = reading_.handle.get();
  if (unzOpenCurrentFilePassword(archive, IsEncrypted(archive) ? reading_.PasswordOrNull() : nullptr) != UNZ_OK)
    return false;
  std::FILE* output = std::fopen(path.c_str(), "wb");
  const bool copied = output && CopyEntry(archive, output);
  const bool closed = output && std::fclose(output) == 0;
  return unzCloseCurrentFile(archive) == UNZ_OK && copied && closed;
}
