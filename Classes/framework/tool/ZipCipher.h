#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The traditional zip encryption of one entry's stream. minizip's own cannot be used: in Debian 12 it reads no
// encrypted entry, and writes ones that no other program reads.
class ZipCipher {
 public:
  // The stream begins with this many random bytes, of which the last serves to check the password.
  static constexpr std::size_t kHeaderBytes = 12;

  explicit ZipCipher(std::string_view password);

  // Both work in place, and go on where the last call stopped.
  void Encrypt(std::span<char> bytes);
  void Decrypt(std::span<char> bytes);

 private:
  char Mask() const;
  void Absorb(char plain);

  std::array<std::uint32_t, 3> keys_{0x12345678, 0x23456789, 0x34567890};
};
