/*
 * Ties each patch folder to a version number kept in the settings, empties the folder when the
 * number differs, and then puts the folders into the search path.
 */
#include "framework/resources/PatchFolders.h"

#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "framework/platform/Utility.h"

namespace PatchFolders {
namespace {

void PrepareFolder(const std::string& path, const char* versionKey, int version) {
  if (engine::Settings::Get().GetInt(versionKey) != version) Utility::DelFileWithPath(path);
  Utility::CreatDir(path);
  // Saved last: a run that breaks off before this line deletes the folder again at the next start.
  engine::Settings::Get().Save(versionKey, version);
}

}  // namespace

int AppResVersion() { return engine::Value(Utility::getAppVersion() * 1000.0f).AsInt(); }

std::string ResPath() { return engine::Files::Get().WritablePath() + "res/"; }

std::string LuaPath() { return engine::Files::Get().WritablePath() + "lua/"; }

void Prepare() {
  PrepareFolder(ResPath(), "GameVer", AppResVersion());
  PrepareFolder(LuaPath(), "LastLuaVersion", kLuaResVersion);
  // Each folder goes in front of those added before it, so the last one here is searched first.
  for (const std::string& folder : {ResPath(), std::string("lua.bundle/"), LuaPath()}) {
    engine::Files::Get().AddSearchPath(folder, engine::Files::Order::First);
  }
}

}  // namespace PatchFolders
