/*
 * Keeps a whole INI file in memory, answers reads from the parsed text and writes back from the
 * first byte that differs. Opening fills committed_ and text_ through Adopt; a write alters text_
 * alone and marks the state Changed, and Commit compares the new bytes with committed_ to find
 * what must go to the disk. The mutex is recursive because methods such as Open call others that
 * lock it again. The free functions at the end each open a file, do one operation and close it.
 */
#include "rules/nclib/NcIniFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <numeric>

#include "framework/stage/StageXml.h"

namespace NCLIB {
namespace {

constexpr std::size_t kBlockSize = 4096;

// Zero bytes read means the end of the file and a negative count means failure, so an empty file
// gives an empty string while a failed read gives nothing.
std::optional<std::string> ReadToEnd(int file) {
  std::string bytes;
  std::array<char, kBlockSize> block{};
  while (const std::int64_t count = NcReadFile(file, block.data(), block.size())) {
    if (count < 0) return std::nullopt;
    bytes.append(block.data(), static_cast<std::size_t>(count));
  }
  return bytes;
}

bool WriteAt(int file, std::int64_t offset, std::string_view bytes) {
  if (NcSeekFile(file, offset, NcSeekOrigin::Start) != offset) return false;
  while (!bytes.empty()) {
    const std::int64_t count = NcWriteFile(file, bytes.data(), bytes.size());
    // A write may take only part of the bytes, so the loop goes on with the rest. Zero counts as
    // failure, or the loop would not end.
    if (count <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

// The sum modulo 256: F0 and 20 add up to 110 in hex, which gives 10.
std::uint8_t Checksum(const std::vector<std::uint8_t>& bytes) {
  return static_cast<std::uint8_t>(std::accumulate(bytes.begin(), bytes.end(), 0U));
}

std::optional<std::vector<std::uint8_t>> FromHex(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  for (; text.size() >= 2; text.remove_prefix(2)) {
    const char* end = text.data() + 2;
    // Both characters must be hex digits: for "1G" from_chars stops after the 1 and the whole text
    // is refused. An odd last character is ignored here; the length test in ReadStruct rules it
    // out.
    if (std::from_chars(text.data(), end, bytes.emplace_back(), 16).ptr != end) return std::nullopt;
  }
  return bytes;
}

// Null counts as having no line end, which lets the null key and null value of a deletion through.
bool HasLineEnd(const char* text) { return text && std::strpbrk(text, "\r\n"); }

auto ReadProfile(const char* path, auto read) {
  CNcIniFile file;
  // The result of Open is not needed: after a failure the text is empty, and the read finds no
  // value and gives its fallback.
  file.Open(path, true);
  return read(file);
}

bool WriteProfile(const char* path, auto write) {
  CNcIniFile file;
  // Commit is called here because Close, which the destructor runs, drops its result and a failed
  // write would go unreported.
  return file.Open(path, false) && write(file) && file.Commit();
}

}  // namespace

bool CNcIniFile::Open(const char* path, bool readOnly) {
  const std::scoped_lock lock(mutex_);
  // Commits pending changes to the file opened before and closes it, ahead of file_ being
  // overwritten.
  Close();
  file_ = NcOpenFile(path, readOnly ? kNcOpenRead : kNcOpenReadWrite | kNcOpenCreate);
  if (auto bytes = ReadToEnd(file_)) {
    Adopt(std::move(*bytes), readOnly);
  } else {
    Close();
  }
  return IsValid();
}

bool CNcIniFile::Open(INcIStream* stream) {
  const std::scoped_lock lock(mutex_);
  Close();
  if (!stream) return false;
  // The bytes are copied out, so the stream is not kept. With file_ unset, the text must be
  // read-only: Commit would have nowhere to write.
  if (auto bytes = NcReadWholeStream(*stream, std::numeric_limits<std::int32_t>::max())) Adopt(std::move(*bytes), true);
  return IsValid();
}

void CNcIniFile::Adopt(std::string bytes, bool readOnly) {
  committed_ = std::move(bytes);
  text_ = IniText(committed_);
  readOnly_ = readOnly;
  state_ = State::Open;
}

bool CNcIniFile::IsValid() const {
  const std::scoped_lock lock(mutex_);
  return state_ != State::Closed;
}

void CNcIniFile::Close() {
  const std::scoped_lock lock(mutex_);
  // Must come before the handle is closed, as it may still write.
  Commit();
  if (file_ != kNcNoFile) NcCloseFile(file_);
  file_ = kNcNoFile;
  // Adopt leaves the state Open, so Closed has to be set after it. The read-only flag makes
  // WriteString refuse changes while no file is open.
  Adopt({}, true);
  state_ = State::Closed;
}

bool CNcIniFile::Commit() {
  const std::scoped_lock lock(mutex_);
  // With nothing to write, this succeeds on an open file and fails on a closed one.
  if (state_ != State::Changed) return IsValid();
  const std::string bytes = text_.Bytes();
  // Length of the common start. With "x=10" on the disk and "x=12" in memory it is 3, and just the
  // "2" is written at offset 3. If either write step fails, the state stays Changed and the next
  // Commit tries again from this shortened committed_.
  const auto kept = std::ranges::mismatch(bytes, committed_).in1 - bytes.begin();
  committed_.resize(static_cast<std::size_t>(kept));  // all that is known to be there should the write fail
  if (!WriteAt(file_, kept, std::string_view(bytes).substr(committed_.size()))) return false;
  // Cuts off the old tail when the text has become shorter: going from "x=10" to "x=1" writes no
  // bytes and only sets the size to 3.
  if (!NcSetFileSize(file_, std::ssize(bytes))) return false;
  committed_ = bytes;
  state_ = State::Open;
  return true;
}

int CNcIniFile::ReadInt(const char* section, const char* key, int fallback) const {
  // ReadString would answer a null name with a list of names, which must not be parsed as a
  // number.
  if (!section || !key) return fallback;
  return stage_xml::ParseInt(ReadString(section, key, "")).value_or(fallback);
}

std::string CNcIniFile::ReadString(const char* section, const char* key, const char* fallback) const {
  const std::scoped_lock lock(mutex_);
  if (!section) return text_.SectionNames();
  if (!key) return text_.KeyNames(section);
  return text_.Value(section, key).value_or(fallback ? fallback : "");
}

bool CNcIniFile::ReadStruct(const char* section, const char* key, void* buffer, std::size_t size) const {
  if (!section || !key || !buffer) return false;
  const std::string text = ReadString(section, key, "");
  auto bytes = FromHex(text);
  // Two digits for each byte and two for the checksum: a struct of 4 bytes needs exactly 10
  // characters. This also keeps the copy below within the buffer, which is not touched until every
  // test has passed.
  if (!bytes || bytes->empty() || text.size() != 2 * size + 2) return false;
  const std::uint8_t stored = bytes->back();
  bytes->pop_back();
  if (stored != Checksum(*bytes)) return false;
  std::ranges::copy(*bytes, static_cast<std::uint8_t*>(buffer));
  return true;
}

bool CNcIniFile::WriteInt(const char* section, const char* key, int value) {
  return WriteString(section, key, std::to_string(value).c_str());
}

bool CNcIniFile::WriteString(const char* section, const char* key, const char* value) {
  const std::scoped_lock lock(mutex_);
  if (readOnly_ || !section || HasLineEnd(section) || HasLineEnd(key) || HasLineEnd(value)) return false;
  if (!key) {
    text_.EraseSection(section);
  } else if (!value) {
    text_.EraseKey(section, key);
  } else {
    text_.Set(section, key, value);
  }
  // Changes memory only. The state becomes Changed even if the text stays the same; Commit sorts
  // out what differs.
  state_ = State::Changed;
  return true;
}

bool CNcIniFile::WriteStruct(const char* section, const char* key, const void* value, std::size_t size) {
  if (!value) return WriteString(section, key, nullptr);
  const auto* first = static_cast<const std::uint8_t*>(value);
  std::vector<std::uint8_t> bytes(first, first + size);
  // The checksum is computed before it is appended, so it covers the data alone. Bytes 01 and FF
  // are stored as "01FF00".
  bytes.push_back(Checksum(bytes));
  std::string text;
  for (const std::uint8_t byte : bytes) text += fmt::format("{:02X}", byte);
  return WriteString(section, key, text.c_str());
}

int NcReadProfileInt(const char* section, const char* key, int fallback, const char* path) {
  return ReadProfile(path, [&](CNcIniFile& file) { return file.ReadInt(section, key, fallback); });
}

std::string NcReadProfileString(const char* section, const char* key, const char* fallback, const char* path) {
  return ReadProfile(path, [&](CNcIniFile& file) { return file.ReadString(section, key, fallback); });
}

std::size_t NcReadProfileString(const char* section, const char* key, const char* fallback, char* buffer,
                                std::size_t size, const char* path) {
  if (!buffer || size == 0) return 0;
  // One byte is held back for the NUL, which copy does not add: "hello" in a buffer of 4 becomes
  // "hel" and the result is 3. A size of 0 has to be refused above, or size - 1 would wrap.
  const std::size_t length = NcReadProfileString(section, key, fallback, path).copy(buffer, size - 1);
  buffer[length] = '\0';
  return length;
}

bool NcReadProfileStruct(const char* section, const char* key, void* buffer, std::size_t size, const char* path) {
  return ReadProfile(path, [&](CNcIniFile& file) { return file.ReadStruct(section, key, buffer, size); });
}

bool NcWriteProfileInt(const char* section, const char* key, int value, const char* path) {
  return WriteProfile(path, [&](CNcIniFile& file) { return file.WriteInt(section, key, value); });
}

bool NcWriteProfileString(const char* section, const char* key, const char* value, const char* path) {
  return WriteProfile(path, [&](CNcIniFile& file) { return file.WriteString(section, key, value); });
}

bool NcWriteProfileStruct(const char* section, const char* key, const void* value, std::size_t size, const char* path) {
  return WriteProfile(path, [&](CNcIniFile& file) { return file.WriteStruct(section, key, value, size); });
}

}  // namespace NCLIB
