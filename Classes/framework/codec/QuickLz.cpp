/*
 * Packs data into blocks of a flag byte, two size fields and a body that is either coded or a
 * plain copy. BodyWriter codes the body and BodyReader restores it, each building its own
 * SlotTable from the data itself, so both must enter the same positions in the same order. The
 * `qlz_` functions add and read the header around them. The codec functions own the buffers and
 * check a block's stated sizes before decoding.
 */
#include "framework/codec/QuickLz.h"

#include <algorithm>
#include <array>

// A coded body is a row of groups: a 32-bit control word, then up to 31 items, each a literal byte (control bit 0) or a
// match (1). A match names a hash slot instead of a distance, so reader and writer keep the same slot table.

namespace {

using Input = std::span<const std::uint8_t>;
using Output = std::span<std::uint8_t>;

constexpr std::uint8_t kCodedFlag = 0x01;
constexpr std::uint8_t kLongHeaderFlag = 0x02;
constexpr std::uint8_t kLevelOneFlags = 0x44;
// Below this size each size field is one byte. The worst case still fits: 215 literals need 7
// control words, so 3 + 28 + 215 = 246 bytes.
constexpr std::size_t kShortestLongHeaderInput = 216;
// Adding codec::kBlockSlack gives 4294967295, the largest value a four-byte size field can hold.
constexpr std::size_t kLargestInput = 4294966895U;
constexpr std::size_t kShortestCodedBody = 9;

constexpr std::size_t kControlWordSize = 4;
// Bit 31 lies above the 31 item bits. The reader counts items and does not look at it.
constexpr std::uint32_t kControlEndMark = 0x80000000U;
constexpr int kGroupItems = 31;

constexpr std::size_t kShortestMatch = 3;
// The low four bits of a match hold its length minus 2, so 3 to 17 become 1 to 15. Zero is left to
// announce the long form.
constexpr std::size_t kLongestShortMatch = 17;
constexpr std::size_t kLongestMatch = 255;
constexpr std::size_t kLiteralTail = 4;   // no match reaches into the last bytes
constexpr std::size_t kMatchMargin = 11;  // nor starts closer than this to the end

std::uint32_t Load(const std::uint8_t* bytes, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < width; ++i) value |= std::uint32_t{bytes[i]} << (8 * i);
  return value;
}

void Store(std::uint8_t* bytes, std::size_t value, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::size_t SizeFieldWidth(std::uint8_t flags) { return flags & kLongHeaderFlag ? 4 : 1; }

// Field 0 is the size of the block and field 1 that of the data. They start at bytes 1 and 2 in a
// short header, at 1 and 5 in a long one.
std::size_t SizeField(const void* block, std::size_t field) {
  const auto* header = static_cast<const std::uint8_t*>(block);
  const std::size_t width = SizeFieldWidth(header[0]);
  return Load(header + 1 + field * width, width);
}

// The latest position at which each hash of three bytes was seen.
class SlotTable {
 public:
  // Part of the format, since a match stores just this slot: another hash would make existing
  // blocks unreadable. The bytes "abc" load as 0x636261 and give 0x636 ^ 0x261 = 0x457.
  static std::uint32_t SlotOf(const std::uint8_t* bytes) {
    const std::uint32_t value = Load(bytes, kShortestMatch);
    return (value >> 12 ^ value) & (kSlots - 1);
  }

  std::optional<std::size_t> Find(std::uint32_t slot) const {
    if (entries_[slot] == 0) return std::nullopt;
    return entries_[slot] - 1;
  }

  void Enter(std::uint32_t slot, std::size_t position) { entries_[slot] = static_cast<std::uint32_t>(position + 1); }

 private:
  static constexpr std::uint32_t kSlots = 4096;
  std::array<std::uint32_t, kSlots> entries_{};  // position + 1, 0 when empty
};

// Codes the input in one pass, choosing a match or a literal at each position. `body` must have
// room for the whole result, as nothing here checks its end.
class BodyWriter {
 public:
  BodyWriter(Input input, std::uint8_t* body) : input_(input), body_(body) {}

  // The length of the coded body, or nothing when the input is better stored as it is.
  std::optional<std::size_t> Write() {
    while (position_ + kMatchMargin <= input_.size()) {
      // Asked only between groups, so up to 31 more items may follow before the next check.
      if (items_ == kGroupItems && IsNotPayingOff()) return std::nullopt;
      WriteMatchOrLiteral();
    }
    while (position_ < input_.size()) WriteLiteral();
    while (length_ < kShortestCodedBody) Put(0, 1);
    return length_;
  }

 private:
  // Gives up past three quarters of the input if less than 1/32 was saved. Of 4000 bytes with 3200
  // read, more than 3100 written is too many.
  bool IsNotPayingOff() const { return position_ > 3 * (input_.size() / 4) && length_ > position_ - position_ / 32; }

  void WriteMatchOrLiteral() {
    const std::uint32_t slot = SlotTable::SlotOf(&input_[position_]);
    const auto earlier = slots_.Find(slot);
    // Entered after the lookup, which would otherwise find the current position itself. Positions
    // inside a match are not entered, and the reader skips them as well.
    slots_.Enter(slot, position_);
    const std::size_t length = earlier && CanReaderFind(*earlier) ? AgreeingLength(*earlier) : 0;
    if (length >= kShortestMatch) {
      WriteMatch(slot, length);
    } else {
      WriteLiteral();
    }
  }

  // The reader's table lags three bytes behind. Within a run of one byte its older entry gives the same output.
  bool CanReaderFind(std::size_t earlier) const {
    if (position_ - earlier >= kShortestMatch) return true;
    // At distance 1 the reader's entry is the one three back. The three literals before this
    // position guarantee that it has been entered, and the equal bytes make both sources copy the
    // same data. Distance 2 is refused.
    if (position_ - earlier != 1 || literalRun_ < kShortestMatch || position_ <= kShortestMatch) return false;
    const Input around = input_.subspan(position_ - kShortestMatch, 2 * kShortestMatch);
    return std::ranges::all_of(around, [&](std::uint8_t byte) { return byte == around[0]; });
  }

  std::size_t AgreeingLength(std::size_t earlier) const {
    // Cannot underflow: kMatchMargin leaves at least 11 bytes here, so at least 7 remain after the
    // tail.
    const std::size_t limit = std::min(kLongestMatch, input_.size() - kLiteralTail - position_);
    std::size_t length = 0;
    while (length < limit && input_[earlier + length] == input_[position_ + length]) ++length;
    return length;
  }

  void WriteMatch(std::uint32_t slot, std::size_t length) {
    BeginItem(true);
    if (length <= kLongestShortMatch) {
      // Length 10 at slot 0x457 becomes 0x4578, stored as 78 45.
      Put(slot << 4 | (length - 2), 2);
    } else {
      // Length 18 at the same slot leaves the low four bits zero and adds a byte: 70 45 12.
      Put(slot << 4 | length << 16, 3);
    }
    position_ += length;
    literalRun_ = 0;
  }

  void WriteLiteral() {
    BeginItem(false);
    Put(input_[position_++], 1);
    ++literalRun_;
  }

  // Must run before the item's own bytes are put, because a full group first reserves the next
  // control word in front of them. Its bits are then set in place, item 10 being bit 2 of byte 1.
  void BeginItem(bool isMatch) {
    if (items_ == kGroupItems) {
      controlAt_ = length_;
      items_ = 0;
      Put(kControlEndMark, kControlWordSize);
    }
    if (isMatch) body_[controlAt_ + static_cast<std::size_t>(items_ / 8)] |= static_cast<std::uint8_t>(1 << items_ % 8);
    ++items_;
  }

  void Put(std::size_t value, std::size_t width) {
    Store(body_ + length_, value, width);
    length_ += width;
  }

  Input input_;
  std::uint8_t* body_;
  SlotTable slots_;
  std::size_t position_ = 0;
  std::size_t literalRun_ = 0;
  std::size_t length_ = 0;
  std::size_t controlAt_ = 0;
  // Starts full, so the first item opens the first control word.
  int items_ = kGroupItems;
};

// Restores the output while treating the body as untrusted: reads go through Take, and a match is
// checked against the output's size before it is copied. False leaves the output partly written.
class BodyReader {
 public:
  BodyReader(Input body, Output output) : body_(body), output_(output) {}

  bool Read() {
    while (position_ < output_.size()) {
      const auto control = Take(kControlWordSize);
      if (!control) return false;
      // Stops in mid-group once the output is full, so the writer's zero padding is never read as
      // items.
      for (int item = 0; item < kGroupItems && position_ < output_.size(); ++item) {
        if (!(*control >> item & 1 ? ReadMatch() : ReadLiteral())) return false;
      }
    }
    return true;
  }

 private:
  bool ReadLiteral() {
    const auto literal = Take(1);
    if (!literal) return false;
    output_[position_++] = static_cast<std::uint8_t>(*literal);
    // A position can be hashed only when its three bytes have been restored, hence the lag.
    if (position_ >= kShortestMatch) EnterThrough(position_ - kShortestMatch);
    return true;
  }

  bool ReadMatch() {
    const auto code = Take(2);
    if (!code) return false;
    // A missing length byte becomes 0, which the check for the shortest match refuses.
    const std::size_t length = *code & 0xF ? (*code & 0xF) + 2 : Take(1).value_or(0);
    const auto source = slots_.Find(*code >> 4);
    if (!source || *source + kShortestMatch > position_) return false;
    if (length < kShortestMatch || length + kLiteralTail > output_.size() - position_) return false;
    // Must copy byte by byte in ascending order, since source and target may overlap: 9 bytes from
    // three back repeat those three bytes three times.
    for (std::size_t i = 0; i < length; ++i) output_[position_ + i] = output_[*source + i];
    // The copy has supplied the bytes for the positions still waiting, up to the match's start.
    // Doing this before the slot lookup would let the match find itself.
    EnterThrough(position_);
    position_ += length;
    // Skips the positions inside the match, as the writer does; entering them would make later
    // slots point elsewhere.
    unentered_ = position_;
    return true;
  }

  void EnterThrough(std::size_t last) {
    for (; unentered_ <= last; ++unentered_) slots_.Enter(SlotTable::SlotOf(&output_[unentered_]), unentered_);
  }

  std::optional<std::uint32_t> Take(std::size_t width) {
    if (body_.size() < width) return std::nullopt;
    const std::uint32_t value = Load(body_.data(), width);
    body_ = body_.subspan(width);
    return value;
  }

  Input body_;
  Output output_;
  SlotTable slots_;
  std::size_t position_ = 0;
  std::size_t unentered_ = 0;
};

// Refuses absurd sizes before anything is allocated: at best three bytes of a block stand for one longest match.
bool CanHoldStatedSize(const void* block) {
  // The divisor is 85, so a block of 100 bytes may state at most 8584.
  return qlz_size_decompressed(block) / (kLongestMatch / 3) <= qlz_size_compressed(block);
}

}  // namespace

std::size_t qlz_stack_compress(const void* source, void* destination, std::size_t size) {
  if (size == 0 || size > kLargestInput) return 0;
  const Input input(static_cast<const std::uint8_t*>(source), size);
  auto* block = static_cast<std::uint8_t*>(destination);
  block[0] = size < kShortestLongHeaderInput ? kLevelOneFlags : kLevelOneFlags | kLongHeaderFlag;
  const std::size_t headerSize = codec::BlockHeaderSize(block[0]);

  const auto codedSize = BodyWriter(input, block + headerSize).Write();
  if (codedSize) {
    block[0] |= kCodedFlag;
  } else {
    // Overwrites the abandoned coded body, so `source` must still be intact and may not overlap
    // `destination`.
    std::ranges::copy(input, block + headerSize);
  }

  const std::size_t blockSize = headerSize + codedSize.value_or(size);
  const std::size_t width = SizeFieldWidth(block[0]);
  Store(block + 1, blockSize, width);
  Store(block + 1 + width, size, width);
  return blockSize;
}

std::size_t qlz_stack_decompress(const void* block, void* destination) {
  const auto* bytes = static_cast<const std::uint8_t*>(block);
  const std::size_t headerSize = codec::BlockHeaderSize(bytes[0]);
  // Keeps the subtraction below from wrapping when the stated size is smaller than the header.
  if (qlz_size_compressed(block) < headerSize) return 0;
  const Input body(bytes + headerSize, qlz_size_compressed(block) - headerSize);
  const Output output(static_cast<std::uint8_t*>(destination), qlz_size_decompressed(block));

  if (bytes[0] & kCodedFlag) return BodyReader(body, output).Read() ? output.size() : 0;
  if (body.size() < output.size()) return 0;
  std::ranges::copy(body.first(output.size()), output.begin());
  return output.size();
}

std::size_t qlz_size_compressed(const void* block) { return SizeField(block, 0); }

std::size_t qlz_size_decompressed(const void* block) { return SizeField(block, 1); }

int qlz_get_setting(int index) {
  // Level, writer's state, reader's state, streaming buffer, two unused, memory-safe, and the version's three numbers.
  constexpr std::array kSettings{1, 36880, 20496, 0, -1, -1, 1, 1, 4, 1};
  return index >= 0 && index < std::ssize(kSettings) ? kSettings[static_cast<std::size_t>(index)] : -1;
}

namespace codec {

std::size_t BlockHeaderSize(std::uint8_t firstByte) { return 1 + 2 * SizeFieldWidth(firstByte); }

std::vector<std::uint8_t> CompressBlock(Input data) {
  std::vector<std::uint8_t> block(data.size() + kBlockSlack);
  // Cuts the slack off. A result of 0, for empty or too much data, leaves an empty vector.
  block.resize(qlz_stack_compress(data.data(), block.data(), data.size()));
  return block;
}

std::optional<std::vector<std::uint8_t>> DecompressBlock(Input bytes, std::size_t maxSize) {
  // The order of the checks matters: the first byte tells the header's length, the whole header
  // must be there before its sizes are read, and the sizes must pass before memory is allocated.
  // Bytes after the block are ignored.
  if (bytes.empty() || bytes.size() < BlockHeaderSize(bytes[0])) return std::nullopt;
  const std::uint8_t* block = bytes.data();
  if (qlz_size_compressed(block) > bytes.size() || !CanHoldStatedSize(block)) return std::nullopt;
  if (qlz_size_decompressed(block) > maxSize) return std::nullopt;
  std::vector<std::uint8_t> data(qlz_size_decompressed(block));
  if (qlz_stack_decompress(block, data.data()) == 0) return std::nullopt;
  return data;
}

}  // namespace codec
