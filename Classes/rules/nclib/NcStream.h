#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "rules/nclib/NcFile.h"

namespace NCLIB {

class INcIStream {
 public:
  virtual void Delete() = 0;
  // The new position.
  virtual std::int64_t Seek(std::int64_t offset, NcSeekOrigin origin) = 0;
  // The bytes read.
  virtual std::size_t Read(void* buffer, std::size_t size) = 0;

 protected:
  ~INcIStream() = default;
};

// A stream on a C file, which it owns. Without a file it is empty.
class CNcIStream final : public INcIStream {
 public:
  explicit CNcIStream(std::FILE* file) : file_(file) {}
  CNcIStream(const CNcIStream&) = delete;
  CNcIStream& operator=(const CNcIStream&) = delete;

  void Delete() override { delete this; }
  std::int64_t Seek(std::int64_t offset, NcSeekOrigin origin) override;
  std::size_t Read(void* buffer, std::size_t size) override;

 private:
  ~CNcIStream();

  std::FILE* file_;
};

struct NcStreamDeleter {
  void operator()(INcIStream* stream) const { stream->Delete(); }
};
using NcStreamPtr = std::unique_ptr<INcIStream, NcStreamDeleter>;

// Null when the file cannot be opened.
NcStreamPtr NcCreateIStreamOnFile(const char* path);

// All bytes, or nothing when there are more than `limit` or some cannot be read.
std::optional<std::string> NcReadWholeStream(INcIStream& stream, std::int64_t limit);
std::optional<std::string> NcReadWholeFile(const char* path, std::int64_t limit);

}  // namespace NCLIB
