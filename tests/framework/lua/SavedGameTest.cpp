// What the game's own scripts make of stored and downloaded progress.
#include <gmock/gmock.h>

#include "framework/core/Json.h"
#include "framework/lua/LuaManager.h"
#include "tests/support/ui/UiTest.h"

namespace {

// Works on the document stored under "progress" in a file of the test's own folder. Tests plant a
// document there, let the scripts load it and then read back what they stored.
class SavedGame : public test::UiTest {
 protected:
  static LuaManager& Lua() { return *LuaManager::getInstance(); }
  static Json::Value Stored() { return json::Parse(Lua().getLocalData("progress")); }

  // The first opening gives setLocalData a file to write to. The second makes the scripts load the
  // planted document, as a login would.
  void LogInWith(const std::string& document) {
    Lua().StorageInitWithPath(UserFolder() / "player.db");
    Lua().setLocalData("progress", document);
    Lua().StorageInitWithPath(UserFolder() / "player.db");
  }
};

TEST_F(SavedGame, ThePlayerIsAskedOnlyWhenTheWebHoldsSomethingMore) {
  // The stored side is the same each time. Against its 10 chips, 130 on the web raise no question
  // and 131 do. A level listed with 0 stars counts as a win that the stored document lacks.
  const struct {
    const char *why, *web;
    bool asks;
  } cases[] = {
      {"nothing there", "{}", false},
      {"an earlier state", R"({"revision": 3, "chips": 30, "stars": {"31_1": 1}})", false},
      {"chips that were spent since", R"({"revision": 8, "chips": 130, "stars": {"31_1": 2}})", false},
      {"another star", R"({"revision": 3, "stars": {"31_1": 3}})", true},
      {"a win without a star", R"({"revision": 3, "stars": {"31_2": 0}})", true},
      {"chips bought elsewhere", R"({"revision": 3, "chips": 131, "stars": {"31_1": 1}})", true},
      {"bonuses bought elsewhere", R"({"revision": 3, "bonuses": {"cueScore": 3}})", true},
  };
  for (const auto& [why, web, asks] : cases) {
    LogInWith(R"({"revision": 9, "chips": 10, "stars": {"31_1": 2}, "bonuses": {"baseScore": 2}})");
    Lua().CompareArchive(web);
    EXPECT_EQ(Lua().ShowDocSelectLayer(), asks) << why;
    // Asking alone must leave the stored document unchanged.
    EXPECT_EQ(Stored()["chips"].asInt(), 10) << why;
  }
}

TEST_F(SavedGame, ChoosingTheWebsCopyStoresIt) {
  LogInWith(R"({"revision": 9, "chips": 10})");
  Lua().CompareArchive(R"({"revision": 3, "chips": 500})");
  ASSERT_EQ(Lua().ShowDocSelectLayer(), 1);
  RunSeconds(1);
  Tap("Online");
  EXPECT_EQ(Stored()["chips"].asInt(), 500);
  // The stored copy now equals the web's, so there is nothing left to ask.
  EXPECT_EQ(Lua().ShowDocSelectLayer(), 0);
}

TEST_F(SavedGame, ADamagedDocumentKeepsWhatIsSound) {
  for (const char* damaged : {"{\"chips\": 4", "null", "[7]", R"({"chips": -5, "stars": 3, "bonuses": "all"})"}) {
    LogInWith(damaged);
    // Adding chips makes the scripts store the document again, which shows what they made of the
    // damage. A total of 7 means they began at 0, also where the text broke off after 4 or held
    // -5.
    Lua().Console_AddChip(7);
    EXPECT_EQ(Stored()["chips"].asInt(), 7) << damaged;
  }
  // The 99 stars are cut to 3, while the text "x" and the unknown level 99_9 are dropped.
  LogInWith(R"({"stars": {"31_1": 99, "31_2": "x", "99_9": 1}})");
  Lua().Console_AddChip(1);
  EXPECT_EQ(Stored()["stars"], json::Parse(R"({"31_1": 3})"));
}

TEST_F(SavedGame, AnOrdersChipsAreAddedOnceAcrossRestartsAndTheWebsCopy) {
  LogInWith(R"({"revision": 9, "chips": 10})");
  // The answer is true for an order that is already credited too, so it means that the chips are
  // there, not that they were just added.
  EXPECT_TRUE(Lua().CreditPurchase("A1", 120));
  EXPECT_TRUE(Lua().CreditPurchase("A1", 120)) << "a second call is no second credit";
  // Opening the storage again stands for a restart, after which the order must be known from the
  // file.
  Lua().StorageInitWithPath(UserFolder() / "player.db");
  EXPECT_TRUE(Lua().CreditPurchase("A1", 120));
  EXPECT_TRUE(Lua().CreditPurchase("B2", 5));
  // 10 + 120 + 5, with A1 counted once.
  EXPECT_EQ(Stored()["chips"].asInt(), 135);
  EXPECT_EQ(Stored()["orders"], json::Parse(R"(["A1", "B2"])"));

  Lua().CompareArchive(R"({"revision": 3, "chips": 10})");
  EXPECT_EQ(Lua().ShowDocSelectLayer(), 0) << "bought chips are playing on";
}

}  // namespace
