/*
 * The first byte picks the table, the rest is loaded as a layout and played if accepted.
 */
#include "tests/physics/FuzzTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const PoolTablePtr table = test::FuzzTable(data[0]);
  int seed = 1;
  if (table->LoadBalls(data + 1, static_cast<unsigned>(size - 1), &seed)) test::Exercise(*table);
  return 0;
}
