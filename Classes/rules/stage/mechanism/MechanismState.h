#pragma once

#include <cstdint>
#include <cstring>

// Saved mechanism states lie one after another with no lengths between them. They never leave the process, and every
// prediction takes one, so they are plain copies and nothing is allocated.

// Up to four flags, which always take four bytes.
struct MechanismFlags {
  std::uint8_t first = 0;
  std::uint8_t second = 0;
  std::uint8_t third = 0;
  std::uint8_t fourth = 0;
};

// Fills a buffer that is known to be large enough or, without one, only measures.
class MechanismStateWriter {
 public:
  explicit MechanismStateWriter(void* buffer = nullptr) : buffer_(static_cast<std::uint8_t*>(buffer)) {}

  void Put(const auto& value) {
    if (buffer_) std::memcpy(buffer_ + size_, &value, sizeof value);
    size_ += sizeof value;
  }

  // Anything with a SaveState of the table's kind.
  void PutStateOf(const auto& part) {
    const unsigned size = part.SaveState(nullptr, 0);
    if (buffer_) part.SaveState(buffer_ + size_, size);
    size_ += size;
  }

  unsigned Size() const { return size_; }

 private:
  std::uint8_t* buffer_;
  unsigned size_ = 0;
};

// Reads a buffer that is known to be large enough.
class MechanismStateReader {
 public:
  explicit MechanismStateReader(const void* buffer) : at_(static_cast<const std::uint8_t*>(buffer)) {}

  template <class T>
  T Get() {
    T value;
    std::memcpy(&value, at_, sizeof value);
    at_ += sizeof value;
    return value;
  }

  void GetStateOf(auto& part) {
    const unsigned size = part.SaveState(nullptr, 0);
    part.RestoreState(at_, size);
    at_ += size;
  }

 private:
  const std::uint8_t* at_;
};

// The table's buffer contract around `write`: the size for a null buffer of length 0, and 0 when it does not fit.
unsigned WriteMechanismBytes(void* buffer, unsigned length, const auto& write) {
  MechanismStateWriter measure;
  write(measure);
  if (!buffer) return length == 0 ? measure.Size() : 0;
  if (length < measure.Size()) return 0;
  MechanismStateWriter writer(buffer);
  write(writer);
  return writer.Size();
}

// Runs `read` on the bytes unless they are fewer than `part` saves.
bool ReadMechanismBytes(const auto& part, const void* buffer, unsigned length, const auto& read) {
  if ((!buffer && length != 0) || (buffer ? length : 0) < part.SaveState(nullptr, 0)) return false;
  MechanismStateReader reader(buffer);
  read(reader);
  return true;
}
