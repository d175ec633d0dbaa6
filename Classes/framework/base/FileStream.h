#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/codec/Wire.h"

// Where one named entry lies in a container's unpacked payload.
struct FileSplitInfo {
  // Ends with a NUL; folders are separated by forward slashes.
  char name[260] = {};
  std::uint32_t offset = 0;
  std::uint32_t size = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.name, self.offset, self.size); }
};
static_assert(wire::SizeOf<FileSplitInfo> == 268);

// A packed container of named files, held in memory: the magic "jdjadaar", a compressed index, and one payload with
// the entries back to back. In names, a backslash or a pair of them stands for a slash.
class FileStream {
 public:
  // Drops the earlier content. False, leaving it empty, when anything about the image is wrong.
  bool initWithData(const void* bytes, std::size_t length);
  bool initWithFile(const std::string& path);
  void clear();

  // Null when there is no such entry. Both results hold until the container is changed.
  const FileSplitInfo* FindExsitKey(std::string_view name) const;
  const std::uint8_t* getFileData(std::string_view name, std::size_t* size) const;

  // A name that exists keeps its bytes. False without bytes, for an empty or over-long name, or an unreadable file.
  bool appendNewData(const void* bytes, std::string_view name, std::size_t length);
  bool appendNewFile(const std::string& folder, const std::string& name);

  // The image that initWithData reads, with a compressed payload.
  std::string Pack() const;

 private:
  bool Read(wire::ByteView image);
  bool ReadIndex(wire::ByteView block);
  bool ReadPayload(wire::ByteView payload);
  bool EntriesFit() const;

  std::uint8_t mode_ = 0;
  std::vector<FileSplitInfo> index_;
  wire::Bytes store_;
};
