/*
 * Wraps the POSIX file calls for callers that use the library's own flags and seek origins;
 * failures come back as -1 or false.
 */
#include "rules/nclib/NcFile.h"

#include <fcntl.h>
#include <unistd.h>

namespace NCLIB {
namespace {

// The process's umask takes its bits away from this when a file is created.
constexpr mode_t kPermissions = 0666;

int AccessOf(unsigned flags) {
  // Read-write wins when both write flags are set.
  if (flags & kNcOpenReadWrite) return O_RDWR;
  return (flags & kNcOpenWrite) ? O_WRONLY : O_RDONLY;
}

int CreationOf(unsigned flags) {
  const int truncate = (flags & kNcOpenTruncate) ? O_TRUNC : 0;
  if (!(flags & kNcOpenCreate)) return truncate;
  // With O_EXCL a truncation would be pointless, as the file is new. Without kNcOpenCreate the
  // exclusive flag is ignored.
  return O_CREAT | ((flags & kNcOpenExclusive) ? O_EXCL : truncate);
}

}  // namespace

int NcOpenFile(const char* path, unsigned flags) {
  return path ? open(path, AccessOf(flags) | CreationOf(flags) | O_CLOEXEC, kPermissions) : kNcNoFile;
}

// May return fewer bytes than asked for without an error, and 0 at the end of the file.
std::int64_t NcReadFile(int file, void* buffer, std::size_t size) { return read(file, buffer, size); }

std::int64_t NcWriteFile(int file, const void* buffer, std::size_t size) { return write(file, buffer, size); }

std::int64_t NcSeekFile(int file, std::int64_t offset, NcSeekOrigin origin) {
  return lseek(file, static_cast<off_t>(offset), NcSeekWhence(origin));
}

bool NcSetFileSize(int file, std::int64_t size) { return ftruncate(file, static_cast<off_t>(size)) == 0; }

bool NcCloseFile(int file) { return close(file) == 0; }

int NcSeekWhence(NcSeekOrigin origin) {
  if (origin == NcSeekOrigin::Start) return SEEK_SET;
  return origin == NcSeekOrigin::Current ? SEEK_CUR : SEEK_END;
}

}  // namespace NCLIB
