/*
 * Runs the script bridge on the UI test stage and crosses it both ways: Lua code calls the
 * bridge's methods, and C++ calls script functions by their global names. Results come back to the
 * tests as text through one Lua global. Besides argument errors, storage, data files and web
 * posts, the tests watch that the Lua stack, textures, scenes and actions are given back.
 */
#include <gmock/gmock.h>

#include <lua.hpp>

#include "engine/services/LuaHost.h"
#include "framework/base/Deployment.h"
#include "framework/base/Xxtea.h"
#include "framework/lua/LuaManager.h"
#include "tests/support/ui/UiTest.h"
#include "tests/support/web/WebListener.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// The bridge with a patched "Main.lua" in place of the game's scripts.
class Bridge : public test::UiTest {
 protected:
  // The file is written before the bridge is first asked for, since the tests use the global lua
  // that it sets.
  Bridge() {
    WriteFile("lua/Main.lua", "lua = LuaManager:getInstance()");
    LuaManager::getInstance();
  }

  static lua_State* State() { return LuaHost::Get().State(); }
  static void Script(const std::string& code) { EXPECT_TRUE(LuaHost::Get().RunString(code)) << code; }
  // The expression must yield a value, as tostring raises an error without one. The text is copied
  // before the pop, after which Lua may free it, and it ends at the first zero byte.
  static std::string Eval(const std::string& expression) {
    Script("answer = tostring(" + expression + ")");
    lua_getglobal(State(), "answer");
    const std::string answer = lua_tostring(State(), -1);
    lua_pop(State(), 1);
    return answer;
  }
  // pcall returns false and the message, and select keeps the message. A call that succeeds leaves
  // select with nothing, so tostring fails and the test with it.
  static std::string ErrorOf(const std::string& call) { return Eval("select(2, pcall(function() " + call + " end))"); }
};

TEST_F(Bridge, FaultyCallsRaiseErrorsThatNameTheMethod) {
  // The counts in the messages leave out self. A call with a dot passes its first argument as
  // self, here nil or an object of another class, and 0/0 is a number that fits no integer.
  const std::pair<const char*, const char*> cases[] = {
      {"lua:showTipsLayer('a')", "LuaManager:showTipsLayer has wrong number of arguments: 1, was expecting 2 \n"},
      {"lua:getUserId(1)", "LuaManager:getUserId has wrong number of arguments: 1, was expecting 0 \n"},
      {"lua:showTipsLayer({}, 1)", "invalid arguments in function 'lua_JxReginsterBinding_LuaManager_showTipsLayer'"},
      {"lua:showTipsLayer('a', 0/0)", "invalid arguments"},
      {"lua.getUserId(nil)", "invalid arguments"},
      {"lua.getUserId(engine.newNode())", "invalid arguments"},
      {"engine.newNode():setText('a')", "invalid arguments"},
      {"act.sequence({act.delay(1), 5})", "invalid arguments"},
  };
  for (const auto& [call, error] : cases) EXPECT_THAT(ErrorOf(call), HasSubstr(error)) << call;
  EXPECT_EQ(Eval("LuaManager:new():getLuaResVersion()"), "36");
}

TEST_F(Bridge, TenThousandFailingCallsLeaveTheStackAsItWas) {
  // showTipsLayer expects two arguments, so each call of this function fails.
  Script("function replayChampionGame(text) lua:showTipsLayer(text) end");
  const int top = lua_gettop(State());
  for (int call = 0; call < 10000; ++call) {
    // The first 5000 failures happen without a handler and the rest with one, so both ways are
    // checked for stack leaks. The final count of 5000 shows one handler call for each later
    // failure.
    if (call == 5000) Script("handled = 0; function __G__TRACKBACK__() handled = handled + 1 end");
    ASSERT_FALSE(LuaManager::getInstance()->replayChampionGame("{}"));
    LuaManager::getInstance()->CompareArchive("no such global");
  }
  EXPECT_EQ(lua_gettop(State()), top);
  EXPECT_EQ(Eval("handled"), "5000");
  EXPECT_FALSE(TakeProblems().empty());
}

TEST_F(Bridge, StorageIsKeptPerFileAndHoldsAnyBytes) {
  const auto open = [&](const char* name) { LuaManager::getInstance()->StorageInitWithPath(UserFolder() / name); };
  // Opening a storage calls ReadLocDoc, so loaded shows what the newly opened file holds. The
  // value set before any storage is open is lost.
  Script("function ReadLocDoc() loaded = lua:getLocalData('k') end; lua:setLocalData('k', 'too early')");
  open("a.db");
  EXPECT_EQ(Eval("loaded"), "");
  Script("lua:setLocalData('k', 'a\\0b')");
  open("b.db");
  EXPECT_EQ(Eval("loaded"), "");
  open("a.db");
  // Compared inside Lua, because Eval would cut the text at its zero byte.
  EXPECT_EQ(Eval("loaded == 'a\\0b'"), "true");
  Script("lua:setLocalData('k', '')");
  EXPECT_EQ(Eval("lua:getLocalData('k')"), "");
}

// The guest's storage is opened at every start. Its damage is the guest's to hear of, not that of the player who then
// logs in, and the guest still hears of it after another player has come and gone.
TEST_F(Bridge, AStorageThatWasStartedAfreshIsToldOnlyToItsOwnPlayer) {
  const auto open = [&](const char* name) { LuaManager::getInstance()->StorageInitWithPath(UserFolder() / name); };
  const auto toldInChampionMode = [&] {
    // Entering the lobby is what brings up a waiting message. It is removed after each look, so
    // that the next look cannot find an old one.
    LuaManager::getInstance()->entryChampionLobby(true);
    RunSeconds(1.5f);
    const bool told = Stage().FindChild("lua_storage_renewed") != nullptr;
    Stage().RemoveChildByName("lua_storage_renewed");
    return told;
  };
  // These bytes are no valid database, so the storage has to start afresh.
  WriteFile("guest.db", std::string(4096, '\x9c'));
  open("guest.db");
  open("annie.db");
  EXPECT_FALSE(toldInChampionMode());
  open("guest.db");
  EXPECT_TRUE(toldInChampionMode());
  open("annie.db");
  open("guest.db");
  EXPECT_FALSE(toldInChampionMode()) << "once is enough";
  TakeProblems();  // The toast's pictures belong to sheets that these tests do not load.
}

TEST_F(Bridge, LeavingFreesWhatTheScriptsStillHold) {
  WritePicture("held.png", {4, 4});
  // Added twice and removed once, the picture is still held when the scripts leave.
  Script("lua:addImgFile('held.png'); lua:addImgFile('held.png'); lua:removeImgFile('held.png')");
  // The weak handle does not keep the texture alive, and it turns empty once the texture is freed.
  const Weak<Texture> texture = Create<Sprite>("held.png")->GetFrame()->GetTexture();
  ASSERT_TRUE(texture);
  Script("lua:exitChampionGame()");
  EXPECT_FALSE(texture);
}

TEST_F(Bridge, DataFilesAreDecryptedWhenTheyCanBe) {
  // A file that does not decrypt is passed on as it is, so both kinds can be read by the same
  // call.
  WriteFile("secret.csv", xxtea::Encrypt("1,2", xxtea::DataFileKey()));
  WriteFile("plain.csv", "3,4");
  EXPECT_EQ(Eval("lua:getCsvFileString('secret.csv') .. lua:getCsvFileString('plain.csv')"), "1,23,4");
  EXPECT_EQ(Eval("lua:getCsvFileString('none.csv')"), "");
}

// The web client reads its settings when the bridge is made, so this must come first.
struct EchoingWeb {
  // The listener is a member and is built before this body runs, so its host and certificate file
  // are known here.
  EchoingWeb() {
    Deployment::Set("web.host", web.Host());
    Deployment::Set("web.ca", web.CaFile());
  }

  test::WebListener web{[](const test::WebRequest& request) { return test::WebReply{"got " + request.body}; }};
};

// Bases are built in the order they are listed. With Bridge first, the bridge would be made before
// the web settings exist.
class BridgeOnline : EchoingWeb, public Bridge {};

TEST_F(BridgeOnline, APostIsNoLongerThanItsBodyAndItsReplyReachesTheScripts) {
  Deployment::Set("device.network", "1");
  Script("replies = {}; function httpRequestWebCallback(mark, body) replies[mark] = body end");
  // The stated lengths are 1000000 and 2 for a body of three bytes: the first is held to the
  // body's end, the second sends only "ab".
  Script("lua:postHttpData('long', 'a', 'abc', 1000000); lua:postHttpData('short', 'a', 'abc', 2)");
  // The expression stays nil until both replies have come, in whichever order.
  ASSERT_TRUE(RunUntil([] { return Eval("replies.long and replies.short") != "nil"; }));
  EXPECT_EQ(Eval("replies.long .. ', ' .. replies.short"), "got abc, got ab");
}

TEST_F(Bridge, MessageButtonsReachTheScripts) {
  Script(R"(function msgDlgBtnTwoCallback() lua:closeModalLayer("lua_msglayer") end
            lua:showMsgTwoLayer("Sure?", "Stay", "Go", ""))");
  Settle();
  Tap("Stay");
  // Stay does not run the script's callback, so the layer is still open. Go runs it, and the
  // callback closes the layer.
  EXPECT_EQ(Modals().getModalCount(), 1);
  Tap("Go");
  EXPECT_EQ(Modals().getModalCount(), 0);
}

TEST_F(Bridge, AScriptsSceneWorksAndIsFreedThoughItsCallbacksMentionIt) {
  // The button holds its callback and the callback refers to the button. If that reference owned
  // the button, neither would ever be freed. The collection at the end must not take the scene,
  // which is on show by then.
  Script(R"(scene = lua:CreateNewScene()
            local button = engine.newButton("Common_Bt_Close_Normal.png")
            button:setName("Button")
            button:setPosition(200, 200)
            button:onClick(function()
              button:run(act.sequence({act.moveBy(0.1, 50, 0), act.call(function() button:setName("Moved") end)}))
            end)
            scene:addChild(button)
            engine.replaceScene(scene, 0)
            collectgarbage())");
  ASSERT_TRUE(Until("Button"));
  Tap("Button");
  ASSERT_TRUE(Until("Moved"));
  const Weak<Node> button = Find("Moved");
  // The renaming follows the move in the sequence, so the button has reached 200 + 50 once its new
  // name is found.
  EXPECT_FLOAT_EQ(button->GetX(), 250);
  Show(Create<Scene>());
  RunFrames(2);
  EXPECT_FALSE(button);
  // The global still holds a handle, but its scene is gone, so using it raises an error instead of
  // touching freed memory.
  EXPECT_THAT(ErrorOf("scene:setName('gone')"), HasSubstr("invalid arguments"));
}

TEST_F(Bridge, CollectedHandlesGiveTheirActionsBack) {
  RunFrames();
  const int before = Object::LiveCount();
  // The nodes are in no scene, so their actions never finish by themselves and must go when the
  // handles are collected.
  Script("for _ = 1, 1000 do engine.newNode():run(act.delay(1)) end; collectgarbage(); collectgarbage()");
  RunFrames(2);
  EXPECT_EQ(Object::LiveCount(), before);
}

}  // namespace
