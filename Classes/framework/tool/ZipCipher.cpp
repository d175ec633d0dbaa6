/*
 * Derives three running keys from a password and masks each byte with a value drawn from them. The
 * plain bytes feed the keys in both directions, so the bytes must come in stream order, header
 * first, and each entry needs a fresh object.
 */
#include "framework/tool/ZipCipher.h"

#include <zlib.h>

namespace {

constexpr std::uint32_t kMultiplier = 134775813;

std::uint32_t CrcStep(std::uint32_t crc, std::uint8_t byte) {
  return get_crc_table()[(crc ^ byte) & 0xFF] ^ (crc >> 8);
}

}  // namespace

ZipCipher::ZipCipher(std::string_view password) {
  for (const char c : password) Absorb(c);
}

void ZipCipher::Encrypt(std::span<char> bytes) {
  for (char& byte : bytes) {
    // The keys must take in the plain byte, which the next line overwrites.
    const char plain = byte;
    byte ^= Mask();
    Absorb(plain);
  }
}

void ZipCipher::Decrypt(std::span<char> bytes) {
  for (char& byte : bytes) {
    byte ^= Mask();
    Absorb(byte);
  }
}

char ZipCipher::Mask() const {
  const std::uint32_t low = (keys_[2] & 0xFFFF) | 2;
  return static_cast<char>(low * (low ^ 1) >> 8);
}

void ZipCipher::Absorb(char plain) {
  keys_[0] = CrcStep(keys_[0], static_cast<std::uint8_t>(plain));
  keys_[1] = (keys_[1] + (keys_[0] & 0xFF)) * kMultiplier + 1;
  keys_[2] = CrcStep(keys_[2], static_cast<std::uint8_t>(keys_[1] >> 24));
}
