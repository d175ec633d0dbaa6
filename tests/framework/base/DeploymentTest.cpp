/*
 * Loads a small settings file and checks which lines count and what the getters return.
 */
#include <gmock/gmock.h>

#include "engine/io/FileIo.h"
#include "framework/base/Deployment.h"
#include "tests/support/Paths.h"

namespace {

TEST(Deployment, ReadsAFileUpToItsFirstBadLine) {
  const test::TempFolder folder;
  engine::WriteFileAtomically(folder / "a.ini", "# note\r\n\nport = 80\r\nurl=a=b\nodd = 8x\nbroken\n");
  EXPECT_THAT(Deployment::LoadFile(folder / "a.ini").value(), testing::HasSubstr("a.ini:6"));
  EXPECT_EQ(Deployment::Number("port"), 80);
  EXPECT_EQ(Deployment::Text("url"), "a=b");
  // The line is well formed but 8x is no number, so the fallback is returned.
  EXPECT_EQ(Deployment::Number("odd", 7), 7);
  EXPECT_EQ(Deployment::Text("absent", "fallback"), "fallback");
  EXPECT_TRUE(Deployment::LoadFile(folder / "missing.ini"));
}

}  // namespace
