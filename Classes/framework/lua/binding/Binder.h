// Turns C++ functions into Lua functions whose arguments are counted and converted.
#pragma once

#include <functional>
#include <tuple>

#include "framework/lua/binding/Marshal.h"

namespace script {

// One function as Lua sees it.
struct Binding {
  // Gives the number of results that it has pushed, or nothing when an argument does not convert.
  std::function<std::optional<int>(lua_State*)> call;
  int required = 0;
  int allowed = 0;
  // A method's first value is its object, which is not counted as an argument.
  bool isMethod = false;
  std::string owner{};
  std::string name{};
};

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class Result, class... Parameters>
Binding Describe(std::function<Result(Parameters...)> function) {
  auto call = [function = std::move(function)](lua_State* state) -> std::optional<int> {
    std::tuple<std::decay_t<Parameters>...> values;
    [[maybe_unused]] int place = 1;
    if (!std::apply([&](auto&... value) { return (Read(state, place++, value) && ...); }, values)) return std::nullopt;
    if constexpr (std::is_void_v<Result>) {
      std::apply(function, values);
      return 0;
    } else {
      Push(state, std::apply(function, values));
      return 1;
    }
  };
  constexpr int kCount = sizeof...(Parameters);
  return {std::move(call), kCount - (0 + ... + kIsOptional<std::decay_t<Parameters>>), kCount};
}

// A table of functions among the globals, open for filling while this object lives.
class Binder {
 public:
  struct Class {
    const char* type;
    const char* base = "";
    lua_CFunction collector = nullptr;
  };

  // A plain module.
  Binder(lua_State* state, const char* name);
  // A tolua++ class.
  Binder(lua_State* state, const char* name, const Class& description);
  Binder(const Binder&) = delete;
  Binder& operator=(const Binder&) = delete;
  ~Binder();

  void Function(const char* name, auto function) { Add(name, Describe(std::function(function))); }
  // Called with a colon. The function's first parameter is the object.
  void Method(const char* name, auto function) {
    Binding binding = Describe(std::function(function));
    binding.isMethod = true;
    --binding.required;
    --binding.allowed;
    Add(name, std::move(binding));
  }
  void Add(const char* name, Binding binding);

 private:
  lua_State* state_;
  std::string name_;
};

// The globals "engine" (nodes, scenes, texts), "Node" (their methods) and "act" (actions).
void BindEngine(lua_State* state);
// The global "LuaManager".
void BindLuaManager(lua_State* state);

}  // namespace script
