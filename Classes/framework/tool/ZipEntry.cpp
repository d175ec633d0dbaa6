/*
 * Packs one file into a zip entry and unpacks one again, doing compression and encryption itself
 * and using minizip only to move raw bytes. Writing holds the whole file in memory: it is
 * deflated, then encrypted, then stored. Reading goes in chunks through an Unpacker, which first
 * checks the password, then decrypts, inflates and writes, and at the end compares length and
 * checksum. Entries that do not use a password skip the cipher.
 */
#include "framework/tool/ZipEntry.h"

#include <array>
#include <climits>
#include <optional>
#include <random>

#include "framework/tool/ZipCipher.h"

namespace {

constexpr uLong kEncryptedFlag = 1;
// The checksum follows the data, so the password is checked against the time of day instead.
constexpr uLong kLateChecksumFlag = 8;
constexpr int kStored = 0;
// Makes minizip pass the bytes through as they are stored.
constexpr int kRaw = 1;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kChunkBytes = 16 << 10;

// The const is cast away because zlib's input pointer may lack it, though zlib only reads there.
Bytef* AsZlibBytes(const char* bytes) { return reinterpret_cast<Bytef*>(const_cast<char*>(bytes)); }

std::optional<std::string> Deflate(std::string_view bytes) {
  z_stream stream{.next_in = AsZlibBytes(bytes.data()), .avail_in = static_cast<uInt>(bytes.size())};
  // The negative window size means deflate data without zlib's own header and trailer, as zip
  // entries hold it.
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
    return {};
  // With room for the worst case, a single call can finish the stream; the text is then cut to
  // what was used.
  std::string packed(deflateBound(&stream, bytes.size()), '\0');
  stream.next_out = AsZlibBytes(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  const bool whole = deflate(&stream, Z_FINISH) == Z_STREAM_END;
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return whole ? std::optional(std::move(packed)) : std::nullopt;
}

void Encrypt(std::string& packed, std::string_view password, uLong checksum) {
  std::random_device random;
  std::string header(ZipCipher::kHeaderBytes, '\0');
  for (char& byte : header) byte = static_cast<char>(random());
  // The last header byte lets a reader check the password: a checksum of 0xA1B2C3D4 puts 0xA1
  // there.
  header.back() = static_cast<char>(checksum >> 24);
  packed.insert(0, header);
  // The header is encrypted along with the data, by one cipher, since its bytes move the keys on.
  ZipCipher(password).Encrypt(packed);
}

// Turns the bytes that an entry is stored as into its file.
class Unpacker {
 public:
  Unpacker(const unz_file_info64& entry, std::FILE* output) : entry_(entry), output_(output) {
    inflateInit2(&stream_, -MAX_WBITS);
  }
  // A copy would share the inflate state, and both would end it.
  Unpacker(const Unpacker&) = delete;
  Unpacker& operator=(const Unpacker&) = delete;
  ~Unpacker() { inflateEnd(&stream_); }

  // To be called once before the first Take, as it reads the header off the front of the data and
  // leaves the cipher set for what follows. Entries without encryption ignore the password.
  bool Unlock(unzFile archive, std::string_view password) {
    if (!(entry_.flag & kEncryptedFlag)) return true;
    std::array<char, ZipCipher::kHeaderBytes> header{};
    if (unzReadCurrentFile(archive, header.data(), header.size()) != std::ssize(header)) return false;
    cipher_.emplace(password).Decrypt(header);
    // The low half of the DOS date is the time, so 0x5A3B7C20 gives 0x7C. One byte lets about one
    // wrong password in 256 through; the checksum at the end catches those.
    return header.back() == static_cast<char>(entry_.flag & kLateChecksumFlag ? entry_.dosDate >> 8 : entry_.crc >> 24);
  }

  bool Take(std::span<char> stored) {
    if (cipher_) cipher_->Decrypt(stored);
    if (entry_.compression_method == kStored) return Emit(stored);
    // Methods other than stored and deflated are refused.
    return entry_.compression_method == Z_DEFLATED && Inflate(stored);
  }

  // Has a meaning only after the last chunk was taken.
  bool IsWhole() const { return length_ == entry_.uncompressed_size && checksum_ == entry_.crc; }

 private:
  bool Inflate(std::span<char> packed) {
    stream_.next_in = AsZlibBytes(packed.data());
    stream_.avail_in = static_cast<uInt>(packed.size());
    do {
      char chunk[kChunkBytes];
      stream_.next_out = AsZlibBytes(chunk);
      stream_.avail_out = sizeof chunk;
      const int status = inflate(&stream_, Z_NO_FLUSH);
      // Z_BUF_ERROR only says that nothing more could be done, as when the output before it had
      // filled the chunk exactly.
      if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) return false;
      if (!Emit({chunk, sizeof chunk - stream_.avail_out})) return false;
    } while (stream_.avail_out == 0);
    return true;
  }

  bool Emit(std::span<const char> bytes) {
    length_ += bytes.size();
    checksum_ = crc32_z(checksum_, AsZlibBytes(bytes.data()), bytes.size());
    // The length is compared before writing, so an entry that unpacks to more than it declares
    // stops at the first chunk beyond.
    return length_ <= entry_.uncompressed_size && std::fwrite(bytes.data(), 1, bytes.size(), output_) == bytes.size();
  }

  // Only a reference, so the entry's record must outlive the unpacker.
  const unz_file_info64& entry_;
  std::FILE* output_;
  std::optional<ZipCipher> cipher_;
  z_stream stream_{};
  std::uint64_t length_ = 0;
  uLong checksum_ = 0;
};

bool Unpack(unzFile archive, Unpacker& unpacker) {
  char chunk[kChunkBytes];
  int count = 0;
  while ((count = unzReadCurrentFile(archive, chunk, sizeof chunk)) > 0) {
    if (!unpacker.Take({chunk, static_cast<std::size_t>(count)})) return false;
  }
  // Zero is the end of the data, and a negative count a read error.
  return count == 0 && unpacker.IsWhole();
}

}  // namespace

bool WriteZipEntry(zipFile archive, const std::string& name, const zip_fileinfo& info, std::string_view bytes,
                   std::string_view password) {
  // Larger files are refused, as zlib and minizip are given the sizes in 32 bits.
  std::optional<std::string> stored = bytes.size() <= INT_MAX ? Deflate(bytes) : std::nullopt;
  if (!stored) return false;
  // Taken over the plain bytes, before packing. In raw mode minizip cannot work it out, so it is
  // handed over with the plain size when the entry is closed.
  const uLong checksum = crc32_z(0, AsZlibBytes(bytes.data()), bytes.size());
  if (!password.empty()) Encrypt(*stored, password, checksum);
  if (zipOpenNewFileInZip4(archive, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                           Z_DEFAULT_COMPRESSION, kRaw, -MAX_WBITS, kMemoryLevel, Z_DEFAULT_STRATEGY, nullptr, 0, 0,
                           password.empty() ? 0 : kEncryptedFlag) != ZIP_OK) {
    return false;
  }
  const bool written = zipWriteInFileInZip(archive, stored->data(), static_cast<unsigned>(stored->size())) == ZIP_OK;
  // The entry is closed even when writing failed, so that the archive is not left with one open.
  return zipCloseFileInZipRaw64(archive, bytes.size(), checksum) == ZIP_OK && written;
}

bool ReadZipEntry(unzFile archive, std::string_view password, std::FILE* output) {
  unz_file_info64 entry{};
  if (unzGetCurrentFileInfo64(archive, &entry, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
  if (unzOpenCurrentFile2(archive, nullptr, nullptr, kRaw) != UNZ_OK) return false;
  Unpacker unpacker(entry, output);
  const bool unpacked = unpacker.Unlock(archive, password) && Unpack(archive, unpacker);
  // Closing a raw entry checks no checksum, which is why the unpacker does. It is closed whether
  // or not unpacking worked.
  return unzCloseCurrentFile(archive) == UNZ_OK && unpacked;
}
