/*
 * Compares the QuickLZ codec with a table of known blocks in both directions, then feeds it
 * damaged blocks and tries its size limit. Blocks are written in hex, and a refused one comes back
 * as an empty optional.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "framework/codec/QuickLz.h"
#include "tests/support/Paths.h"

namespace {

std::vector<std::uint8_t> FromHex(const std::string& hex) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

TEST(QuickLz, MatchesThePublishedBlocksByteForByte) {
  std::ifstream file(test::SourcePath("tests/framework/codec/data/quicklz-level1-vectors.tsv"));
  std::string name, input, block;
  // Reads past the table's first line, which is no vector.
  std::getline(file, name);
  int count = 0;
  // Fields are split at blanks, so a row cannot hold an empty input.
  for (; file >> name >> input >> block; ++count) {
    EXPECT_EQ(codec::CompressBlock(FromHex(input)), FromHex(block)) << name;
    EXPECT_EQ(codec::DecompressBlock(FromHex(block)), FromHex(input)) << name;
  }
  // Without this count a missing file would pass, as the loop would not run at all.
  EXPECT_EQ(count, 17);
}

TEST(QuickLz, RefusesMalformedBlocks) {
  const struct {
    const char *fault, *block;
  } cases[] = {
      {"cut in the header", "470c0000"},
      {"cut in the body", "450c010000008041"},
      {"block size below the header's", "450201"},
      {"ends before its stated size", "450c09000000804100000000"},
      {"stored, but shorter than stated", "4405034142"},
      {"match names an empty slot", "451228100000807a7a7a7a0000207a7a7a7a"},
      {"match of two bytes", "45120a100000807a7a7a7ad0dd027a7a7a7a"},
      {"match reaches into the tail", "451228100000807a7a7a7ad0dd217a7a7a7a"},
      {"states four gigabytes", "4712000000ffffffff000000804100000000"},
  };
  for (const auto& c : cases) EXPECT_FALSE(codec::DecompressBlock(FromHex(c.block))) << c.fault;
}

TEST(QuickLz, KeepsToTheCallersLimitAndRefusesNothing) {
  const auto block = codec::CompressBlock(std::vector<std::uint8_t>(1'000'000));
  // The limit is inclusive: a million bytes pass under a limit of a million and fail under one
  // less.
  EXPECT_TRUE(codec::DecompressBlock(block, 1'000'000));
  EXPECT_FALSE(codec::DecompressBlock(block, 999'999));
  EXPECT_TRUE(codec::CompressBlock({}).empty());
}

}  // namespace
