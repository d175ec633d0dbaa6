/*
 * Draws random text and numbers from OpenSSL's generator and keeps passwords as a salt followed by
 * a PBKDF2 hash, both in upper-case hex. Making and checking a hash share one routine, so a check
 * reads the salt back from the front of the stored text and computes the rest again.
 */
#include "standin/core/Secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

#include "framework/codec/Wire.h"

namespace standin {
namespace {

constexpr std::size_t kSaltDigits = 32;
constexpr std::size_t kHashBytes = 32;
// Not recorded in the stored text, so a change makes hashes stored earlier fail to match.
constexpr int kHashRounds = 20'000;

wire::Bytes RandomBytes(std::size_t count) {
  wire::Bytes bytes(count);
  if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw std::runtime_error("no entropy");
  return bytes;
}

std::string Hex(const wire::Bytes& bytes) { return fmt::format("{:02X}", fmt::join(bytes, "")); }

std::string SaltedHash(std::string_view salt, std::string_view digest) {
  wire::Bytes hash(kHashBytes);
  if (!PKCS5_PBKDF2_HMAC(digest.data(), static_cast<int>(digest.size()), wire::AsBytes(salt).data(),
                         static_cast<int>(salt.size()), kHashRounds, EVP_sha256(), kHashBytes, hash.data())) {
    throw std::runtime_error("cannot hash a password");
  }
  return std::string(salt) + Hex(hash);
}

}  // namespace

// A byte gives two digits, so the count must be even: 32 digits take 16 bytes.
std::string RandomHex(std::size_t digits) { return Hex(RandomBytes(digits / 2)); }

// The shift clears the top bit and the OR then sets the lowest, so a draw of 0 or 1 becomes 1 and
// a draw of 12 becomes 7.
std::uint64_t RandomKey() {
  // Below 2^63, since it also travels as a signed number.
  return *wire::Read<std::uint64_t>(RandomBytes(sizeof(std::uint64_t))) >> 1 | 1;
}

std::string HashPassword(std::string_view digest) { return SaltedHash(RandomHex(kSaltDigits), digest); }

// A stored text has 96 characters, 32 of salt and 64 for the 32 hash bytes. The sizes are compared
// first because CRYPTO_memcmp reads hash.size() bytes from both sides.
bool PasswordMatches(std::string_view hash, std::string_view digest) {
  const std::string expected = SaltedHash(hash.substr(0, kSaltDigits), digest);
  return expected.size() == hash.size() && CRYPTO_memcmp(expected.data(), hash.data(), hash.size()) == 0;
}

}  // namespace standin
