#pragma once

#include <cstddef>
#include <cstdint>

namespace NCLIB {

enum class NcSeekOrigin { Start = 0, Current = 1, End = 2 };

// Flags of NcOpenFile. With neither of the two write flags the file is opened for reading.
inline constexpr unsigned kNcOpenRead = 0;
inline constexpr unsigned kNcOpenWrite = 0x1;
inline constexpr unsigned kNcOpenReadWrite = 0x2;
inline constexpr unsigned kNcOpenCreate = 0x100;
inline constexpr unsigned kNcOpenTruncate = 0x200;
inline constexpr unsigned kNcOpenExclusive = 0x400;  // with kNcOpenCreate: the file must not exist yet

inline constexpr int kNcNoFile = -1;

// The descriptor, or kNcNoFile.
int NcOpenFile(const char* path, unsigned flags);
// The bytes moved, or -1.
std::int64_t NcReadFile(int file, void* buffer, std::size_t size);
std::int64_t NcWriteFile(int file, const void* buffer, std::size_t size);
// The new position, or -1.
std::int64_t NcSeekFile(int file, std::int64_t offset, NcSeekOrigin origin);
bool NcSetFileSize(int file, std::int64_t size);
bool NcCloseFile(int file);

// SEEK_SET, SEEK_CUR or SEEK_END.
int NcSeekWhence(NcSeekOrigin origin);

}  // namespace NCLIB
