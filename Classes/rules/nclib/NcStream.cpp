/*
 * Wraps a C file as a seekable stream and reads whole streams into strings, with the stream
 * pointer closing the file when it goes.
 */
#include "rules/nclib/NcStream.h"

namespace NCLIB {

CNcIStream::~CNcIStream() {
  if (file_) std::fclose(file_);
}

std::int64_t CNcIStream::Seek(std::int64_t offset, NcSeekOrigin origin) {
  // Makes a stream without a file look 0 bytes long, so NcReadWholeStream gives an empty string
  // for it.
  if (!file_) return 0;
  fseeko(file_, static_cast<off_t>(offset), NcSeekWhence(origin));
  return ftello(file_);
}

std::size_t CNcIStream::Read(void* buffer, std::size_t size) { return file_ ? std::fread(buffer, 1, size, file_) : 0; }

NcStreamPtr NcCreateIStreamOnFile(const char* path) {
  std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
  return NcStreamPtr(file ? new CNcIStream(file) : nullptr);
}

std::optional<std::string> NcReadWholeStream(INcIStream& stream, std::int64_t limit) {
  const std::int64_t size = stream.Seek(0, NcSeekOrigin::End);
  // The size is tested before the string is allocated; a negative one means that the seek failed.
  if (size < 0 || size > limit) return std::nullopt;
  stream.Seek(0, NcSeekOrigin::Start);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (stream.Read(bytes.data(), bytes.size()) != bytes.size()) return std::nullopt;
  return bytes;
}

std::optional<std::string> NcReadWholeFile(const char* path, std::int64_t limit) {
  const NcStreamPtr stream = NcCreateIStreamOnFile(path);
  return stream ? NcReadWholeStream(*stream, limit) : std::nullopt;
}

}  // namespace NCLIB
