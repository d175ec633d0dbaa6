#pragma once

#include <string>

// The writable folders that receive downloaded patches. A file in them wins over the packaged one.
namespace PatchFolders {

// The version of the packaged Lua resources.
inline constexpr int kLuaResVersion = 36;
// The version of the other packaged resources: the app's version times 1000, truncated.
int AppResVersion();

// Both end in "/".
std::string ResPath();
std::string LuaPath();

// Empties a folder whose patches were made for other packaged resources, creates both, and orders the search paths:
// patched Lua, "lua.bundle/", patched resources, packaged resources.
void Prepare();

}  // namespace PatchFolders
