/*
 * Keeps one archive open for writing and one for reading, each with its password, and moves whole
 * files between them and the disk. Writing goes from creating through adding to closing, and
 * reading from opening through unpacking to closing. The two sides share nothing and can be open
 * at once. Entry data passes through WriteZipEntry and ReadZipEntry, while names, dates and paths
 * are handled here.
 */
#include "framework/tool/ZipArchive.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "engine/io/FileIo.h"
#include "framework/platform/Utility.h"
#include "framework/tool/TextTool.h"
#include "framework/tool/ZipEntry.h"

namespace {

constexpr std::size_t kMaxPathBytes = 255;

zip_fileinfo DatedLike(const std::string& file) {
  const std::tm changed = Utility::localtime64_s(Utility::GetFileModifyTime(file));
  // The fields not set stay zero; a DOS date of zero makes minizip use the calendar fields below.
  zip_fileinfo info{};
  info.tmz_date.tm_sec = changed.tm_sec;
  info.tmz_date.tm_min = changed.tm_min;
  info.tmz_date.tm_hour = changed.tm_hour;
  info.tmz_date.tm_mday = changed.tm_mday;
  info.tmz_date.tm_mon = changed.tm_mon;
  info.tmz_date.tm_year = changed.tm_year;
  return info;
}

// Asks twice, first for the length and then for the text. The buffer fits exactly, so the name
// keeps each of its bytes, even a zero.
std::optional<std::string> EntryName(unzFile archive) {
  unz_file_info64 info{};
  if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return std::nullopt;
  std::string name(info.size_filename, '\0');
  if (unzGetCurrentFileInfo64(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK)
    return std::nullopt;
  return name;
}

bool StaysInside(const std::string& name) {
  // Slashes at both ends let one search find a ".." part anywhere: ".." becomes "/../", while
  // "a..b" passes. An absolute or empty name then starts with two slashes. Backslashes are turned
  // only for this test.
  const std::string path = "/" + TextTool::ReplaceAllDistinct(name, "\\", "/") + "/";
  return !path.starts_with("//") && path.find("/../") == path.npos && path.find('\0') == path.npos;
}

}  // namespace

bool ZipArchive::OpenArchive::Close() {
  password.clear();
  // The handle is released before it is closed, so the pointer cannot close it again, and the
  // result of closing is kept.
  return handle && handle.get_deleter()(handle.release()) == 0;
}

bool ZipArchive::CreateZipFile2(const std::string& path, const std::string& password) {
  // The new archive is opened before the assignment drops the old one, so an open one has to be
  // finished first, above all when both have the same path.
  writing_.Close();
  writing_ = {{zipOpen64(path.c_str(), APPEND_STATUS_CREATE), [](void* zip) { return zipClose(zip, nullptr); }},
              password};
  return writing_.handle != nullptr;
}

bool ZipArchive::addFileToZip(const std::string& file, const std::string& nameInArchive) {
  const zipFile zip = writing_.handle.get();
  // The file is read into memory in one piece. An unreadable file or no open archive gives false
  // and adds nothing.
  const std::optional<std::string> bytes = zip ? engine::ReadWholeFile(file) : std::nullopt;
  return bytes && WriteZipEntry(zip, nameInArchive, DatedLike(file), *bytes, writing_.password);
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
  // The &= still calls ExtractEntry after a failure, so one bad entry does not stop the rest.
  for (; position == UNZ_OK; position = unzGoToNextFile(archive)) whole &= ExtractEntry(folder);
  // Stopping for another reason than the end of the list means that entries were missed.
  return whole && position == UNZ_END_OF_LIST_OF_FILE;
}

bool ZipArchive::UnzipCloseFile() { return reading_.Close(); }

bool ZipArchive::ExtractEntry(const std::string& folder) {
  const std::optional<std::string> name = EntryName(reading_.handle.get());
  if (!name) return false;
  // Folder entries count as done, though no folder is made.
  if (name->ends_with('/') || name->ends_with('\\')) return true;
  const std::string path = folder + "/" + *name;
  if (!StaysInside(*name) || path.size() > kMaxPathBytes) return false;

  // Written aside, so that a bad entry does not cost the file it was to replace.
  const std::string aside = path + ".unzipping";
  // The rename happens only once the entry is fully written and checked.
  if (WriteEntryTo(aside) && std::rename(aside.c_str(), path.c_str()) == 0) return true;
  unlink(aside.c_str());
  return false;
}

bool ZipArchive::WriteEntryTo(const std::string& path) {
  // Archives are unpacked into the player's folder, which is the owner's alone.
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  std::FILE* output = descriptor < 0 ? nullptr : ::fdopen(descriptor, "wb");
  if (!output) {
    // A successful fdopen takes over the descriptor, so it is closed by hand only when that
    // failed.
    if (descriptor >= 0) ::close(descriptor);
    return false;
  }
  const bool unpacked = ReadZipEntry(reading_.handle.get(), reading_.password, output);
  // Closing comes first, so that it happens in any case; it also writes out what is buffered, and
  // can fail on a full disk.
  return std::fclose(output) == 0 && unpacked;
}
