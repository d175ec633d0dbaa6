/*
 * Encrypts byte strings and files by packing them into 32-bit words, running the cipher over the
 * words in place and unpacking them again. Encrypt appends the data's length as a last word before
 * the cipher runs, and Decrypt uses that word both to drop the padding and to notice a wrong key.
 * The file functions only add reading and writing around these two.
 */
#include "framework/base/Xxtea.h"

#include <array>
#include <vector>

#include "engine/io/FileIo.h"
#include "framework/base/Deployment.h"

namespace xxtea {
namespace {

using Word = std::uint32_t;

constexpr Word kDelta = 0x9E3779B9;
constexpr std::size_t kWordBytes = sizeof(Word);
constexpr std::size_t kKeyWords = 4;

std::vector<Word> ToWords(std::string_view bytes, std::size_t wordCount) {
  std::vector<Word> words(wordCount);
  for (std::size_t i = 0; i < bytes.size() && i / kWordBytes < wordCount; ++i) {
    // Without the unsigned cast a byte above 0x7F would be sign-extended and set the higher bytes
    // of the word too.
    words[i / kWordBytes] |= Word{static_cast<unsigned char>(bytes[i])} << (i % kWordBytes * 8);
  }
  return words;
}

std::string ToBytes(const std::vector<Word>& words, std::size_t byteCount) {
  std::string bytes(byteCount, '\0');
  for (std::size_t i = 0; i < byteCount; ++i) {
    bytes[i] = static_cast<char>(words[i / kWordBytes] >> (i % kWordBytes * 8));
  }
  return bytes;
}

std::size_t WordsFor(std::size_t byteCount) { return (byteCount + kWordBytes - 1) / kWordBytes; }

// Short data gets more rounds: 2 words take 32, while 53 words or more take 6. The check for fewer
// than two words also avoids a division by zero.
Word RoundCount(std::span<Word> words) { return words.size() < 2 ? 0 : static_cast<Word>(6 + 52 / words.size()); }

// What a round adds to one word, from its two neighbours on the ring.
Word Mix(std::span<const Word> words, std::size_t place, Word sum, const std::vector<Word>& key) {
  const Word before = words[place == 0 ? words.size() - 1 : place - 1];
  const Word after = words[place + 1 == words.size() ? 0 : place + 1];
  const Word keyWord = key[(place ^ (sum >> 2)) % kKeyWords];
  return (((before >> 5) ^ (after << 2)) + ((after >> 3) ^ (before << 4))) ^ ((sum ^ after) + (keyWord ^ before));
}

}  // namespace

void EncryptWords(std::span<Word> words, std::string_view key) {
  const std::vector<Word> keyWords = ToWords(key, kKeyWords);
  for (Word round = 1; round <= RoundCount(words); ++round) {
    // Each word changes in place, so the next one is mixed with an already encrypted left
    // neighbour. The multiple of kDelta wraps at 32 bits, as intended for unsigned words.
    for (std::size_t i = 0; i < words.size(); ++i) words[i] += Mix(words, i, round * kDelta, keyWords);
  }
}

void DecryptWords(std::span<Word> words, std::string_view key) {
  const std::vector<Word> keyWords = ToWords(key, kKeyWords);
  for (Word round = RoundCount(words); round > 0; --round) {
    // Runs the rounds and the words in exactly the reverse order, so that Mix sees the same
    // neighbours as it did when the word was encrypted.
    for (std::size_t i = words.size(); i-- > 0;) words[i] -= Mix(words, i, round * kDelta, keyWords);
  }
}

std::string Encrypt(std::string_view plain, std::string_view key) {
  if (plain.empty()) return {};
  // Five bytes fill two words, and the length word makes three, so the result has 12 bytes.
  std::vector<Word> words = ToWords(plain, WordsFor(plain.size()) + 1);
  words.back() = static_cast<Word>(plain.size());
  EncryptWords(words, key);
  return ToBytes(words, words.size() * kWordBytes);
}

std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key) {
  if (cipher.size() < 2 * kWordBytes || cipher.size() % kWordBytes != 0) return std::nullopt;
  std::vector<Word> words = ToWords(cipher, cipher.size() / kWordBytes);
  DecryptWords(words, key);
  const std::size_t length = words.back();
  // A 12-byte cipher has two data words, so only a length of 5 to 8 is accepted. This also keeps
  // ToBytes within the words.
  if (WordsFor(length) != words.size() - 1) return std::nullopt;
  return ToBytes(words, length);
}

// Empty data is refused before the file is touched, because it would encrypt to zero bytes, which
// Decrypt rejects.
bool WriteFile(const std::string& path, std::string_view plain, std::string_view key) {
  // The player's documents and the account file are the owner's alone.
  return !plain.empty() && !key.empty() &&
         engine::WriteFileAtomically(path, Encrypt(plain, key), engine::FileAccess::OwnerOnly);
}

std::optional<std::string> ReadFile(const std::string& path, std::string_view key) {
  const std::optional<std::string> cipher = key.empty() ? std::nullopt : engine::ReadWholeFile(path);
  return cipher ? Decrypt(*cipher, key) : std::nullopt;
}

std::string DataFileKey() { return Deployment::Text("key.data", "vemrosak_pl"); }

}  // namespace xxtea
