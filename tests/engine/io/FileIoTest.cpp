#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/FileIo.h"
#include "tests/support/Paths.h"

namespace engine {
namespace {

TEST(FileIo, ReplacesAFileWithAnyBytes) {
  const test::TempFolder folder;
  for (const std::string& bytes : {std::string(40000, 'x'), std::string("a\0b", 3), std::string()}) {
    ASSERT_TRUE(WriteFileAtomically(folder / "save", bytes));
    EXPECT_EQ(ReadWholeFile(folder / "save"), bytes);
  }
}

TEST(FileIo, AFailedSaveLeavesNothingBehind) {
  const test::TempFolder folder;
  std::filesystem::create_directories(folder / "taken/child");
  EXPECT_FALSE(WriteFileAtomically(folder / "taken", "bytes"));
  EXPECT_FALSE(WriteFileAtomically(folder / "missing/save", "bytes"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
  EXPECT_FALSE(ReadWholeFile(folder / "taken"));
}

// Missing, unreadable and empty are three answers: a caller that writes a fresh file for a missing one must not do so
// for one it was only kept out of.
TEST(FileIo, TellsAMissingFileFromAnUnreadableAndAnEmptyOne) {
  const test::TempFolder folder;
  ASSERT_TRUE(WriteFileAtomically(folder / "empty", ""));
  ASSERT_TRUE(WriteFileAtomically(folder / "full", "bytes"));
  std::filesystem::create_directories(folder / "folder");
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  const struct {
    const char* name;
    FileState state;
    std::string bytes;
  } cases[] = {
      {"missing", FileState::Missing, ""}, {"empty", FileState::Read, ""},
      {"full", FileState::Read, "bytes"},  {"folder", FileState::Unreadable, ""},
      {"pipe", FileState::Unreadable, ""}, {"missing/below", FileState::Missing, ""},
  };
  for (const auto& c : cases) {
    const FileContents contents = ReadFileContents(folder / c.name);
    EXPECT_EQ(contents.state, c.state) << c.name;
    EXPECT_EQ(contents.bytes, c.bytes) << c.name;
  }
  // The owner's permission bits do not keep root out.
  if (::geteuid() != 0) {
    ASSERT_TRUE(WriteFileAtomically(folder / "locked", "secret"));
    ASSERT_EQ(::chmod((folder / "locked").c_str(), 0), 0);
    EXPECT_EQ(ReadFileContents(folder / "locked").state, FileState::Unreadable);
  }
}

}  // namespace
}  // namespace engine
