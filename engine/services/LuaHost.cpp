#include "engine/services/LuaHost.h"

#include <algorithm>
#include <lua.hpp>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/services/Files.h"
#include "engine/services/Value.h"

extern "C" int luaopen_cjson(lua_State* state);

namespace engine {
namespace {

constexpr char kScriptErrorHandler[] = "__G__TRACKBACK__";

// Source text only: the virtual machine trusts byte code blindly.
bool Compile(lua_State* state, std::string_view code, const std::string& chunkName) {
  if (!code.starts_with(LUA_SIGNATURE[0]))
    return luaL_loadbufferx(state, code.data(), code.size(), chunkName.c_str(), "t") == 0;
  lua_pushfstring(state, "%s: not source text", chunkName.c_str() + 1);
  return false;
}

// Raw, since a script may guard its globals with a metatable that raises errors.
void PushGlobal(lua_State* state, const char* name) {
  lua_pushstring(state, name);
  lua_rawget(state, LUA_GLOBALSINDEX);
}

std::string ModuleFile(std::string name) {
  if (name.ends_with(".lua")) return name;
  std::ranges::replace(name, '.', '/');
  return name + ".lua";
}

// Pushes the module's chunk, or where it was sought. False, with the message pushed, when it does not compile.
bool PushModule(lua_State* state, const char* name) {
  const std::string file = ModuleFile(name);
  if (const std::optional<std::string> code = Files::Get().Read(file)) return Compile(state, *code, "@" + file);
  lua_pushfstring(state, "\n\tno resource '%s'", file.c_str());
  return true;
}

int FindModule(lua_State* state) { return PushModule(state, luaL_checkstring(state, 1)) ? 1 : lua_error(state); }

int Print(lua_State* state) {
  const int count = lua_gettop(state);
  lua_pushliteral(state, "");
  for (int place = 1; place <= count; ++place) {
    lua_pushstring(state, place > 1 ? "\t" : "");
    lua_getglobal(state, "tostring");
    lua_pushvalue(state, place);
    lua_call(state, 1, 1);
    lua_concat(state, 3);
  }
  LogInfo("Lua: {}", lua_tostring(state, -1));
  return 0;
}

// Runs where the error was raised, while the frames that led to it still stand.
int HandleError(lua_State* state) {
  PushGlobal(state, kScriptErrorHandler);
  if (lua_isfunction(state, -1)) {
    lua_pushvalue(state, 1);
    lua_pcall(state, 1, 0, 0);
  }
  luaL_traceback(state, state, lua_isstring(state, 1) ? lua_tostring(state, 1) : "(not a text)", 1);
  return 1;
}

// Modules come from "package.preload" and the search paths, never from the folder the game was started in.
void InstallLoaders(lua_State* state) {
  lua_getglobal(state, "package");
  lua_getfield(state, -1, "preload");
  lua_pushcfunction(state, luaopen_cjson);
  lua_setfield(state, -2, "cjson");
  lua_newtable(state);
  lua_getfield(state, -3, "loaders");
  lua_rawgeti(state, -1, 1);
  lua_rawseti(state, -3, 1);
  lua_pop(state, 1);
  lua_pushcfunction(state, FindModule);
  lua_rawseti(state, -2, 2);
  lua_setfield(state, -3, "loaders");
  lua_pop(state, 2);
}

int ToResult(lua_State* state, int place) {
  if (lua_type(state, place) == LUA_TNUMBER) return Value(lua_tonumber(state, place)).AsInt();
  return lua_isboolean(state, place) ? lua_toboolean(state, place) : 0;
}

}  // namespace

void LuaHost::Closer::operator()(lua_State* state) const { lua_close(state); }

LuaHost& LuaHost::Get() {
  // Never destroyed: closing it would release scripts' nodes after the renderer has gone.
  return Immortal<LuaHost>();
}

LuaHost::LuaHost() : state_(luaL_newstate()) {
  luaL_openlibs(State());
  lua_register(State(), "print", Print);
  InstallLoaders(State());
}

bool LuaHost::RunFile(std::string_view name) {
  if (const std::optional<std::string> code = Files::Get().Read(name)) return Run(*code, "@" + std::string(name));
  ReportError("missing script " + std::string(name));
  return false;
}

bool LuaHost::RunString(std::string_view code, std::string_view chunkName) {
  return Run(code, "=" + std::string(chunkName));
}

bool LuaHost::Run(std::string_view code, const std::string& chunkName) {
  if (Compile(State(), code, chunkName)) return Call(0, 0);
  PopError();
  return false;
}

bool LuaHost::Call(int argumentCount, int resultCount) {
  const int handler = lua_gettop(State()) - argumentCount;
  lua_pushcfunction(State(), HandleError);
  lua_insert(State(), handler);
  const bool succeeded = lua_pcall(State(), argumentCount, resultCount, handler) == 0;
  lua_remove(State(), handler);
  if (!succeeded) PopError();
  return succeeded;
}

int LuaHost::CallGlobal(const char* name, int argumentCount) {
  const int base = lua_gettop(State()) - argumentCount;
  PushGlobal(State(), name);
  lua_insert(State(), base + 1);
  const int result = lua_isfunction(State(), base + 1) && Call(argumentCount, 1) ? ToResult(State(), -1) : 0;
  lua_settop(State(), base);
  return result;
}

void LuaHost::PopError() {
  ReportError(lua_isstring(State(), -1) ? lua_tostring(State(), -1) : "unknown error");
  lua_pop(State(), 1);
}

void LuaHost::ReportError(std::string_view message) {
  ++errorCount_;
  ReportProblem("Lua error: " + std::string(message));
}

}  // namespace engine
