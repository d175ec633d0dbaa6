#include "physics/CPoolBase.h"

#include "physics/table/CPoolGame.h"
#include "physics/table/CPoolSnooker.h"

CPoolBase* GetPoolBaseObject2() { return new KQBASE::CPoolGame; }

CPoolBase* GetPoolBaseObject3() { return new KQBASE::CPoolSnooker; }

void DllLoad() {}

void DllUnLoad() {}
