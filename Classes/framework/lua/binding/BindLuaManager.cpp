/*
 * Publishes the C++ LuaManager as a Lua class of the same name. A script gets an object from "new"
 * or "getInstance" and calls methods on it with a colon; the wrapper made by Bind turns the first
 * value into the object, converts the rest and calls the member function. The lists below are
 * grouped by subject only, as they all fill one table.
 */
#include <tolua++.h>

#include <deque>

#include "engine/core/Immortal.h"
#include "framework/lua/LuaManager.h"
#include "framework/lua/binding/Binder.h"

namespace script {
namespace {

// Serves both as the name of the global table and as the type that objects are pushed and checked
// with, so the two stay equal.
constexpr char kClass[] = "LuaManager";

// A method's object.
struct Self {
  LuaManager* manager = nullptr;
};

// Describe finds this overload through the type of its argument, so it must stay in the same
// namespace as Self. An object of another class gives false, and the call ends in a Lua error.
bool Read(lua_State* state, int place, Self& out) {
  out.manager = static_cast<LuaManager*>(ReadObject(state, place, kClass));
  return out.manager != nullptr;
}

template <class Result, class... Parameters>
void Bind(Binder& methods, const char* name, Result (LuaManager::*method)(Parameters...)) {
  // Parameter types come from the method itself, so changing a signature changes what scripts may
  // pass. A trailing optional parameter may be left out by the script.
  methods.Method(name, [method](Self self, Parameters... values) { return (self.manager->*method)(values...); });
}

// Called on the class or on any object.
void BindFactory(Binder& methods, const char* name, LuaManager* (*make)()) {
  const auto call = [make](lua_State* state) {
    // Pushed without ownership: Lua's collector does not delete the object.
    tolua_pushusertype(state, make(), kClass);
    return 1;
  };
  // The class or object before the colon is not counted, which leaves zero arguments.
  // LuaManager.getInstance() with a dot has nothing to discount, counts as -1 and is refused.
  methods.Add(name, {.call = call, .isMethod = true});
}

// Scripts never give these back.
LuaManager* MakeUnshared() { return &engine::Immortal<std::deque<LuaManager>>().emplace_back(); }

// The Lua name is the C++ name, so renaming a method breaks the scripts that call it. An
// overloaded method cannot be bound this way, as its address would be ambiguous.
#define BIND(method) Bind(methods, #method, &LuaManager::method)

void BindSetUp(Binder& methods) {
  BIND(InitData);
  BIND(getLuaAppVersion);
  BIND(getLuaResVersion);
  BIND(getLuaDocVersion);
  BIND(getLuaResPath);
  BIND(Android_Print);
}

void BindDialogs(Binder& methods) {
  BIND(CreateNewScene);
  BIND(showTipsLayer);
  BIND(showLoadingLayer);
  BIND(showMsgOneLayer);
  BIND(showMsgTwoLayer);
  BIND(closeModalLayer);
  BIND(createUbbRichText);
  BIND(showHelpLayer);
  BIND(ShowCommonHelpLayer);
  BIND(showChampHelp);
  BIND(NeedToShowDocSelectLayer);
  BIND(ShowDocSelectLayer);
  BIND(showFacebookLike);
}

void BindDevice(Binder& methods) {
  BIND(getLocLanguage);
  BIND(getLocTtfName);
  BIND(getLocNumTtfName);
  BIND(getLocSysTtfName);
  BIND(upDataAppLanguage);
  BIND(getDeviceModel);
  BIND(GetDeviceWithModel);
  BIND(getServerTime);
  BIND(getCsvFileString);
  BIND(registNotification);
  BIND(removeNotification);
}

void BindPlayer(Binder& methods) {
  BIND(getUserId);
  BIND(getUserTmpPwd);
  BIND(getUserName);
  BIND(getbOnLine);
  BIND(GetHeadSprite);
  BIND(UpBanknoteList);
  BIND(GetBanknoteList);
  BIND(BuyBankNote);
  BIND(BuySuccess);
  BIND(GetBanknoteListSuccess);
  BIND(Console_AddChip);
  BIND(Console_AddBankNote);
  BIND(Console_UnlockAllMap);
  BIND(Console_ClearMap);
}

void BindChampionMode(Binder& methods) {
  BIND(SetAllCardId);
  BIND(SetUserCardId);
  BIND(GetMapListInCard);
  BIND(GetMapInfo);
  BIND(playChampionGame);
  BIND(prefetchChampionGame);
  BIND(continueChampionGame);
  BIND(exitChampionGame);
  BIND(replayChampionGame);
  BIND(SharePuzzleResult);
  BIND(ShareCelebrity);
  BIND(setDifficultLv);
  BIND(setLastFaceType);
  BIND(PuzzleToHelp);
}

void BindResources(Binder& methods) {
  BIND(addPlistFile);
  BIND(removePlistFile);
  BIND(addImgFile);
  BIND(removeImgFile);
  BIND(addUiFile);
  BIND(removeUiFile);
  BIND(clearAllRes);
  BIND(playEffect);
  BIND(stopEffect);
  BIND(playMusic);
  BIND(stopMusic);
}

void BindWebAndStorage(Binder& methods) {
  BIND(getHttpData);
  BIND(postHttpData);
  BIND(StorageInitWithPath);
  BIND(getLocalData);
  BIND(setLocalData);
  BIND(base64Encode);
  BIND(base64Decode);
  BIND(CompareArchive);
  BIND(StatisticsEvents_Custom);
}

#undef BIND

}  // namespace

void BindLuaManager(lua_State* state) {
  // No collector is given, in keeping with objects that Lua does not own.
  Binder methods(state, kClass, {.type = kClass, .base = "HttpRequestProtocol"});
  BindFactory(methods, "new", MakeUnshared);
  BindFactory(methods, "getInstance", LuaManager::getInstance);
  BindSetUp(methods);
  BindDialogs(methods);
  BindDevice(methods);
  BindPlayer(methods);
  BindChampionMode(methods);
  BindResources(methods);
  BindWebAndStorage(methods);
}

}  // namespace script
