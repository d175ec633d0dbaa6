#include "tests/net/socket/SocketFixture.h"

namespace test {
namespace {

using namespace NCLIB;
using wire::Bytes;

std::optional<Bytes> Restored(const Bytes& bytes) {
  CNcPackage package;
  if (!package.Restore(bytes.data(), static_cast<std::uint32_t>(bytes.size()))) return std::nullopt;
  return Bytes(package.Bytes().begin(), package.Bytes().end());
}

// The blocks are stored ones: a flag byte, the block's size, the data's size, the data.
TEST(Package, RestoresOnlyWhatTheFramingAllows) {
  const Bytes six{1, 2, 3, 4, 5, 6};
  EXPECT_EQ(Restored({13, 0, 0, 0, 0x44, 9, 6, 1, 2, 3, 4, 5, 6}), six);
  EXPECT_EQ(Restored({15, 0, 0, 0, 0x44, 9, 6, 1, 2, 3, 4, 5, 6, 9, 9}), six) << "trailing bytes";
  EXPECT_EQ(Restored({4, 0, 0, 0}), Bytes{}) << "heartbeat";

  const std::pair<const char*, Bytes> refused[] = {
      {"twelve bytes", {12, 0, 0, 0, 0x44, 8, 5, 1, 2, 3, 4, 5}},
      {"block of eight", {13, 0, 0, 0, 0x44, 8, 5, 1, 2, 3, 4, 5, 0}},
      {"wrong length", {14, 0, 0, 0, 0x44, 9, 6, 1, 2, 3, 4, 5, 6}},
      {"block beyond the package", {13, 0, 0, 0, 0x44, 10, 7, 1, 2, 3, 4, 5, 6}},
      {"no data", {13, 0, 0, 0, 0x44, 9, 0, 1, 2, 3, 4, 5, 6}},
      {"above 10 MiB", {14, 0, 0, 0, 0x47, 10, 0, 0, 0, 1, 0, 0xA0, 0, 0}},
      {"no length", {3, 0, 0}},
  };
  for (const auto& [what, bytes] : refused) EXPECT_EQ(Restored(bytes), std::nullopt) << what;
}

TEST(Package, ChangesFormInPlace) {
  const Bytes payload(5000, 7);
  CNcPackage package;
  EXPECT_FALSE(package.EnCodec() || package.IsEmptyPackge());
  ASSERT_TRUE(package.SetData(payload.data(), 5000, false) && package.EnCodec() && package.EnCodec());
  EXPECT_LT(package.Bytes().size(), 500u);
  CNcPackage copy = package;
  ASSERT_TRUE(copy.DeCodec());
  EXPECT_THAT(copy.Bytes(), testing::ElementsAreArray(payload));

  ASSERT_TRUE(package.SetData(nullptr, 0, false) && package.EnCodec() && package.IsEmptyPackge());
  EXPECT_THAT(package.Bytes(), testing::ElementsAre(4, 0, 0, 0));
  EXPECT_FALSE(package.Package(nullptr, 3) || package.Package("x", 0) || package.SetData("\5\0\0\0", 4, true));
}

}  // namespace
}  // namespace test
