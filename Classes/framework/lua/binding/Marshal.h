// How values cross between Lua and C++. Nothing here raises a Lua error: a value that does not convert is reported.
#pragma once

#include <concepts>
#include <limits>
#include <lua.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/IntervalAction.h"
#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace script {

inline constexpr char kNodeClass[] = "engine.Node";
inline constexpr char kActionClass[] = "engine.Action";

// The object of a tolua++ class at that place of the stack, or null.
void* ReadObject(lua_State* state, int place, const char* className);

// A script only watches a node, so that a callback which mentions its own node keeps nothing alive. A node that is
// handed to a script lives until the next frame; by then it must have a parent. Null once it is gone.
engine::Node* ReadNode(lua_State* state, int place);
int CollectNode(lua_State* state);
int CollectAction(lua_State* state);

// Each is false when the value at `place` is not of the kind.
bool Read(lua_State* state, int place, bool& out);
bool Read(lua_State* state, int place, std::string& out);
bool Read(lua_State* state, int place, float& out);
// From 0xRRGGBB.
bool Read(lua_State* state, int place, engine::Color& out);
// An error in the function is logged and goes no further.
bool Read(lua_State* state, int place, engine::Callback& out);
bool Read(lua_State* state, int place, engine::ActionRef& out);
bool Read(lua_State* state, int place, std::vector<engine::ActionRef>& out);

template <std::signed_integral Integer>
bool Read(lua_State* state, int place, Integer& out) {
  constexpr auto kLowest = static_cast<lua_Number>(std::numeric_limits<Integer>::min());
  const lua_Number number = lua_tonumber(state, place);
  if (!lua_isnumber(state, place) || !(number >= kLowest && number < -kLowest)) return false;
  out = static_cast<Integer>(number);
  return true;
}

template <std::derived_from<engine::Node> Kind>
bool Read(lua_State* state, int place, Kind*& out) {
  out = dynamic_cast<Kind*>(ReadNode(state, place));
  return out != nullptr;
}

template <class T>
bool Read(lua_State* state, int place, std::optional<T>& out) {
  return lua_isnone(state, place) || Read(state, place, out.emplace());
}

void Push(lua_State* state, const std::string& text);
// Null becomes nil.
void Push(lua_State* state, const engine::Ref<engine::Node>& node);
void Push(lua_State* state, const engine::ActionRef& action);

void Push(lua_State* state, engine::Number auto number) {
  if constexpr (std::same_as<decltype(number), bool>) {
    lua_pushboolean(state, number);
  } else {
    lua_pushnumber(state, static_cast<lua_Number>(number));
  }
}

}  // namespace script
