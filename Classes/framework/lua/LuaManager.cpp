// The start of the scripts, and the game's calls of their globals.
#include "framework/lua/LuaManager.h"

#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "engine/services/LuaHost.h"
#include "framework/lua/binding/Binder.h"
#include "framework/resources/PatchFolders.h"

using engine::Files;
using engine::LuaHost;

namespace {

// The arguments are pushed from left to right, so the last one ends on top of the stack, and their
// number tells the host how many to take. With none, nothing is pushed and the count is 0.
int CallGlobal(const char* name, const auto&... arguments) {
  (script::Push(LuaHost::Get().State(), arguments), ...);
  return LuaManager::executeGlobalFunction(name, sizeof...(arguments));
}

}  // namespace

void LuaManager::InitData() {
  // Both bindings come before "Main.lua" runs, so the script finds the engine and this class from
  // its first line.
  script::BindEngine(LuaHost::Get().State());
  script::BindLuaManager(LuaHost::Get().State());
  // A patched script wins over the packaged one.
  Files::Get().AddSearchPath("lua.bundle/", Files::Order::First);
  // A later addition goes in front of an earlier one, so swapping these two calls would let the
  // packaged scripts hide the patched ones.
  Files::Get().AddSearchPath(getLuaResPath(), Files::Order::First);
  LuaHost::Get().RunFile("Main.lua");
}

int LuaManager::getLuaResVersion() { return PatchFolders::kLuaResVersion; }

std::string LuaManager::getLuaResPath() { return PatchFolders::LuaPath(); }

// The text is passed as an argument and not as the format, so braces in it are printed as they
// stand.
void LuaManager::Android_Print(Text text) { engine::LogError("Android_Print: {}", text); }

// The caller must have pushed exactly this many values; a higher count would also take values that
// belong to someone else.
int LuaManager::executeGlobalFunction(const char* name, int argumentCount) {
  return LuaHost::Get().CallGlobal(name, argumentCount);
}

void LuaManager::applicationWillEnterForeground() { CallGlobal("applicationWillEnterForeground"); }

void LuaManager::applicationDidEnterBackground() { CallGlobal("applicationDidEnterBackground"); }

void LuaManager::entryChampionLobby(bool fromLobby) {
  CallGlobal("entryChampionLobby", fromLobby);
  // Set after the call, once the scripts have put up their scene. The notice about renewed storage
  // follows last because it needs those screens.
  inChampionMode_ = true;
  TellOfRenewedStorage();
}

int LuaManager::ShowDocSelectLayer() { return CallGlobal("ShowDocSelectLayer"); }

void LuaManager::upDataAppLanguage() { CallGlobal("upDataAppLanguage"); }

void LuaManager::CompareArchive(Text archive) { CallGlobal("CompareArchive", archive); }

void LuaManager::endChampionGame(Text result) { CallGlobal("endChampionGame", result); }

// A missing global or a script error gives 0, and so false.
bool LuaManager::replayChampionGame(Text description) { return CallGlobal("replayChampionGame", description) > 0; }

void LuaManager::BuySuccess() { CallGlobal("BuySuccess"); }

bool LuaManager::CreditPurchase(Text orderId, std::uint64_t chips) {
  // A double holds whole numbers exactly up to 2 to the power of 53; a larger amount may be
  // rounded.
  return CallGlobal("CreditPurchase", orderId, static_cast<double>(chips)) > 0;
}

void LuaManager::GetBanknoteListSuccess() { CallGlobal("GetBanknoteListSuccess"); }

void LuaManager::Console_AddChip(int amount) { CallGlobal("Console_AddChip", std::max(amount, 1)); }

void LuaManager::Console_AddBankNote(int amount) { CallGlobal("Console_AddBankNote", std::max(amount, 1)); }

void LuaManager::Console_UnlockAllMap() { CallGlobal("Console_UnlockAllMap"); }

void LuaManager::USHttpRequestWeb(Text mark, Text body) {
  if (!body.empty()) CallGlobal("httpRequestWebCallback", mark, body);
}
