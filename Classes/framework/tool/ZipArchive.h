#pragma once

#include <memory>
#include <string>

// Writes a zip archive from files, and unpacks one into a folder. A password means the traditional zip encryption,
// which keeps out only the curious.
class ZipArchive {
 public:
  // Replaces a file of that name.
  bool CreateZipFile2(const std::string& path, const std::string& password = {});
  bool addFileToZip(const std::string& file, const std::string& nameInArchive);
  // False when none was open.
  bool CloseZipFile2();

  bool UnzipOpenFile(const std::string& path, const std::string& password = {});
  // Extracts every file it can, and creates no folder. False when the archive is empty or any file was not written:
  // its name is absolute, has a ".." part or makes too long a path, its folder is missing, or the password or the
  // checksum is wrong. Such an entry leaves nothing behind.
  bool UnzipFileTo(const std::string& folder);
  bool UnzipCloseFile();

 private:
  struct OpenArchive {
    std::unique_ptr<void, int (*)(void*)> handle{nullptr, nullptr};
    std::string password;

    bool Close();
  };

  bool ExtractEntry(const std::string& folder);
  bool WriteEntryTo(const std::string& path);

  OpenArchive writing_;
  OpenArchive reading_;
};
