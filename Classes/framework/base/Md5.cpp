/*
 * Hashes the bytes in one OpenSSL call and prints the digest; a failed digest gives an empty
 * string.
 */
#include "framework/base/Md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) return {};
  return fmt::format("{:02x}", fmt::join(digest, ""));
}
