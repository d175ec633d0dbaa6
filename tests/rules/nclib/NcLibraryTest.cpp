/*
 * Checks the NCLIB helpers for random numbers, files and ini profiles against exact values and
 * bytes. The file tests share a fixture whose temporary folder gives each test a path of its own,
 * where nothing exists until the test writes it. They put raw bytes there, act through the library
 * and compare the bytes left behind, so line endings and untouched lines count too.
 */
#include <gtest/gtest.h>

#include "engine/io/FileIo.h"
#include "rules/nclib/NcIniFile.h"
#include "rules/nclib/NcRand.h"
#include "tests/support/Paths.h"

namespace NCLIB {
namespace {

using namespace std::string_literals;

TEST(NcRand, ACallersStateIsIndependentOfTheSharedOne) {
  std::int32_t state = 1;
  // Both sequences start alike, so this holds only while nothing else in the process has drawn
  // from the shared state.
  for (const int expected : {41, 18467, 6334, 26500}) {
    EXPECT_EQ(NcRand(&state), expected);
    EXPECT_EQ(NcRand(nullptr), expected);
  }
}

class NcFiles : public testing::Test {
 protected:
  void Put(std::string_view bytes) { engine::WriteFileAtomically(path_, bytes); }
  std::string Get() { return engine::ReadWholeFile(path_).value_or("missing"); }

  test::TempFolder folder_;
  std::string name_ = folder_ / "file";
  const char* path_ = name_.c_str();
};

TEST_F(NcFiles, OpenFlagsAndSizeLimitsAreKept) {
  EXPECT_FALSE(NcCreateIStreamOnFile(path_));
  EXPECT_EQ(NcOpenFile(path_, kNcOpenWrite), kNcNoFile);
  Put("hello");
  EXPECT_EQ(NcReadWholeFile(path_, 5), "hello");
  // The limit is inclusive, and a file one byte over it gives nothing rather than a cut text.
  EXPECT_EQ(NcReadWholeFile(path_, 4), std::nullopt);
  EXPECT_EQ(NcOpenFile(path_, kNcOpenWrite | kNcOpenCreate | kNcOpenExclusive), kNcNoFile);
  EXPECT_TRUE(NcCloseFile(NcOpenFile(path_, kNcOpenWrite | kNcOpenTruncate)));
  EXPECT_EQ(Get(), "");
}

TEST_F(NcFiles, IniEditsLeaveOtherLinesAsTheyAre) {
  Put("\xEF\xBB\xBF[ One ]\n a = 1 \r;b=2\nlong=a long value that goes away\n\n[two]\nc=x");
  CNcIniFile ini;
  ASSERT_TRUE(ini.Open(path_, false));
  EXPECT_EQ(ini.ReadInt("ONE", "A", 9), 1);
  EXPECT_EQ(ini.ReadInt("one", ";b", 9), 9);
  EXPECT_EQ(ini.ReadInt("two", "c", 9), 9);
  EXPECT_EQ(ini.ReadString(nullptr, nullptr, ""), "One\0two\0"s);
  EXPECT_EQ(ini.ReadString("one", nullptr, ""), "a\0long\0"s);

  ini.WriteString("one", "long", nullptr);
  // The new key goes after the section's last key, so d lands behind a and before the comment
  // line.
  ini.WriteInt("one", "d", -4);
  ini.WriteInt("three", "e", 5);
  EXPECT_FALSE(ini.WriteString("one", "a", "1\n[forged]"));
  ini.Close();
  EXPECT_EQ(Get(), "\xEF\xBB\xBF[ One ]\n a = 1 \rd=-4\r\n;b=2\n\n[two]\nc=x\r\n[three]\r\ne=5\r\n");

  EXPECT_TRUE(NcWriteProfileString("two", nullptr, nullptr, path_));
  ASSERT_TRUE(ini.Open(NcCreateIStreamOnFile(path_).get()));
  EXPECT_EQ(ini.ReadString(nullptr, nullptr, ""), "One\0three\0"s);
  EXPECT_FALSE(ini.WriteInt("one", "a", 2));
}

TEST_F(NcFiles, AStructureIsGuardedByItsChecksum) {
  const std::array<std::uint8_t, 2> written{0xAB, 0x60};
  std::array<std::uint8_t, 2> read{};
  ASSERT_TRUE(NcWriteProfileStruct("s", "k", written.data(), 2, path_));
  // The last byte is the low byte of the sum: 0xAB + 0x60 = 0x10B, so 0B.
  EXPECT_EQ(Get(), "[s]\r\nk=AB600B\r\n");
  EXPECT_FALSE(NcReadProfileStruct("s", "k", read.data(), 1, path_));
  EXPECT_TRUE(NcReadProfileStruct("s", "k", read.data(), 2, path_));
  EXPECT_EQ(read, written);

  char cut[4];
  EXPECT_EQ(NcReadProfileString("s", "k", "", cut, sizeof cut, path_), 3U);
  EXPECT_STREQ(cut, "AB6");
  // The data now sums to 0x10C, which no longer fits the stored 0B.
  Put("[s]\nk=AB610B");
  EXPECT_FALSE(NcReadProfileStruct("s", "k", read.data(), 2, path_));
}

}  // namespace
}  // namespace NCLIB
