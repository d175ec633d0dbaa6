#include "tests/physics/FuzzTable.h"

namespace {

// Random bytes are hardly ever a block that is accepted, so the input edits a sound one.
struct Edit {
  std::uint8_t ball = 0;
  std::uint8_t word = 0;  // most often one of the position
  std::uint32_t value = 0;

  static constexpr void Fields(auto& io, auto& self) { io(self.ball, self.word, self.value); }

  std::size_t Offset(int ballCount) const {
    const unsigned wordCount = word < 128 ? 6 : kPackagedBallSize / sizeof value;
    return static_cast<unsigned>(ball % ballCount) * kPackagedBallSize + word % wordCount * sizeof value;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const PoolTablePtr table = test::FuzzTable(data[0]);
  wire::Bytes block(table->PackageBalls(nullptr, 0));
  table->PackageBalls(block.data(), static_cast<unsigned>(block.size()));
  for (wire::Reader edits({data + 1, size - 1}); const auto edit = edits.Read<Edit>();) {
    std::memcpy(&block[edit->Offset(table->GetBallCount())], &edit->value, sizeof edit->value);
  }
  table->RestoreBalls(data, static_cast<unsigned>(size));
  if (table->RestoreBalls(block.data(), static_cast<unsigned>(block.size()))) test::Exercise(*table);
  return 0;
}
