/*
 * Checks MD5 and XXTEA against fixed answers, then the string and file layers built on the XXTEA
 * word routines. Expected bytes are written in hex and turned into strings by one helper, so
 * binary results compare as plain strings. The last test also changes the deployment's settings.
 */
#include <gtest/gtest.h>

#include "framework/base/Deployment.h"
#include "framework/base/Md5.h"
#include "framework/base/Xxtea.h"
#include "tests/support/Paths.h"

namespace {

// Takes two digits a byte and needs an even number of them: an odd last digit would become a byte
// of its own.
std::string FromHex(std::string_view digits) {
  std::string bytes;
  for (std::size_t i = 0; i < digits.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

TEST(Md5, MatchesRfc1321) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
  EXPECT_EQ(Md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(Xxtea, MatchesThePublishedVectors) {
  const struct {
    const char *key, *plain, *cipher;
  } cases[] = {
      {"00000000000000000000000000000000", "0000000000000000", "ab043705808c5d57"},
      {"0102040810204080fffefcf8f0e0c080", "0000000000000000", "d1e78be2c746728a"},
      {"9e3779b99b9773e9b979379e6b695156", "ffffffffffffffff", "67ed0ea8e8973fc5"},
      {"0102040810204080fffefcf8f0e0c080", "fffefcf8f0e0c080", "8c3707c01c7fccc4"},
  };
  for (const auto& c : cases) {
    std::uint32_t words[2];
    // Each plain text must have 16 digits, as eight bytes are copied. The temporary string lives
    // until the copy is done.
    std::memcpy(words, FromHex(c.plain).data(), sizeof words);
    const auto bytes = [&] { return std::string(reinterpret_cast<const char*>(words), sizeof words); };
    xxtea::EncryptWords(words, FromHex(c.key));
    EXPECT_EQ(bytes(), FromHex(c.cipher)) << c.cipher;
    xxtea::DecryptWords(words, FromHex(c.key));
    EXPECT_EQ(bytes(), FromHex(c.plain)) << c.cipher;
  }
}

// The 31 bytes of text, 13 ASCII and six characters of three, are filled up to 32. With the length
// word that makes 36 bytes.
TEST(Xxtea, KeepsTheLengthInTheLastWordAndPadsOrCutsTheKey) {
  EXPECT_EQ(xxtea::Encrypt("Hello World! 你好，中国！", "1234567890"),
            FromHex("427701d42d2b1d0a19d5e4623cce1db19b518bda4dae9eecaaf5fbe9c157bebac81d72fa"));
  // The lengths 1, 4 and 5 lie around a word boundary. Only the first 16 of the key's 19
  // characters are given back for decrypting.
  for (const std::string plain : {"a", "abcd", "abcde"}) {
    EXPECT_EQ(xxtea::Decrypt(xxtea::Encrypt(plain, "0123456789abcdefXYZ"), "0123456789abcdef"), plain);
  }
}

TEST(Xxtea, RefusesAWrongKeyAndDamagedData) {
  const std::string cipher = xxtea::Encrypt("the player's document", "right");
  EXPECT_FALSE(xxtea::Decrypt(cipher, "wrong"));
  for (std::size_t length = 0; length < cipher.size(); ++length) {
    EXPECT_FALSE(xxtea::Decrypt(cipher.substr(0, length), "right")) << length;
  }
}

TEST(Xxtea, FilesUseTheDeploymentsKeyAndReportAFailedWrite) {
  const test::TempFolder folder;
  // Must come before the Set below, which replaces this key.
  EXPECT_EQ(xxtea::DataFileKey(), "vemrosak_pl");
  Deployment::Set("key.data", "other");
  ASSERT_TRUE(xxtea::WriteFile(folder / "a", "table", xxtea::DataFileKey()));
  EXPECT_EQ(xxtea::ReadFile(folder / "a", "other"), "table");
  EXPECT_FALSE(xxtea::WriteFile(folder / "no/such/folder", "table", "other"));
  // An empty text counts as a failed write and leaves the earlier content in place.
  EXPECT_FALSE(xxtea::WriteFile(folder / "a", "", "other"));
  EXPECT_EQ(xxtea::ReadFile(folder / "a", "other"), "table");
}

}  // namespace
