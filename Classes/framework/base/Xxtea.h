#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Corrected Block TEA on little-endian words. A key is zero-padded or cut to 16 bytes. Safe on any thread.
namespace xxtea {

// The bare cipher, in place. Fewer than two words are left as they are.
void EncryptWords(std::span<std::uint32_t> words, std::string_view key);
void DecryptWords(std::span<std::uint32_t> words, std::string_view key);

// The data is zero-padded to whole words and its length kept in one more. No data gives no result.
std::string Encrypt(std::string_view plain, std::string_view key);
// Nothing when the kept length does not fit: a wrong key, or damaged data.
std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key);

// Encrypts, then replaces the file atomically. False for no data, an empty key or a failed write.
bool WriteFile(const std::string& path, std::string_view plain, std::string_view key);
// Nothing for an empty key and for a file that is missing or does not decrypt.
std::optional<std::string> ReadFile(const std::string& path, std::string_view key);

// The key of the packaged data tables, stage files and Lua data.
std::string DataFileKey();

}  // namespace xxtea
