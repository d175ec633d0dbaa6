/*
 * Defines two load hooks with empty bodies, so calling them does nothing.
 */
#include "physics/CPoolBase.h"

void DllLoad() {}

void DllUnLoad() {}
