/*
 * Checks the player's document: what it stores, how it comes back, whom it belongs to and what it
 * announces. The tests change it through UserDoc() and then look from another side, at the bytes
 * that SaveQueue loads, at the settings file, at a second UserDocData or at the notifications
 * heard. Prices and prop types come from the catalogue in GameData(), so the fixture fills that
 * before any test buys or equips something. CheckDocIsUser switches between users, and several
 * tests go to user 8 and back to 7.
 */
#include "data/catalogue/Amounts.h"
#include "data/document/DataFiles.h"
#include "engine/io/FileIo.h"
#include "engine/services/Plist.h"
#include "engine/services/Settings.h"
#include "framework/platform/Utility.h"
#include "framework/ports/PlayerPort.h"
#include "tests/support/data/DataTest.h"

using namespace MPMSG;

namespace {

constexpr int kCoinCue = 42;
constexpr int kGemCue = 58;
constexpr int kTable = 251;

class Document : public test::DataTest {
 protected:
  // The member doc_ is declared further down but is bound before this body runs, so it can be used
  // here.
  Document() {
    GameData().AnalyticalPtiMsg({{{.id = kCoinCue, .coinPrice = 100}, {.id = kGemCue, .gemPrice = 4}, {.id = kTable}}});
    doc_.UpUserInfo(UserInfo{.userId = 7, .name = "Annie"});
  }

  UserDocData& doc_ = UserDoc();
};

TEST_F(Document, ComesBackAfterARestartInTheAgreedLayout) {
  doc_.LocAddUserCoin(0x1234);
  doc_.LocAddUserProp(kCoinCue, 1, 0, 50);
  doc_.AddUserCueAtlas({60});
  doc_.SaveLastAccount({.type = AccountType::Guest, .userId = 7, .loginKey = 99});
  EXPECT_FALSE(doc_.SetCueConfig(kCoinCue, CueConfigType::Force, 79));
  EXPECT_TRUE(doc_.SetCueConfig(kCoinCue, CueConfigType::Force, 80));

  // Path and key are written out instead of taken from files::Document(7), so a change to either
  // fails here, as players' existing files would no longer be found or read.
  const wire::Bytes file = SaveQueue::Get().Load({UserFolder() / "Doc7.data", "7F2E9D1B-4A6C-4E3D"}).value();
  // The fixed record takes 465 bytes, the one prop 31, its cue settings 12 and the one atlas entry
  // 4. So the prop starts at 465 with its id 42, and the atlas entry at 465 + 31 + 12 = 508 with
  // 60.
  ASSERT_EQ(file.size(), 465u + 31 + 12 + 4);
  for (const auto& [at, byte] :
       std::map<int, int>{{0, 'A'}, {16, 7}, {44, 0x12}, {223, 7}, {459, 1}, {465, 42}, {502, 80}, {508, 60}}) {
    EXPECT_EQ(file[at], byte) << at;
  }

  // A second object holds nothing in memory, so what it reports about the user has to come from
  // the files.
  UserDocData restarted;
  restarted.InitData();
  restarted.CheckDocIsUser(7);
  EXPECT_EQ(restarted.getstrDeviceIdentify(), doc_.getstrDeviceIdentify());
  EXPECT_EQ(restarted.GetUserTmpPwd(), 99u);
  EXPECT_EQ(restarted.getuserInfo().coins, 0x1234);
  EXPECT_EQ(restarted.GetUserPropCount(kCoinCue), 1);
  EXPECT_EQ(restarted.GetUserCueConfig(kCoinCue).attributes.force, 80);
}

// The servers keep an account for each of these identities, so the folder must not forget one that a request may
// already carry: it is in the file, not only in the settings' writing thread, when the call that made it up returns.
TEST_F(Document, AnIdentityThatTheServersAreToldIsOnTheDiskOnceItIsMadeUp) {
  const struct {
    const char* key;
    std::function<std::string()> makeUp;
  } cases[] = {
      {"RandomStr",
       [] {
         UserDocData started;
         started.InitData();
         return started.getstrDeviceIdentify();
       }},
      {"DesktopSocialId", [] { return Utility::GetCurSocialLoginInfo(SocialType::Facebook, "").userId; }},
  };
  engine::Settings& settings = engine::Settings::Get();
  for (const auto& c : cases) {
    // A few new ones each, as a write behind the frames could now and then be quick enough for one.
    for (int round = 0; round < 3; ++round) {
      // The removal is flushed as well, so that an identity found in the file afterwards can't be
      // the one from the round before.
      settings.Remove(c.key);
      ASSERT_TRUE(settings.Flush());
      const std::string identity = c.makeUp();
      // Parsed from the file itself, because asking Settings could give a value that is still only
      // in memory.
      const auto stored = engine::ParsePlist(engine::ReadWholeFile(UserFolder() / "Settings.plist").value_or(""));
      ASSERT_TRUE(stored && stored->GetType() == engine::Value::Type::Map) << c.key;
      EXPECT_EQ(stored->AsMap().contains(c.key) ? stored->AsMap().at(c.key).AsString() : "", identity) << c.key;
    }
  }
}

TEST_F(Document, ACorruptOneLeavesThePreviousUsersIntact) {
  doc_.LocAddUserProp(kCoinCue, 3);
  doc_.WriteUserDocInfo();
  const wire::Bytes annies = SaveQueue::Get().Load(files::Document(7)).value();
  UserDocInfo overlong;
  // Both ids are set so that the stamp fits user 8 and only the surplus item is left to make the
  // file unacceptable.
  overlong.userId = overlong.stamp.userId = 8;
  // In turn: too short for the fixed record, stamped for user 7, and longer than it should be.
  // Each time user 8 must start without either cue, and user 7 must get the 3 back.
  for (const wire::Bytes& corrupt : {wire::Bytes(100), annies, wire::Write(overlong, UserItemInfo{kGemCue, 1})}) {
    SaveQueue::Get().Save(files::Document(8), corrupt);
    doc_.CheckDocIsUser(8);
    EXPECT_EQ(Player().userId, 8u);
    EXPECT_EQ(doc_.GetUserPropCount(kCoinCue) + doc_.GetUserPropCount(kGemCue), 0);
    doc_.CheckDocIsUser(7);
    EXPECT_EQ(doc_.GetUserPropCount(kCoinCue), 3);
  }
}

// Whatever writes the coins or the gems, the figures on screen hear of it then and there, once, and of nothing else.
TEST_F(Document, EveryChangeOfTheCoinsOrTheGemsIsAnnouncedOnce) {
  doc_.LocAddUserCoin(1000);
  doc_.WriteUserDocInfo();
  std::vector<std::string>& heard = Heard(std::string(kBalanceChanged));
  // The order matters, as each step needs a figure that differs from the one before. Coins go
  // 1000, 1300, 1200, 2000, 1500, and gems 0, 5, 1, 9; without the 5 gems the rent of 4 could not
  // be paid.
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"a prize", [&] { doc_.LocAddCoinsOrProp(prop::kCoins, 300); }},
      {"gems", [&] { doc_.LocAddUserProp(prop::kGems, 5); }},
      {"a purchase", [&] { doc_.LocAddBuyProp(kCoinCue, 1, true); }},
      {"a rent", [&] { doc_.LocAddBuyProp(kGemCue, 1, false); }},
      {"a table's figure", [&] { doc_.SetUserCoin(2000); }},
      {"the server's figures", [&] { doc_.UpUserInfo(UserGameInfoBase{.experience = 100, .coins = 1500}); }},
      {"the server's bag", [&] { doc_.UpUserInfo(std::vector<UserItemInfo>{{.propId = prop::kGems, .count = 9}}); }},
      {"another user's document", [&] { doc_.CheckDocIsUser(8); }},
      {"the first one's again", [&] { doc_.CheckDocIsUser(7); }},
  };
  for (const auto& [what, change] : changes) {
    // Heard returns a reference to the live list, so clearing it here leaves just what the next
    // change announces.
    heard.clear();
    change();
    EXPECT_EQ(heard.size(), 1u) << what;
  }
  const std::vector<std::pair<const char*, std::function<void()>>> others{
      {"nothing", [&] { doc_.LocAddUserCoin(0); }},
      {"the same figure", [&] { doc_.SetUserCoin(Player().coins); }},
      {"a cue", [&] { doc_.LocAddUserProp(kCoinCue, 1); }},
      {"a worn cue", [&] { doc_.LocAddUserProp(kCoinCue, 0, 0, -1); }},
  };
  for (const auto& [what, change] : others) {
    heard.clear();
    change();
    EXPECT_TRUE(heard.empty()) << what;
  }
}

TEST(DocumentStamp, AcceptsOnlyItsUserOnItsDevice) {
  const DocCheckInfo stamp{7, "id", "mac", "imei"};
  // A matching mac outweighs a different id and imei. A different mac fails for the same user, and
  // a different user fails even if all the rest agrees.
  EXPECT_TRUE(stamp.isValid({7, "other", "mac", "other"}));
  EXPECT_TRUE(stamp.isValid({7, "other", "", ""}));
  EXPECT_FALSE(stamp.isValid({7, "other", "other", ""}));
  EXPECT_FALSE(stamp.isValid({8, "id", "mac", "imei"}));
}

TEST_F(Document, RentsRunFromTheLaterOfNowAndTheirEnd) {
  // Time must stand still before start is read, or the exact sum at the end could be off by a
  // second.
  FreezeTicks();
  const std::int64_t start = GameConfig::getInstance()->GetServerTime();
  doc_.LocAddUserProp(kGemCue, 1, 10);
  doc_.LocAddUserProp(kGemCue, 0, 10);
  EXPECT_EQ(doc_.GetUserCueStatus(kGemCue), CueStatus::Usable);
  NCLIB::NcAdvanceTickCount(20'000);
  // Two rents of 10 seconds add up to an end at start + 20. At exactly that second the cue is
  // already worn, so the end itself is not included.
  EXPECT_EQ(doc_.GetUserCueStatus(kGemCue), CueStatus::Worn);
  NCLIB::NcAdvanceTickCount(80'000);
  EXPECT_EQ(doc_.GetUserCueStar(kGemCue), 0);
  doc_.LocAddUserProp(kGemCue, 0, 10);
  // The clock is at start + 100, past the old end at 20, so the new 10 seconds count from now and
  // give 110, not 30.
  EXPECT_EQ(doc_.GetUserPropInfo(kGemCue)->rentEnd, start + 110);
}

TEST_F(Document, ASoldCueGivesWayToTheFreeOneButATableStays) {
  for (const int id : {kCoinCue, kTable}) {
    doc_.LocAddUserProp(id, 1);
    doc_.EquipProp(GameData().GetPropType(id), id);
    doc_.LocAddUserProp(id, -1);
  }
  // Two equal calls with different answers, so neither can be dropped: the first still names the
  // sold cue, and the free one shows from the second on.
  EXPECT_EQ(doc_.GetCurEquipProp(PropItemType::Cue, true), kCoinCue);
  EXPECT_EQ(doc_.GetCurEquipProp(PropItemType::Cue, true), prop::kFreeCue);
  EXPECT_EQ(doc_.GetCurEquipProp(PropItemType::Table), kTable);
}

}  // namespace
