/*
 * The first byte picks the table, the rest becomes its shot record, played if accepted.
 */
#include "tests/physics/FuzzTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const PoolTablePtr table = test::FuzzTable(data[0]);
  if (table->RestoreHitParams(data + 1, static_cast<unsigned>(size - 1))) test::Exercise(*table);
  return 0;
}
