#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
