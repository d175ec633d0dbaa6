#include <gtest/gtest.h>

#include <fstream>

#include "editor/PuzzleEditTool.h"
#include "engine/io/FileIo.h"
#include "framework/base/Xxtea.h"
#include "tests/support/Paths.h"

namespace {

// The game reads the copy with its data-file key; a source that cannot be read leaves the old copy and says so.
TEST(EncryptedCopy, TheSourceGoesIntoTheTargetAndIsDeleted) {
  const test::TempFolder folder;
  const std::string source = (folder / "test.xml").string();
  const std::string target = (folder / "33.xml").string();
  std::ofstream(source) << "<stage/>";
  ASSERT_TRUE(PuzzleEditTool::XXTEAAndCopyFile(target, source));
  EXPECT_FALSE(std::filesystem::exists(source));
  EXPECT_EQ(xxtea::Decrypt(engine::ReadWholeFile(target).value_or(""), xxtea::DataFileKey()).value_or(""), "<stage/>");

  EXPECT_FALSE(PuzzleEditTool::XXTEAAndCopyFile(target, source));
  EXPECT_EQ(xxtea::Decrypt(engine::ReadWholeFile(target).value_or(""), xxtea::DataFileKey()).value_or(""), "<stage/>");
}

}  // namespace
