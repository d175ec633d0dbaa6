/*
 * Passes zip archives both ways between ZipArchive and the system's zip and unzip, and tries wrong
 * passwords, misplaced names and damaged data. The fixture fills a temporary folder with a long
 * and an empty text; Pack builds a.zip from the long one and Unpack extracts into out. The tests
 * then look at what out holds, so a refusal has to show in the files as well as in the result.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/io/FileIo.h"
#include "framework/tool/ZipArchive.h"
#include "tests/support/Paths.h"

namespace {

using engine::ReadWholeFile;
using engine::WriteFileAtomically;

class ZipArchiveTest : public testing::Test {
 protected:
  ZipArchiveTest() {
    // The largest square, 19999 * 19999 = 399,960,001, still fits an int.
    for (int i = 0; i < 20'000; ++i) content_ += fmt::format("{} ", i * i);
    WriteFileAtomically(folder_ / "long.txt", content_);
    WriteFileAtomically(folder_ / "empty.txt", "");
    std::filesystem::create_directory(out_);
  }

  bool Shell(const std::string& command) const {
    // Commands name files relative to the temporary folder, so the cd comes first; if it fails, &&
    // makes the whole call fail.
    return std::system(fmt::format("cd '{}' && {}", folder_.Path().string(), command).c_str()) == 0;
  }

  void Pack(const std::vector<std::string>& names, const std::string& password = {}) const {
    ZipArchive archive;
    ASSERT_TRUE(archive.CreateZipFile2(zip_, password));
    for (const std::string& name : names) ASSERT_TRUE(archive.addFileToZip(folder_ / "long.txt", name));
    // A source that does not exist is refused, yet the archive must still close properly
    // afterwards. Only the first close succeeds.
    EXPECT_FALSE(archive.addFileToZip(folder_ / "missing", "missing"));
    EXPECT_TRUE(archive.CloseZipFile2());
    EXPECT_FALSE(archive.CloseZipFile2());
  }

  bool Unpack(const std::string& password = {}) const {
    ZipArchive archive;
    return archive.UnzipOpenFile(zip_, password) && archive.UnzipFileTo(out_) && archive.UnzipCloseFile();
  }

  std::vector<std::string> Unpacked() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(out_)) names.push_back(entry.path().filename());
    return names;
  }

  // Must stay above zip_ and out_: members are initialised in the order of declaration, and both
  // paths are built from it.
  const test::TempFolder folder_;
  const std::filesystem::path zip_ = folder_ / "a.zip";
  const std::filesystem::path out_ = folder_ / "out";
  std::string content_;
};

TEST_F(ZipArchiveTest, TheSystemsUnzipReadsOurPasswordArchive) {
  Pack({"one.txt"}, "secret");
  EXPECT_FALSE(Shell("unzip -qq -t -P wrong a.zip"));
  ASSERT_TRUE(Shell("unzip -qq -P secret a.zip -d out"));
  EXPECT_EQ(ReadWholeFile(out_ / "one.txt"), content_);
}

TEST_F(ZipArchiveTest, ReadsTheSystemsArchiveOnlyWithItsPassword) {
  // The second zip call adds to the same archive, which then mixes an encrypted entry with plain
  // ones and a directory entry.
  ASSERT_TRUE(Shell("mkdir folder && zip -q -P secret a.zip long.txt && zip -q a.zip folder empty.txt"));
  WriteFileAtomically(out_ / "long.txt", "earlier");
  // Lengths 0 to 49, so the first guess is the empty password. Traditional zip encryption checks a
  // password by very few bits, so a wrong one can pass that check by chance; the earlier file has
  // to survive even then.
  for (int guess = 0; guess < 50; ++guess) EXPECT_FALSE(Unpack(std::string(guess, 'x')));
  EXPECT_EQ(ReadWholeFile(out_ / "long.txt"), "earlier");

  ASSERT_TRUE(Unpack("secret"));
  EXPECT_THAT(Unpacked(), testing::UnorderedElementsAre("long.txt", "empty.txt"));
  EXPECT_EQ(ReadWholeFile(out_ / "long.txt"), content_);
}

TEST_F(ZipArchiveTest, SkipsAndReportsAnEntryThatCannotBeWrittenWhereItBelongs) {
  for (const std::string& name :
       {std::string("../x"), std::string("/x"), std::string("..\\x"), std::string("no/x"), std::string(240, 'x')}) {
    // The second name holds two dots but no parent step, so it must come out, and being packed
    // last it shows that unpacking goes on after the refused entry.
    Pack({name, "a..b"});
    EXPECT_FALSE(Unpack()) << name;
    EXPECT_THAT(Unpacked(), testing::ElementsAre("a..b")) << name;
    EXPECT_FALSE(std::filesystem::exists(folder_ / "x"));
  }
}

TEST_F(ZipArchiveTest, RefusesAnEntryWithABadChecksum) {
  // With -0 the text is stored uncompressed, so the middle byte of the archive is file data.
  // Flipping one bit there leaves the structure readable and only the checksum wrong.
  ASSERT_TRUE(Shell("zip -q -0 a.zip long.txt"));
  std::string bytes = *ReadWholeFile(zip_);
  bytes[bytes.size() / 2] ^= 1;
  WriteFileAtomically(zip_, bytes);
  EXPECT_FALSE(Unpack());
  EXPECT_THAT(Unpacked(), testing::IsEmpty());
}

}  // namespace
