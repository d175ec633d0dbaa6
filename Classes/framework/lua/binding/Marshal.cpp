/*
 * Converts values between the Lua stack and C++. Nodes and actions travel as small heap handles
 * that Lua owns and frees through the collectors: weak for nodes, strong for actions. Functions
 * are held in Lua's registry for as long as a C++ callback exists.
 */
#include "framework/lua/binding/Marshal.h"

#include <tolua++.h>

#include "engine/services/LuaHost.h"

using namespace engine;

namespace script {
namespace {

// Keeps a Lua function from being collected.
class HeldFunction {
 public:
  HeldFunction(lua_State* state, int place) {
    // luaL_ref pops the value it stores, so a copy is pushed and the argument stays in place.
    lua_pushvalue(state, place);
    reference_ = luaL_ref(state, LUA_REGISTRYINDEX);
  }
  HeldFunction(const HeldFunction&) = delete;
  HeldFunction& operator=(const HeldFunction&) = delete;
  // Uses the host's state, since the one that made the reference may be a coroutine that has
  // ended. The registry is common to both.
  ~HeldFunction() { luaL_unref(LuaHost::Get().State(), LUA_REGISTRYINDEX, reference_); }

  void Call() const {
    lua_rawgeti(LuaHost::Get().State(), LUA_REGISTRYINDEX, reference_);
    LuaHost::Get().Call(0, 0);
  }

 private:
  int reference_;
};

template <class Handle>
int Collect(lua_State* state) {
  delete static_cast<Handle*>(tolua_tousertype(state, 1, nullptr));
  return 0;
}

}  // namespace

void* ReadObject(lua_State* state, int place, const char* className) {
  tolua_Error error;
  // tolua++ accepts nil as an object of any class, so the test for a full userdata has to come
  // first.
  const bool matches = lua_type(state, place) == LUA_TUSERDATA && tolua_isusertype(state, place, className, 0, &error);
  return matches ? tolua_tousertype(state, place, nullptr) : nullptr;
}

Node* ReadNode(lua_State* state, int place) {
  const auto* handle = static_cast<Weak<Node>*>(ReadObject(state, place, kNodeClass));
  // Null covers both a wrong type and a node that no longer exists.
  return handle ? handle->Get() : nullptr;
}

int CollectNode(lua_State* state) { return Collect<Weak<Node>>(state); }

int CollectAction(lua_State* state) { return Collect<ActionRef>(state); }

bool Read(lua_State* state, int place, bool& out) {
  out = lua_toboolean(state, place);
  // Nil counts as false, but numbers and strings are refused although Lua would treat them as
  // true.
  return lua_isboolean(state, place) || lua_isnil(state, place);
}

bool Read(lua_State* state, int place, std::string& out) {
  std::size_t length = 0;
  const char* text = lua_tolstring(state, place, &length);
  // The length is passed on, so zero bytes inside the string are kept. Numbers also arrive here as
  // text.
  if (text) out.assign(text, length);
  return text != nullptr;
}

bool Read(lua_State* state, int place, float& out) {
  const lua_Number number = lua_tonumber(state, place);
  // The negated comparison also refuses NaN, for which every comparison is false.
  if (!lua_isnumber(state, place) || !(std::abs(number) <= std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(number);
  return true;
}

bool Read(lua_State* state, int place, Color& out) {
  int rgb = 0;
  if (!Read(state, place, rgb)) return false;
  out = Color::FromRgb(rgb);
  return true;
}

bool Read(lua_State* state, int place, Callback& out) {
  if (!lua_isfunction(state, place)) return false;
  // A Callback must be copyable and HeldFunction is not, so the copies share one. The last to go
  // releases the Lua function.
  out = [function = std::make_shared<HeldFunction>(state, place)] { function->Call(); };
  return true;
}

bool Read(lua_State* state, int place, ActionRef& out) {
  const auto* handle = static_cast<ActionRef*>(ReadObject(state, place, kActionClass));
  if (handle) out = *handle;
  return handle != nullptr;
}

bool Read(lua_State* state, int place, std::vector<ActionRef>& out) {
  if (!lua_istable(state, place)) return false;
  for (int index = 1; index <= static_cast<int>(lua_objlen(state, place)); ++index) {
    lua_rawgeti(state, place, index);
    const bool converts = Read(state, lua_gettop(state), out.emplace_back());
    // Popped before the result is tested, so the stack is balanced on failure too.
    lua_pop(state, 1);
    if (!converts) return false;
  }
  return true;
}

void Push(lua_State* state, const std::string& text) { lua_pushlstring(state, text.data(), text.size()); }

void Push(lua_State* state, const Ref<Node>& node) {
  if (!node) return lua_pushnil(state);
  // The empty task holds a strong reference until it has run, as the handle below is only weak.
  PostToMainThread([untilNextFrame = node] {});
  tolua_pushusertype_and_takeownership(state, new Weak<Node>(node), kNodeClass);
}

void Push(lua_State* state, const ActionRef& action) {
  // The handle shares ownership, so an action needs no node to stay alive while the script holds
  // it.
  tolua_pushusertype_and_takeownership(state, new ActionRef(action), kActionClass);
}

}  // namespace script
