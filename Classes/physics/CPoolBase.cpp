/*
 * Makes the two kinds of table behind the CPoolBase interface and copies state between tables. The
 * copying functions downcast without a check, so they must be given only tables that derive from
 * KQBASE::Table.
 */
#include "physics/CPoolBase.h"

#include "physics/table/CPoolGame.h"
#include "physics/table/CPoolSnooker.h"
#include "physics/table/Table.h"

CPoolBase* GetPoolBaseObject2() { return new KQBASE::CPoolGame; }

CPoolBase* GetPoolBaseObject3() { return new KQBASE::CPoolSnooker; }

void DllLoad() {}

void DllUnLoad() {}

// Every table of the factories is a Table.
PoolTablePtr CopyPoolTable(const CPoolBase& table) {
  return PoolTablePtr(static_cast<const KQBASE::Table&>(table).CopyForSearch());
}

void TakeBallsAndCue(CPoolBase& table, const CPoolBase& copy) {
  static_cast<KQBASE::Table&>(table).TakeBallsAndCue(static_cast<const KQBASE::Table&>(copy));
}
