#pragma once

// Starts the network thread, and has every frame run the handlers of the events it recorded. Call it once, before any
// other timer is started, so that a frame's handlers come before its timers.
void NcEngineNetWorkInit();
