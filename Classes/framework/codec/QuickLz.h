#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// QuickLZ 1.4.1 blocks at level 1. Every block stands alone, and every function may be called from any thread.
// The `qlz_` functions trust that a block is as long as its header says; use `codec::DecompressBlock` for outside data.

/// Compresses into `destination`, which must hold `size + codec::kBlockSlack` bytes. Returns the size of the block with
/// its header, or 0 when `size` is 0 or above 4294966895.
std::size_t qlz_stack_compress(const void* source, void* destination, std::size_t size);

/// Restores a block into `destination`, which must hold `qlz_size_decompressed(block)` bytes. Returns that size, or 0
/// when the block is malformed.
std::size_t qlz_stack_decompress(const void* block, void* destination);

/// The size of the block, header included, as its header states it.
std::size_t qlz_size_compressed(const void* block);

/// The size of the original data, as the block's header states it.
std::size_t qlz_size_decompressed(const void* block);

/// The format's fixed setting `index` (0 to 9), or -1.
int qlz_get_setting(int index);

namespace codec {

/// How much longer than its input a compression's destination must be.
inline constexpr std::size_t kBlockSlack = 400;

/// The length of the header, 3 or 9, of a block that begins with `firstByte`.
std::size_t BlockHeaderSize(std::uint8_t firstByte);

/// The block for `data`; empty when `data` is.
std::vector<std::uint8_t> CompressBlock(std::span<const std::uint8_t> data);

/// The data of the block at the start of `bytes`. Nothing when the block is cut short or malformed, or holds no data or
/// more than `maxSize` bytes.
std::optional<std::vector<std::uint8_t>> DecompressBlock(std::span<const std::uint8_t> bytes,
                                                         std::size_t maxSize = SIZE_MAX);

}  // namespace codec
