/*
 * Runs small scripts through the Lua host and checks their results, the log, the reported problems
 * and the Lua stack. Script files are written first and then found by name; a script that fails
 * gives false and a report, which the test takes with TakeProblems. C++ callers push the arguments
 * on the shared state before CallGlobal.
 */
#include <gmock/gmock.h>

#include <lua.hpp>

#include "engine/services/LuaHost.h"
#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class LuaHostTest : public test::EngineTest {
 protected:
  LuaHost lua_;
};

TEST_F(LuaHostTest, RequiresModulesFromTheSearchPathsAndJson) {
  WriteFile("game/score.lua", "return {best = require('cjson').decode('[147]')[1]}");
  WriteFile("Start.lua", "local score = require 'game.score' function best() return score.best end");
  std::string logged;
  SetLogSink([&](LogLevel, std::string_view line) { logged = line; });
  EXPECT_TRUE(lua_.RunFile("Start.lua") && lua_.RunString("print(best(), nil, 'x')"));
  SetLogSink({});
  EXPECT_EQ(logged, "Lua: 147\tnil\tx");
}

TEST_F(LuaHostTest, GlobalCallsGiveANumberAndLeaveTheStackAsItWas) {
  ASSERT_TRUE(lua_.RunString(R"(
    function double(n) return 2 * n end  function yes() return true end  function text() return "5" end
    function fail() error({}) end  notAFunction = 3
    setmetatable(_G, {__index = function(_, name) error("undefined " .. name) end}))"));
  // A true result counts as 1, while the text "5" gives 0 although Lua could convert it. Failing,
  // non-function and undefined names give 0 too.
  const std::pair<const char*, int> cases[] = {{"double", 42}, {"yes", 1},          {"text", 0},
                                               {"fail", 0},    {"notAFunction", 0}, {"absent", 0}};
  // This value lies under the argument; a height of 1 after the call shows that the argument went
  // and no result stayed.
  lua_pushliteral(lua_.State(), "below");
  for (const auto& [name, result] : cases) {
    lua_pushinteger(lua_.State(), 21);
    EXPECT_EQ(lua_.CallGlobal(name, 1), result) << name;
    EXPECT_EQ(lua_gettop(lua_.State()), 1) << name;
  }
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("traceback")));
}

TEST_F(LuaHostTest, AnErrorReachesTheScriptsHandlerAndIsReportedWithItsTraceback) {
  WriteFile("Shot.lua",
            "function __G__TRACKBACK__(message) seen = message end\n"
            "local function strike() error('miscue') end\n"
            "strike() return");
  EXPECT_FALSE(lua_.RunFile("Shot.lua"));
  EXPECT_THAT(TakeProblems(), ElementsAre(AllOf(HasSubstr("Shot.lua:2: miscue"), HasSubstr("Shot.lua:3"))));
  EXPECT_TRUE(lua_.RunString("assert(seen:find('miscue'))"));
}

TEST_F(LuaHostTest, CountsMissingBrokenAndPrecompiledScripts) {
  WriteFile("broken.lua", "return (");
  WriteFile("compiled.lua", "\x1BLJ\x02");
  EXPECT_FALSE(lua_.RunFile("none.lua"));
  EXPECT_FALSE(lua_.RunString("require 'broken'"));
  EXPECT_FALSE(lua_.RunFile("compiled.lua"));
  EXPECT_EQ(lua_.ErrorCount(), 3);
  EXPECT_EQ(lua_gettop(lua_.State()), 0);
  EXPECT_THAT(TakeProblems(),
              ElementsAre(HasSubstr("none.lua"), HasSubstr("broken.lua"), HasSubstr("compiled.lua: not source text")));
}

}  // namespace
}  // namespace engine
