#pragma once

#include <mutex>
#include <string>

#include "rules/nclib/IniText.h"
#include "rules/nclib/NcStream.h"

namespace NCLIB {

// An INI file held in memory. Changes reach the disk with Commit or Close. Safe to share between threads.
class CNcIniFile {
 public:
  ~CNcIniFile() { Close(); }

  // A missing file is created unless `readOnly`.
  bool Open(const char* path, bool readOnly);
  // Read-only; the stream stays the caller's.
  bool Open(INcIStream* stream);
  bool IsValid() const;
  void Close();
  bool Commit();

  int ReadInt(const char* section, const char* key, int fallback) const;
  // A null section lists the sections and a null key the section's keys, each name followed by a NUL.
  std::string ReadString(const char* section, const char* key, const char* fallback) const;
  // False, with the buffer untouched, when the value has another length or a wrong checksum.
  bool ReadStruct(const char* section, const char* key, void* buffer, std::size_t size) const;

  // A null value deletes the key and a null key the section. Refused on a read-only file, and for a text that would
  // spill into a line of its own.
  bool WriteInt(const char* section, const char* key, int value);
  bool WriteString(const char* section, const char* key, const char* value);
  bool WriteStruct(const char* section, const char* key, const void* value, std::size_t size);

 private:
  enum class State { Closed, Open, Changed };

  void Adopt(std::string bytes, bool readOnly);

  mutable std::recursive_mutex mutex_;
  int file_ = kNcNoFile;
  std::string committed_;  // the bytes on the disk
  bool readOnly_ = true;
  State state_ = State::Closed;
  IniText text_;
};

// One operation on a file that is opened and closed for it.
int NcReadProfileInt(const char* section, const char* key, int fallback, const char* path);
std::string NcReadProfileString(const char* section, const char* key, const char* fallback, const char* path);
// Cuts the text to the buffer, ends it with a NUL and returns its length.
std::size_t NcReadProfileString(const char* section, const char* key, const char* fallback, char* buffer,
                                std::size_t size, const char* path);
bool NcReadProfileStruct(const char* section, const char* key, void* buffer, std::size_t size, const char* path);
bool NcWriteProfileInt(const char* section, const char* key, int value, const char* path);
bool NcWriteProfileString(const char* section, const char* key, const char* value, const char* path);
bool NcWriteProfileStruct(const char* section, const char* key, const void* value, std::size_t size, const char* path);

}  // namespace NCLIB
