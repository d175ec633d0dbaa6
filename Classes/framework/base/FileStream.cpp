#include "framework/base/FileStream.h"

#include <algorithm>
#include <optional>

#include "engine/io/FileIo.h"
#include "framework/codec/QuickLz.h"

namespace {

constexpr std::string_view kMagic = "jdjadaar";
constexpr std::uint8_t kModeStored = 0;
constexpr std::uint8_t kModeCompressed = 2;
constexpr std::uint8_t kLastMode = 3;
constexpr std::size_t kMinBlockBytes = 10;
constexpr std::size_t kMaxUnpackedBytes = 64 << 20;

struct IndexHeader {
  std::uint8_t mode = kModeStored;
  std::int32_t entryCount = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.mode, wire::Pad<3>, self.entryCount); }
};

std::string Normalise(std::string_view name) {
  std::string result;
  while (!name.empty()) {
    result += name[0] == '\\' ? '/' : name[0];
    name.remove_prefix(name.starts_with("\\\\") ? 2 : 1);
  }
  return result;
}

std::optional<wire::Bytes> Unpack(wire::ByteView block) {
  if (block.size() < kMinBlockBytes) return std::nullopt;
  return codec::DecompressBlock(block, kMaxUnpackedBytes);
}

std::uint64_t EndOf(const FileSplitInfo& entry) { return std::uint64_t{entry.offset} + entry.size; }

}  // namespace

bool FileStream::initWithData(const void* bytes, std::size_t length) {
  clear();
  if (bytes && Read({static_cast<const std::uint8_t*>(bytes), length})) return true;
  clear();
  return false;
}

bool FileStream::initWithFile(const std::string& path) {
  const std::string image = engine::ReadWholeFile(path).value_or("");
  return initWithData(image.data(), image.size());
}

void FileStream::clear() {
  index_.clear();
  store_.clear();
}

bool FileStream::Read(wire::ByteView image) {
  if (!wire::AsText(image).starts_with(kMagic)) return false;
  wire::Reader reader(image.subspan(kMagic.size()));
  const auto indexLength = reader.Read<std::uint32_t>();
  const auto indexBlock = indexLength ? reader.Take(*indexLength) : std::nullopt;
  return indexBlock && ReadIndex(*indexBlock) && ReadPayload(reader.Rest()) && EntriesFit();
}

bool FileStream::ReadIndex(wire::ByteView block) {
  const wire::Bytes index = Unpack(block).value_or(wire::Bytes());
  wire::Reader reader(index);
  const IndexHeader header = reader.Read<IndexHeader>().value_or(IndexHeader());
  mode_ = header.mode;
  for (std::int32_t i = 0; i < header.entryCount; ++i) {
    const auto entry = reader.Read<FileSplitInfo>();
    if (!entry || std::ranges::count(entry->name, '\0') == 0) return false;
    index_.push_back(*entry);
  }
  return !index_.empty();
}

bool FileStream::ReadPayload(wire::ByteView payload) {
  auto unpacked = mode_ == kModeCompressed ? Unpack(payload) : wire::Bytes(payload.begin(), payload.end());
  if (!unpacked || mode_ > kLastMode) return false;
  store_ = std::move(*unpacked);
  return true;
}

bool FileStream::EntriesFit() const {
  return EndOf(index_.back()) == store_.size() &&
         std::ranges::all_of(index_, [&](const FileSplitInfo& entry) { return EndOf(entry) <= store_.size(); });
}

const FileSplitInfo* FileStream::FindExsitKey(std::string_view name) const {
  const std::string wanted = Normalise(name);
  const auto found = std::ranges::find_if(index_, [&](const FileSplitInfo& entry) { return wanted == entry.name; });
  return found == index_.end() ? nullptr : &*found;
}

const std::uint8_t* FileStream::getFileData(std::string_view name, std::size_t* size) const {
  const FileSplitInfo* entry = FindExsitKey(name);
  if (size) *size = entry ? entry->size : 0;
  return entry ? store_.data() + entry->offset : nullptr;
}

bool FileStream::appendNewData(const void* bytes, std::string_view name, std::size_t length) {
  FileSplitInfo entry{.offset = static_cast<std::uint32_t>(store_.size()), .size = static_cast<std::uint32_t>(length)};
  const std::string normalised = Normalise(name);
  if (!bytes || normalised.empty() || normalised.size() >= sizeof entry.name) return false;
  if (FindExsitKey(normalised)) return true;
  if (length > kMaxUnpackedBytes || store_.size() + length > kMaxUnpackedBytes) return false;
  std::ranges::copy(normalised, entry.name);
  index_.push_back(entry);
  wire::AppendBytes(store_, {static_cast<const std::uint8_t*>(bytes), length});
  return true;
}

bool FileStream::appendNewFile(const std::string& folder, const std::string& name) {
  const auto bytes = folder.empty() ? std::nullopt : engine::ReadWholeFile(folder + "/" + Normalise(name));
  return bytes && appendNewData(bytes->data(), name, bytes->size());
}

std::string FileStream::Pack() const {
  const wire::Bytes compressed = codec::CompressBlock(store_);
  const bool compress = compressed.size() >= kMinBlockBytes;
  const IndexHeader header{compress ? kModeCompressed : kModeStored, static_cast<std::int32_t>(index_.size())};
  wire::Bytes index = wire::Write(header);
  for (const FileSplitInfo& entry : index_) wire::Append(index, entry);
  const wire::Bytes indexBlock = codec::CompressBlock(index);

  return std::string(kMagic)
      .append(wire::AsText(wire::Write(static_cast<std::uint32_t>(indexBlock.size()))))
      .append(wire::AsText(indexBlock))
      .append(wire::AsText(compress ? compressed : store_));
}
