/*
 * Builds container images in memory and checks how the reader finds entries, refuses damaged
 * images and reads the real packer's output. An image is an eight-byte mark, the size of the
 * compressed index, the index itself and the payload that its entries point into.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/io/FileIo.h"
#include "framework/base/FileStream.h"
#include "framework/codec/QuickLz.h"
#include "tests/support/Paths.h"

namespace {

struct Entry {
  std::string name;
  std::uint32_t offset, size;
};

const std::vector<Entry> kTwoEntries = {{"en/a.txt", 0, 5}, {"en/b.txt", 5, 3}};

std::string Word(std::uint32_t number) { return std::string(wire::AsText(wire::Write(number))); }

// An index record takes 268 bytes: the name filled with zeros to 260, the offset and the size.
// Names must not be longer than 260, or the fill count wraps around. The count is written as
// given, so a test can state a wrong one.
std::string Image(std::uint32_t mode, std::uint32_t count, const std::vector<Entry>& entries, std::string payload) {
  std::string index = Word(mode) + Word(count);
  for (const Entry& e : entries)
    index += e.name + std::string(260 - e.name.size(), '\0') + Word(e.offset) + Word(e.size);
  const std::string block(wire::AsText(codec::CompressBlock(wire::AsBytes(index))));
  return "jdjadaar" + Word(static_cast<std::uint32_t>(block.size())) + block + payload;
}

// A null pointer becomes "(none)", so that a missing entry is not mistaken for an empty one.
std::string TextOf(const FileStream& container, std::string_view name) {
  std::size_t size = 0;
  const std::uint8_t* bytes = container.getFileData(name, &size);
  return bytes ? std::string(wire::AsText({bytes, size})) : "(none)";
}

TEST(FileStream, FindsEntriesByNormalisedName) {
  const std::string image = Image(0xAB00, 2, kTwoEntries, "firstend");
  FileStream container;
  ASSERT_TRUE(container.initWithData(image.data(), image.size()));
  EXPECT_EQ(TextOf(container, "en/a.txt"), "first");
  EXPECT_EQ(TextOf(container, "en\\b.txt"), "end");
  EXPECT_EQ(TextOf(container, "en\\\\b.txt"), "end");
  EXPECT_EQ(TextOf(container, "EN/b.txt"), "(none)");
}

TEST(FileStream, ABadImageLeavesItEmpty) {
  const std::string good = Image(0, 2, kTwoEntries, "firstend");
  // Among these, the offset 0xFFFFFFFF plus the size 5 would wrap to 4 in 32 bits and seem to fit,
  // and the name of 260 letters leaves no room for a closing zero.
  std::vector<std::string> images = {
      "x" + good.substr(1),
      good + "9",
      Image(4, 2, kTwoEntries, "firstend"),
      Image(2, 2, kTwoEntries, "firstend"),
      Image(0, 3, kTwoEntries, "firstend"),
      Image(0, 0xFFFFFFFF, kTwoEntries, ""),
      Image(0, 2, {{"en/a.txt", 0xFFFFFFFF, 5}, {"en/b.txt", 5, 3}}, "firstend"),
      Image(0, 2, {{std::string(260, 'n'), 0, 5}, {"en/b.txt", 5, 3}}, "firstend"),
  };
  for (std::size_t length = 0; length < good.size(); ++length) images.push_back(good.substr(0, length));
  // The first eight images are those listed above, so a failure at index 8 + n means the good
  // image cut to n bytes.
  for (std::size_t i = 0; i < images.size(); ++i) {
    FileStream container;
    // A good image goes in first, so that the failed load has entries to clear.
    ASSERT_TRUE(container.initWithData(good.data(), good.size()));
    EXPECT_FALSE(container.initWithData(images[i].data(), images[i].size())) << i;
    EXPECT_FALSE(container.FindExsitKey("en/b.txt")) << i;
  }
}

TEST(FileStream, ReadsWhatThePackerWrites) {
  const test::TempFolder folder;
  const std::string rules(3000, 'r');
  std::filesystem::create_directories(folder / "one/en");
  std::filesystem::create_directories(folder / "two/pt");
  engine::WriteFileAtomically(folder / "one/en/rules.txt", rules);
  engine::WriteFileAtomically(folder / "two/pt/rules.txt", "regras");
  const auto pack = [&](const char* folders) {
    const std::string tool = test::ProgramPath("pelmora-helppack");
    return std::system(fmt::format("cd '{}' && '{}' out {}", folder.Path().string(), tool, folders).c_str());
  };
  // The same folder twice would give the same entry name twice.
  EXPECT_NE(pack("one one"), 0);
  ASSERT_EQ(pack("one two"), 0);

  FileStream container;
  ASSERT_TRUE(container.initWithFile(folder / "out"));
  EXPECT_LT(std::filesystem::file_size(folder / "out"), rules.size());
  EXPECT_EQ(TextOf(container, "en/rules.txt"), rules);
  // The name normalises to that of a packed entry, which keeps its old bytes.
  container.appendNewData("other", "pt\\rules.txt", 5);
  EXPECT_EQ(TextOf(container, "pt/rules.txt"), "regras");
}

}  // namespace
