/*
 * Registers C++ functions in Lua tables and runs them when scripts call. Add stores a Binding for
 * good and gives Lua a closure of Dispatch that points to it. On a call, Dispatch checks the
 * number of arguments, TryCall converts them and runs the function, and a failure becomes a Lua
 * error only after the C++ objects are gone.
 */
#include "framework/lua/binding/Binder.h"

#include <tolua++.h>

#include <map>

#include "engine/core/Immortal.h"

namespace script {
namespace {

// A number of results is never negative, so this cannot be mistaken for one.
constexpr int kFailed = -1;

// By "owner:name". Lua's functions point into it.
struct Bindings : std::map<std::string, Binding> {};

// On failure the message is on the stack.
int TryCall(lua_State* state, const Binding& binding) {
  try {
    if (const std::optional<int> results = binding.call(state)) return *results;
    lua_pushfstring(state, "invalid arguments in function 'lua_JxReginsterBinding_%s_%s'", binding.owner.c_str(),
                    binding.name.c_str());
  } catch (const std::exception& error) {
    lua_pushstring(state, error.what());
  }
  return kFailed;
}

// The only place that raises Lua errors. It holds nothing that needs destroying.
int Dispatch(lua_State* state) {
  const auto& binding = *static_cast<const Binding*>(lua_touserdata(state, lua_upvalueindex(1)));
  // For object:name("a", 1) the stack holds three values, and the count is 2.
  const int count = lua_gettop(state) - (binding.isMethod ? 1 : 0);
  if (count < binding.required || count > binding.allowed) {
    return luaL_error(state, "%s:%s has wrong number of arguments: %d, was expecting %d \n", binding.owner.c_str(),
                      binding.name.c_str(), count, binding.required);
  }
  const int results = TryCall(state, binding);
  return results == kFailed ? lua_error(state) : results;
}

void OpenGlobals(lua_State* state) {
  tolua_open(state);
  tolua_module(state, nullptr, 0);
  tolua_beginmodule(state, nullptr);
}

}  // namespace

Binder::Binder(lua_State* state, const char* name) : state_(state), name_(name) {
  OpenGlobals(state);
  tolua_module(state, name, 0);
  tolua_beginmodule(state, name);
}

Binder::Binder(lua_State* state, const char* name, const Class& description) : state_(state), name_(name) {
  OpenGlobals(state);
  // An empty base name means no base class, so there is no type to register.
  if (*description.base) tolua_usertype(state, description.base);
  tolua_usertype(state, description.type);
  tolua_cclass(state, name, description.type, description.base, description.collector);
  tolua_beginmodule(state, name);
}

Binder::~Binder() {
  // Closes the binder's own table, then the globals that OpenGlobals left open.
  tolua_endmodule(state_);
  tolua_endmodule(state_);
}

void Binder::Add(const char* name, Binding binding) {
  binding.owner = name_;
  binding.name = name;
  // Map entries do not move, so the pointer given to Lua stays good. Adding the same owner and
  // name again keeps the first binding.
  Binding& kept = engine::Immortal<Bindings>().try_emplace(name_ + ":" + name, std::move(binding)).first->second;
  lua_pushstring(state_, name);
  lua_pushlightuserdata(state_, &kept);
  lua_pushcclosure(state_, Dispatch, 1);
  // Expects the open table just below the name and the closure, so the stack must be balanced
  // between calls to Add.
  lua_rawset(state_, -3);
}

}  // namespace script
