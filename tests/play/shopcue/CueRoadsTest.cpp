// The cue details window and its dialogs in the real program, reached from the store's rows, against the stand-in, by
// real touches, at two screen widths and in two languages.
#include <gmock/gmock.h>

#include <ctime>

#include "net/messages/CatalogueMessages.h"
#include "net/messages/MsgId.h"
#include "tests/support/roads/Roads.h"

namespace {

using testing::Contains;
using testing::Not;

struct Screen {
  const char* size;
  const char* language;
};

// The helpers that use ASSERT macros return void because those macros leave the function with a
// bare return. Such a return ends the helper, not the test that called it.
class CueRoads : public testing::TestWithParam<Screen> {
 protected:
  // The account must exist before the game starts, since Start logs in with annie_. The preset is
  // the JSON the account begins with: bag entries are keyed by item number, and a cue without a
  // "level" starts at 0.
  void LogIn(std::string_view preset) {
    annie_ = servers_.CreateAccount("Annie", preset);
    Start(false);
  }

  // On a first start the login is played through; on a later one the lobby's shop button is
  // awaited with no login step, which relies on what the earlier run left in the same user folder.
  void Start(bool again) {
    test::GameSetup setup = test::road::Against(
        servers_, {"--size", GetParam().size, "--set", std::string("device.language=") + GetParam().language});
    setup.userFolder = userFolder_.Path();
    game_.emplace(setup);
    ASSERT_TRUE(again ? game_->Until("lb_shop") : test::road::LogIn(*game_, annie_));
    Settle();
  }

  // Quit must return 0 before the old game is destroyed, and the new one starts on the same folder
  // and servers. What a test finds afterwards has therefore outlived the process.
  void Restart() {
    ASSERT_EQ(game_->Quit(), 0);
    game_.reset();
    Start(true);
  }

  void Settle(int frames = 70) { ASSERT_TRUE(game_->Wait(frames)); }

  void Tap(std::string_view target) {
    ASSERT_TRUE(game_->Tap(target));
    Settle(40);
  }

  // The store on the player's cues, and the details of one of them from its row.
  void OpenDetails(int cue) {
    ASSERT_TRUE(game_->Tap("lb_shop"));
    ASSERT_TRUE(game_->Until("GameStoreList"));
    Settle(40);
    Tap("GameStoreTab_4");
    OpenRow(cue);
  }
  // The catalogue's level rows of a cue, by row number and maxima, as the login server sends them late.
  void SendLevelRows(int cue, std::initializer_list<std::pair<std::uint8_t, std::string_view>> rows) {
    // Rows are numbered one above the cue's level, with row 0 for the broken state: a level 1 cue
    // shows row 2 as its present figures and row 3 as the next. Maxima are fractions that the
    // window shows as whole hundredths, so 0.61 reads 61.
    std::vector<MPMSG::CueConfigInfo> infos;
    for (const auto& [number, maxima] : rows) {
      infos.push_back({.cueNumber = static_cast<std::uint8_t>(cue - MPMSG::CueConfigInfo::kFirstCueBase),
                       .row = number,
                       .maxima = maxima});
    }
    ASSERT_EQ(servers_.Inject(annie_.id, "login", MPMSG::Encode(MPMSG::MsgPCI{std::move(infos)})), 1);
  }
  // From the store's list as it stands.
  void OpenRow(int cue) {
    const std::string button = fmt::format("StoreRowButton_{}", cue);
    // The list may hold the row out of sight, so it is pulled at most 12 times until the button
    // turns up. Screen heights count from the bottom, so the drag from 150 to 400 moves the list
    // up and brings in later rows.
    for (int drag = 0; drag < 12 && !game_->Find(button); ++drag) {
      ASSERT_TRUE(game_->Drag(300, 150, 300, 400));
      Settle(30);
    }
    const auto row = game_->Find(button);
    ASSERT_TRUE(row);
    // The row's picture, left of its button.
    ASSERT_TRUE(game_->Tap(row->x - 250, row->y + row->height / 2));
    ASSERT_TRUE(game_->Until("MODEAL_TAG_CUEINFOLAYER"));
    Settle();
  }

  // Until the login server has had the request and its waiting dialog has gone. The dialog shows only after a moment,
  // and the answer may come before it, so its absence alone does not tell.
  void TapAndAwait(std::string_view target, std::string_view waiting, MPMSG::MsgId request) {
    // Taken before the tap: a mark set afterwards could miss a request that has already arrived,
    // and without a mark an earlier request of the same kind would count.
    const test::StandIn::Mark before = servers_.JournalMark();
    ASSERT_TRUE(game_->Tap(target));
    ASSERT_TRUE(test::road::AwaitRequest(*game_, servers_, test::JournalLine("login", request), before)) << target;
    ASSERT_TRUE(game_->UntilGone(waiting));
    Settle();
  }

  Json::Value Books() { return servers_.Books(annie_.id); }
  // A node that is not there yields a default Node's text, so a comparison with a real figure
  // fails instead of reading an empty optional.
  std::string TextOf(std::string_view name) { return game_->Find(name).value_or(test::Game::Node()).text; }
  void Shot(std::string_view name) {
    game_->Screenshot(fmt::format("cue-{}-{}-{}", name, GetParam().size, GetParam().language));
  }

  // Members are destroyed in reverse order, so the game goes before the folder and the servers it
  // uses. Keep game_ last.
  test::StandIn servers_;
  test::StandIn::Account annie_;
  test::TempFolder userFolder_;
  std::optional<test::Game> game_;
};

TEST_P(CueRoads, ALevelUpShortOfMaterialBuysTheShortfallAndThenGoesThrough) {
  // Cue 71, the starter, is given at level 1 because at level 0 the store opens with its guide, as
  // the starter cue's own test shows. The bag holds none of item 402, the level-up's material, so
  // the first touch on upgrade must offer to buy it.
  LogIn(R"({"experience": 100, "coins": 5000, "bag": {"71": {"count": 1, "level": 1},
            "44": {"count": 1, "durability": 50}}})");
  OpenDetails(44);
  Shot("details-44");
  Tap("KEY_CUEINFOLAYER_UPGRADE");
  ASSERT_TRUE(game_->Until("MODE_TAG_BUYFRAMENTLAYER"));
  Shot("buy-material");
  EXPECT_EQ(TextOf("BuyItemCount"), "1");

  const test::StandIn::Mark buying = servers_.JournalMark();
  ASSERT_TRUE(game_->Tap("BTN_TAG_OK"));
  ASSERT_TRUE(test::road::AwaitRequest(*game_, servers_, test::JournalLine("login", MPMSG::MsgId::BPT), buying));
  ASSERT_TRUE(game_->UntilGone("MODE_TAG_BUYFRAMENTLAYER"));
  Settle();
  // A level-up would have gone before the purchase, on the same connection.
  EXPECT_THAT(servers_.Journal(), Not(Contains(test::JournalLine("login", MPMSG::MsgId::UGC))));
  // The material's price is not fixed here, so the coins left after the purchase become the base
  // for the level-up's own cost of 400.
  const std::int64_t afterMaterial = Books()["coins"].asInt64();
  EXPECT_LT(afterMaterial, 5000);
  EXPECT_EQ(Books()["bag"]["402"]["count"].asInt(), 1);

  TapAndAwait("KEY_CUEINFOLAYER_UPGRADE", "MODEAL_TAG_LOAD_STONECUE", MPMSG::MsgId::UGC);
  Settle(60);
  Shot("levelled-44");
  EXPECT_EQ(Books()["bag"]["44"]["level"].asInt(), 1);
  EXPECT_EQ(Books()["bag"]["402"]["count"].asInt(), 0);
  EXPECT_EQ(Books()["coins"].asInt64(), afterMaterial - 400);
  EXPECT_TRUE(game_->Until("gs_cue_star_y.png"));
}

TEST_P(CueRoads, ARiseTurnsCue70IntoItsTargetAndTheStoreMovesToIt) {
  // Cue 70 stands at level 5 with its rental far from over, and the nine of item 402 are what the
  // rise uses up: the books must end with none of them, no cue 70 and a new cue 103.
  LogIn(R"({"experience": 5000, "coins": 90000, "bag": {"71": {"count": 1, "level": 1},
            "70": {"count": 1, "level": 5, "rentEnd": 4102444800}, "402": {"count": 9}}})");
  OpenDetails(70);
  Shot("details-70");
  TapAndAwait("KEY_CUEINFOLAYER_LEVEUP", "MODEAL_TAG_LOAD_RISECUE", MPMSG::MsgId::ADC);
  Shot("rise");
  Settle(90);
  EXPECT_TRUE(Books()["bag"].isMember("103"));
  EXPECT_EQ(Books()["bag"]["70"]["count"].asInt(), 0);
  EXPECT_EQ(Books()["bag"]["402"]["count"].asInt(), 0);
  EXPECT_TRUE(game_->Until("AttributeCues_6.png"));
  Shot("risen-103");
  // The first grade-6 cue leads to its skins; then the store shows the new cue.
  Tap("KEY_CUEINFOLAYER_ADJUSTCUE");
  ASSERT_TRUE(game_->Until("MODEAL_TAG_SETATTRIBUTE"));
  Tap("ADJUST_SKIN_PANEL");
  ASSERT_TRUE(game_->Until("MODEAL_TAG_CHANGESKIN"));
  // Three dialogs lie on one another by now: skins, attributes and details. The same close button
  // name serves for all, so three taps take them off from the top down.
  Tap("GSModalLayer_Close");
  Tap("GSModalLayer_Close");
  Tap("GSModalLayer_Close");
  ASSERT_TRUE(game_->UntilGone("MODEAL_TAG_CUEINFOLAYER"));
  // Looked for without scrolling, unlike in OpenRow: the store itself must have brought the new
  // cue's row into view.
  EXPECT_TRUE(game_->Sees("StoreRowButton_103"));
}

TEST_P(CueRoads, AGrade6CuesSkinAndAttributesSurviveARestart) {
  LogIn(R"({"experience": 5000, "coins": 9000, "bag": {"71": {"count": 1, "level": 1},
            "103": {"count": 1, "level": 1, "rentEnd": 4102444800}}})");
  OpenDetails(103);
  Tap("KEY_CUEINFOLAYER_ADJUSTCUE");
  ASSERT_TRUE(game_->Until("MODEAL_TAG_SETATTRIBUTE"));
  // A fresh login may open the dialog before the cues' level rows have come; its ranges widen when they do.
  ASSERT_TRUE(game_->Until("ADJUST_MINUS_1"));
  // Kept as read, since the starting value depends on the cue's level rows. Two touches on minus
  // must lower it by exactly 2.
  const std::string spin = TextOf("ADJUST_VALUE_1");
  Tap("ADJUST_MINUS_1");
  Tap("ADJUST_MINUS_1");
  const std::string lowered = TextOf("ADJUST_VALUE_1");
  EXPECT_EQ(std::stoi(lowered), std::stoi(spin) - 2);
  Tap("ADJUST_SKIN_PANEL");
  Tap("SKIN_PICTURE_2");
  Shot("skins");
  // Marked after the skin was picked and before the dialogs close, so the request awaited below
  // has to come from the closing, not from the pick.
  const test::StandIn::Mark chosen = servers_.JournalMark();
  Tap("GSModalLayer_Close");
  Tap("GSModalLayer_Close");
  Tap("GSModalLayer_Close");
  ASSERT_TRUE(test::road::AwaitRequest(*game_, servers_, test::JournalLine("login", MPMSG::MsgId::SPS), chosen));
  EXPECT_EQ(Books()["skins"]["103"].asInt(), 2);

  Restart();
  OpenDetails(103);
  EXPECT_TRUE(game_->Sees("OtherImage.bundle/AllCue/BallDeskLayer_Cue70_2.png"));
  Tap("KEY_CUEINFOLAYER_ADJUSTCUE");
  ASSERT_TRUE(game_->Until("MODEAL_TAG_SETATTRIBUTE"));
  Shot("adjust-after-restart");
  // Compared with the text read before the restart, so the lowered value itself must have been
  // kept, not merely some value in range.
  EXPECT_EQ(TextOf("ADJUST_VALUE_1"), lowered);
}

// A first login whose level rows come only after the details window has opened: its figures follow them.
TEST_P(CueRoads, TheDetailsShowLevelRowsThatCameAfterThem) {
  // Set before the login so that no answer to this message slips in while the game starts. The
  // figures then stay at zero until SendLevelRows delivers the rows.
  servers_.Set(R"({"ignore": [4270]})");
  LogIn(R"({"experience": 100, "coins": 5000, "bag": {"71": {"count": 1, "level": 1},
            "44": {"count": 1, "durability": 50, "level": 1}}})");
  OpenDetails(44);
  EXPECT_EQ(TextOf("CUEINFO_VALUE_0"), "0 > 0");
  SendLevelRows(44, {{2, "0.61,0.42,0.23"}, {3, "0.72,0.53,0.34"}});
  ASSERT_TRUE(game_->Until("61 > 72"));
  Shot("details-late-rows");
  EXPECT_EQ(TextOf("CUEINFO_VALUE_0"), "61 > 72");
  EXPECT_EQ(TextOf("CUEINFO_VALUE_1"), "42 > 53");
  EXPECT_EQ(TextOf("CUEINFO_VALUE_2"), "23 > 34");
}

// The same for a broken cue's repair dialog: the rows of the broken and of the repaired cue.
TEST_P(CueRoads, TheRepairOfABrokenCueShowsLevelRowsThatCameAfterIt) {
  servers_.Set(R"({"ignore": [4270]})");
  LogIn(R"({"experience": 100, "coins": 5000, "bag": {"71": {"count": 1, "level": 1},
            "44": {"count": 1, "durability": 0, "level": 1}}})");
  OpenDetails(44);
  Tap("CUEINFO_REPAIR");
  ASSERT_TRUE(game_->Until("MODEAL_TAG_REPAIRDAMAGED"));
  Settle();
  EXPECT_EQ(TextOf("REPAIR_REPAIRED_0"), "0");
  // The cue is broken at level 1, so row 0 feeds the broken column and row 2 the repaired one. The
  // wait for "61" is for the first repaired figure; the checks after it cover the others.
  SendLevelRows(44, {{0, "0.31,0.32,0.33"}, {2, "0.61,0.42,0.23"}});
  ASSERT_TRUE(game_->Until("61"));
  Shot("repair-late-rows");
  EXPECT_EQ(TextOf("REPAIR_BROKEN_0"), "31");
  EXPECT_EQ(TextOf("REPAIR_BROKEN_2"), "33");
  EXPECT_EQ(TextOf("REPAIR_REPAIRED_1"), "42");
  EXPECT_EQ(TextOf("REPAIR_REPAIRED_2"), "23");
}

TEST_P(CueRoads, ASaleFromTheDetailsPaysWhatTheServerPays) {
  LogIn(R"({"experience": 100, "coins": 5000, "bag": {"71": {"count": 1, "level": 1},
            "44": {"count": 1, "durability": 30, "level": 3}}})");
  OpenDetails(44);
  Tap("KEY_PACKAGELAYER_SALE");
  ASSERT_TRUE(game_->Until("MODEAL_TAG_SALECUELAYER"));
  Shot("sell");
  // Read before the sale, because the dialog that shows it goes away with the cue.
  const std::string price = TextOf("SELL_PRICE");
  TapAndAwait("SELL_BUTTON", "MODEAL_TAG_LOAD_SELLCUE", MPMSG::MsgId::SPC);
  EXPECT_TRUE(game_->UntilGone("MODEAL_TAG_CUEINFOLAYER"));
  // A sold cue may be missing from the bag or remain with a count of 0; both pass.
  EXPECT_FALSE(Books()["bag"].isMember("44") && Books()["bag"]["44"]["count"].asInt() > 0);
  std::string digits = price;
  // Prices are shown with spaces between thousands, and stoll would stop at the first one: "1 200"
  // must become 1200, which makes 6200 coins the expected total.
  std::erase(digits, ' ');
  EXPECT_EQ(Books()["coins"].asInt64(), 5000 + std::stoll(digits));
}

// The preset names no bag, so the account has just its starter cue at level 0 and no material. The
// level-up must succeed all the same and leave the 1000 coins untouched, and the guide must go
// once it is done.
TEST_P(CueRoads, ANewAccountsStarterCueLevelsUpFreeThroughTheGuide) {
  LogIn(R"({"experience": 100, "coins": 1000})");
  ASSERT_TRUE(game_->Tap("lb_shop"));
  ASSERT_TRUE(game_->Until("GameStoreList"));
  Settle();
  ASSERT_TRUE(game_->Until("StoreRowButton_71"));
  const auto row = game_->Find("StoreRowButton_71");
  ASSERT_TRUE(game_->Tap(row->x - 250, row->y + row->height / 2));
  ASSERT_TRUE(game_->Until("teach_head_spr"));
  Settle();
  Shot("starter-guide");
  TapAndAwait("KEY_CUEINFOLAYER_UPGRADE", "MODEAL_TAG_LOAD_STONECUE", MPMSG::MsgId::UGC);
  EXPECT_EQ(Books()["bag"]["71"]["level"].asInt(), 1);
  EXPECT_EQ(Books()["coins"].asInt64(), 1000);
  EXPECT_TRUE(game_->UntilGone("teach_head_spr"));
}

TEST_P(CueRoads, ARefusedLevelUpToastsAtOnceAndAnIgnoredOneAfterTenSeconds) {
  LogIn(R"({"experience": 100, "coins": 50000, "bag": {"71": {"count": 1, "level": 1},
            "44": {"count": 1, "durability": 50}, "402": {"count": 5}}})");
  OpenDetails(44);
  servers_.Set(R"({"refuse": {"4306": 5}})");
  TapAndAwait("KEY_CUEINFOLAYER_UPGRADE", "MODEAL_TAG_LOAD_STONECUE", MPMSG::MsgId::UGC);
  // The language is a plain char pointer; comparing it with a std::string compares the text, not
  // the addresses.
  const std::string refused = GetParam().language == std::string("en") ? "Level-up failed" : "升级失败";
  EXPECT_TRUE(game_->Until(refused));
  Settle(120);

  // The refusal is emptied explicitly so that the second request meets silence instead of another
  // refusal.
  servers_.Set(R"({"refuse": {}, "ignore": [4306]})");
  const test::StandIn::Mark asked = servers_.JournalMark();
  ASSERT_TRUE(game_->Tap("KEY_CUEINFOLAYER_UPGRADE"));
  const std::string late = GetParam().language == std::string("en") ? "No answer from the server. Please try again"
                                                                    : "服务器没有响应，请重试";
  // At about 60 frames a second, 570 frames are 9.5 seconds: the toast must not be there yet, and
  // the Until after it gives it time to appear.
  ASSERT_TRUE(game_->Wait(570));
  EXPECT_FALSE(game_->Find(late));
  ASSERT_TRUE(game_->Until(late));
  Shot("no-answer");
  // The servers had the level-up and let it be: unchanged books mean nothing until it has reached them.
  ASSERT_TRUE(test::road::AwaitRequest(*game_, servers_, test::JournalLine("login", MPMSG::MsgId::UGC), asked));
  EXPECT_EQ(Books()["bag"]["44"]["level"].asInt(), 0);
  EXPECT_EQ(Books()["bag"]["402"]["count"].asInt(), 5);
}

TEST_P(CueRoads, RepairsFromTheDetailsPayWhatTheServerCharges) {
  // A rental that ends tomorrow has ended by the servers' clock, which runs two days ahead.
  servers_.Set(R"({"timeShift": 172800})");
  // The shift is 2 days and the rental ends in 1, so by the servers' clock it ended a day ago,
  // while by this machine's clock it still runs.
  const std::int64_t tomorrow = static_cast<std::int64_t>(std::time(nullptr)) + 86400;
  LogIn(fmt::format(R"({{"experience": 100, "coins": 5000, "bag": {{"71": {{"count": 1, "level": 1}},
                        "44": {{"count": 1, "durability": 0}}, "63": {{"count": 1, "rentEnd": {}}},
                        "403": {{"count": 100}}}}}})",
                    tomorrow));
  OpenDetails(44);
  Tap("CUEINFO_REPAIR");
  ASSERT_TRUE(game_->Until("MODEAL_TAG_REPAIRDAMAGED"));
  Shot("repair-coins");
  TapAndAwait("REPAIR_BUTTON_36", "MODEAL_TAG_LOAD_REPAIRCUE", MPMSG::MsgId::BPT);
  EXPECT_TRUE(game_->UntilGone("MODEAL_TAG_REPAIRDAMAGED"));
  EXPECT_EQ(Books()["bag"]["44"]["durability"].asInt(), 50);
  EXPECT_EQ(Books()["coins"].asInt64(), 5000 - 200);
  Tap("GSModalLayer_Close");
  ASSERT_TRUE(game_->UntilGone("MODEAL_TAG_CUEINFOLAYER"));

  // The store is still open behind the closed details, so the row is opened from the list as it
  // stands. This second repair is paid with item 403, not coins, and extends the rental.
  OpenRow(63);
  EXPECT_TRUE(game_->Sees("gs_repair_bt_dm.png"));
  Tap("CUEINFO_REPAIR");
  ASSERT_TRUE(game_->Until("MODEAL_TAG_REPAIRDAMAGED"));
  Tap("REPAIR_PERIOD_39");
  Shot("repair-gems");
  // The two clock readings must enclose the touch and the reading of the books. With the 2 days of
  // shift and the 7 days bought taken off, the new rental end has to fall between them, however
  // slow the run.
  const std::int64_t asked = std::time(nullptr);
  TapAndAwait("REPAIR_BUTTON_37", "MODEAL_TAG_LOAD_REPAIRCUE", MPMSG::MsgId::BPD);
  const Json::Value books = Books();
  const std::int64_t answered = std::time(nullptr);
  EXPECT_EQ(books["bag"]["403"]["count"].asInt(), 100 - 30);
  // A week from the servers' now, whenever between the touch and the answer that fell.
  const std::int64_t rentEnd = books["bag"]["63"]["rentEnd"].asInt64() - 172800 - 7 * 86400;
  EXPECT_GE(rentEnd, asked);
  EXPECT_LE(rentEnd, answered);
  EXPECT_TRUE(game_->Until("gs_repair_bt_nm.png"));
}

INSTANTIATE_TEST_SUITE_P(Screens, CueRoads, testing::Values(Screen{"1136x640", "en"}, Screen{"960x640", "zh-CN"}),
                         [](const auto& info) {
                           // The names come from first characters alone: "1136x640" with "en"
                           // gives WideEnglish, "960x640" with "zh-CN" NarrowChinese. Test names
                           // must be unique, so a further screen that shares both characters with
                           // one of these needs a finer rule.
                           return std::string(info.param.size[0] == '1' ? "Wide" : "Narrow") +
                                  (info.param.language[0] == 'e' ? "English" : "Chinese");
                         });

}  // namespace
