#pragma once

#include <memory>
#include <string>
#include <string_view>

struct lua_State;

namespace engine {

// The script engine: LuaJIT with its standard libraries and "cjson". `require "a.b"` finds "a/b.lua" along the file
// search paths, and `print` writes to the log. Every error is logged with its traceback and fails a --strict run.
// Main thread only.
class LuaHost {
 public:
  static LuaHost& Get();

  LuaHost();

  lua_State* State() const { return state_.get(); }

  // Each is false when the script is missing, does not compile or raises an error.
  bool RunFile(std::string_view name);
  bool RunString(std::string_view code, std::string_view chunkName = "string");

  // Calls the function that lies under the `argumentCount` values on top of the stack, and pops it and them. On success
  // `resultCount` results are left; on an error nothing is, and the global "__G__TRACKBACK__", when a script has
  // defined it, has been called with the message.
  bool Call(int argumentCount, int resultCount);

  // Calls a global function with the `argumentCount` values on top of the stack, which are always popped. Gives its
  // number, or its boolean as 0 or 1; 0 for any other result, an error, or when there is no such function.
  int CallGlobal(const char* name, int argumentCount = 0);

  int ErrorCount() const { return errorCount_; }

 private:
  struct Closer {
    void operator()(lua_State* state) const;
  };

  bool Run(std::string_view code, const std::string& chunkName);
  void ReportError(std::string_view message);
  void PopError();

  std::unique_ptr<lua_State, Closer> state_;
  int errorCount_ = 0;
};

}  // namespace engine
