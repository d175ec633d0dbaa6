// The store and its dialogs in the real program, against the stand-in, by real touches, at two screen widths and in
// two languages.
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "data/catalogue/Props.h"
#include "engine/io/FileIo.h"
#include "net/messages/MsgId.h"
#include "tests/support/roads/Roads.h"
#include "tests/support/roads/Table.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// One parameter of the tests below. Both fields are plain C strings, handed on to the game as its
// --size and device.language options, so comparing one with == needs a std::string on one side;
// otherwise the addresses are compared.
struct Screen {
  const char* size;
  const char* language;
};

// The shown picture of a button: the picture named `picture` whose middle lies on the button's node.
std::optional<test::Game::Node> FaceOf(test::Game& game, const test::Game::Node& button, std::string_view picture) {
  // A button's node can be larger than its picture, so this goes by the middle of each candidate
  // and not by equal boxes. The first match in tree order wins, and nothing comes back when the
  // button wears another picture.
  for (const test::Game::Node& node : game.Tree()) {
    const float x = node.x + node.width / 2, y = node.y + node.height / 2;
    const bool onButton =
        button.x <= x && x <= button.x + button.width && button.y <= y && y <= button.y + button.height;
    if (onButton && node.picture.ends_with(picture)) return node;
  }
  return std::nullopt;
}

std::string Sent(std::string_view server, MPMSG::MsgId id) {
  return fmt::format("{} {}", server, static_cast<std::uint32_t>(id));
}

class StoreRoads : public testing::TestWithParam<Screen> {
 protected:
  std::vector<std::string> Options(std::vector<std::string> more = {}) const {
    more.insert(more.end(),
                {"--size", GetParam().size, "--set", std::string("device.language=") + GetParam().language});
    return more;
  }

  void LogIn(std::string_view preset, const std::vector<std::string>& more = {}) {
    annie_ = servers_.CreateAccount("Annie", preset);
    Start(more);
  }

  // The user folder belongs to the fixture and not to the game, so settings written by one run are
  // found by the next. The account must exist already, since a first start logs in with it.
  void Start(const std::vector<std::string>& more = {}, bool again = false) {
    test::GameSetup setup = test::road::Against(servers_, Options(more));
    setup.userFolder = userFolder_.Path();
    game_.emplace(setup);
    // A restart logs in by itself.
    ASSERT_TRUE(again ? game_->Until("lb_shop") : test::road::LogIn(*game_, annie_));
    Settle();
  }

  // The same player on the same machine, after the game has been closed.
  void Restart() {
    ASSERT_EQ(game_->Quit(), 0);
    game_.reset();
    Start({}, true);
  }

  void Settle(int frames = 70) { ASSERT_TRUE(game_->Wait(frames)); }

  // Goes by the lobby's button, so it fits only a player who stands in the lobby. The seated tests
  // reach the store from the table instead.
  void OpenStore() {
    ASSERT_TRUE(game_->Tap("lb_shop"));
    ASSERT_TRUE(game_->Until("GameStoreList"));
    Settle(40);
  }

  // The 40 frames after the touch let dialogs and lists move into place before the next look. They
  // are no proof that a server has answered; for that there is TapAndAwait.
  void Tap(std::string_view target) {
    ASSERT_TRUE(game_->Tap(target));
    Settle(40);
  }

  // Scrolls the store's list down until the row's button shows.
  void FindRow(int id) {
    const std::string button = fmt::format("StoreRowButton_{}", id);
    // At most 12 drags, so a row that is not in the list fails the test and does not hang it.
    for (int drag = 0; drag < 12 && !game_->Find(button); ++drag) {
      ASSERT_TRUE(game_->Drag(300, 150, 300, 400));
      Settle(30);
    }
    ASSERT_TRUE(game_->Sees(button));
    // Into the middle of the list, by a slow drag that does not coast.
    const auto box = game_->Find(button);
    // A row whose middle lies between 100 and 400 stays where it is. One at 450 gives a shift of
    // -200, so the drag runs from 350 to 150 and brings the row to 250. Halving the shift on both
    // sides keeps the drag centred on 250.
    const float shift = 250 - (box->y + box->height / 2);
    if (std::abs(shift) > 150) {
      ASSERT_TRUE(game_->Drag(300, 250 - shift / 2, 300, 250 + shift / 2, 40));
      Settle(30);
    }
  }

  // Whether the row's button reads "in use".
  bool InUse(int id) {
    // A row without a button reads as false too, so a false answer alone does not show that the
    // row is there.
    const auto button = game_->Find(fmt::format("StoreRowButton_{}", id));
    // The std::string makes this a comparison of text and not of pointers.
    const std::string caption = GetParam().language == std::string("en") ? "In use" : "使用中";
    if (!button) return false;
    for (const test::Game::Node& node : game_->Tree()) {
      // The caption is a node of its own, so it is tied to the row by lying wholly within the
      // button's box, with one unit of slack at the far edges for rounding. Without this test
      // another row's caption would count.
      const bool inside = node.x >= button->x && node.x + node.width <= button->x + button->width + 1 &&
                          node.y >= button->y && node.y + node.height <= button->y + button->height + 1;
      if (inside && node.text == caption) return true;
    }
    return false;
  }

  // Looks a few frames at a time, no faster than real time, up to a minute, until the condition holds. What the
  // servers are told without an answer holds the game's frames back in no way.
  bool Eventually(const std::function<bool()>& holds) {
    using namespace std::chrono_literals;
    // 600 looks of at least 100 ms each make the minute. Six frames may be run in far less than
    // 100 ms, and the sleep then fills up the rest, so the servers get real time to work. A game
    // that can no longer run frames ends the wait at once.
    for (int look = 0; look < 600; ++look) {
      if (holds()) return true;
      const auto lookEnd = std::chrono::steady_clock::now() + 100ms;
      if (!game_->Wait(6)) return false;
      std::this_thread::sleep_until(lookEnd);
    }
    return holds();
  }

  // Its going asks the login server for the player again, after whatever the taps before it sent there.
  void CloseTheRechargeWindow() {
    // The mark is taken before the tap, so that a QPA sent earlier, at the login for instance,
    // cannot pass for the one that the closing sends.
    const test::StandIn::Mark open = servers_.JournalMark();
    ASSERT_TRUE(game_->Tap("MoneyHeader_Back"));
    ASSERT_TRUE(game_->UntilGone("MODEAL_TAG_RECHARGELAYER"));
    ASSERT_TRUE(test::road::AwaitRequest(*game_, servers_, Sent("login", MPMSG::MsgId::QPA), open));
  }

  // Taps a button that sends the request, and waits until the login server has answered it: the answer may come
  // before the waiting dialog shows, or long after it, so neither its coming nor its going tells.
  void TapAndAwait(std::string_view target, MPMSG::MsgId request) {
    // Marked before the tap because Tap itself lets 40 frames pass, in which the request may
    // already have gone out and been answered.
    const test::StandIn::Mark before = servers_.JournalMark();
    Tap(target);
    ASSERT_TRUE(test::road::AwaitRequest(*game_, servers_, Sent("login", request), before)) << target;
  }

  // A missing node gives the text of a default node, so a comparison fails with a readable message
  // where a dereference would crash.
  std::string TextOf(std::string_view name) { return game_->Find(name).value_or(test::Game::Node()).text; }

  std::string StoredSettings() {
    EXPECT_TRUE(game_->Do("saved"));
    std::string text = engine::ReadWholeFile(game_->UserFolder() / "Settings.plist").value_or("");
    // With all white space gone, a key and its value stand side by side and can be matched as one
    // piece, however the file is indented. The unsigned char matters: isspace is undefined for
    // negative values, which the bytes of Chinese text can be.
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    return text;
  }

  void Shot(std::string_view name) {
    game_->Screenshot(fmt::format("store-{}-{}-{}", name, GetParam().size, GetParam().language));
  }

  // Members are destroyed in reverse order, so the game goes first, while its user folder and the
  // servers it talks to still exist. Keep game_ last.
  test::StandIn servers_;
  test::StandIn::Account annie_;
  test::TempFolder userFolder_;
  std::optional<test::Game> game_;
};

TEST_P(StoreRoads, ALevelOneStoreShowsFiveTabsAndLocksTheItems) {
  LogIn(R"({"experience": 50, "coins": 50000, "bag": {"71": {"count": 1, "level": 1}}})");
  OpenStore();
  Shot("coin-cues");
  // At this level tab 6 is there but locked: "Lv.08" stands on the screen, and the tap on the tab
  // further down leaves tab 2 the pressed one.
  for (int tab = 2; tab <= 6; ++tab) EXPECT_TRUE(game_->Find(fmt::format("GameStoreTab_{}", tab))) << tab;
  EXPECT_FALSE(game_->Find("GameStoreTab_1"));
  EXPECT_TRUE(game_->Sees("GameStore_2_BtPress.png"));
  EXPECT_TRUE(game_->Sees("Lv.08"));
  // Beside the buy button nothing opens; on the rest of the row the cue's details do.
  ASSERT_TRUE(game_->Until("StoreRowButton_42"));
  const auto buy = game_->Find("StoreRowButton_42");
  ASSERT_TRUE(buy);
  // This point lies 8 units beyond the button's edge, at its right end. The next touch has the
  // same height but x = 300, so the place along the row alone decides whether the details open.
  ASSERT_TRUE(game_->Tap(buy->x + buy->width - 20, buy->y - 8));
  Settle(40);
  EXPECT_FALSE(game_->Find("MODEAL_TAG_CUEINFOLAYER"));
  ASSERT_TRUE(game_->Tap(300, buy->y - 8));
  ASSERT_TRUE(game_->Until("MODEAL_TAG_CUEINFOLAYER"));
  Settle(40);
  Tap("GSModalLayer_Close");
  ASSERT_TRUE(game_->UntilGone("MODEAL_TAG_CUEINFOLAYER"));
  Tap("GameStoreTab_6");
  EXPECT_TRUE(game_->Sees("GameStore_2_BtPress.png"));
  EXPECT_FALSE(game_->Find("GameStore_6_BtPress.png"));
  Tap("GameStoreTab_5");
  Shot("tables");
  Tap("StoreTablePicture_251");
  ASSERT_TRUE(game_->Until("PrivewTableCloth"));
  Settle(60);
  Shot("table-preview");
  ASSERT_TRUE(game_->Tap(100, 100));
  EXPECT_TRUE(game_->UntilGone("MODEAL_TAG_PRIVEWTABLE"));
  FindRow(-2);
  EXPECT_TRUE(InUse(-2));
  // The gem cues' names, of the higher grades, on their bars.
  Tap("GameStoreTab_3");
  Settle(40);
  Shot("gem-cues");
}

TEST_P(StoreRoads, ANewPlayersFirstVisitLeadsOnlyToTheStarterCue) {
  // With no bag at all the player owns no levelled cue, which brings the lesson. It holds the
  // store on tab 4: the tap on tab 2 changes nothing, and of the two rows tried only the starter
  // cue's opens its details.
  LogIn(R"({"experience": 50, "coins": 5000})");
  OpenStore();
  Shot("first-visit");
  EXPECT_TRUE(game_->Sees("teacher_tip_title"));
  EXPECT_TRUE(game_->Sees("GameStore_4_BtPress.png"));
  Tap("GameStoreTab_2");
  EXPECT_TRUE(game_->Sees("GameStore_4_BtPress.png"));
  const auto tapRowOf = [this](int cue) {
    const auto button = game_->Find(fmt::format("StoreRowButton_{}", cue));
    ASSERT_TRUE(game_->Tap(300, button->y + button->height / 2));
    Settle(60);
  };
  tapRowOf(prop::kFreeCue);
  EXPECT_FALSE(game_->Find("MODEAL_TAG_CUEINFOLAYER"));
  tapRowOf(prop::kStarterCue);
  EXPECT_TRUE(game_->Until("MODEAL_TAG_CUEINFOLAYER"));
}

TEST_P(StoreRoads, ALevelUpShortOfMaterialBuysTheShortfallFirst) {
  // Cue 44 has no level yet and the bag holds none of item 402, so the first "level up" opens the
  // purchase of what is missing, and only the second one sends the request.
  LogIn(R"({"experience": 300, "coins": 5000, "bag": {"71": {"count": 1, "level": 1, "durability": 50},
            "44": {"count": 1, "durability": 50}}})");
  OpenStore();
  Tap("GameStoreTab_4");
  FindRow(44);
  const auto row = game_->Find("StoreRowButton_44");
  ASSERT_TRUE(game_->Tap(300, row->y + row->height / 2));
  ASSERT_TRUE(game_->Until("MODEAL_TAG_CUEINFOLAYER"));
  Settle(40);
  const std::string levelUp = GetParam().language == std::string("en") ? "Level up" : "升级";
  Tap(levelUp);
  ASSERT_TRUE(game_->Until("MODE_TAG_BUYFRAMENTLAYER"));
  Settle(40);
  Shot("buy-missing");
  EXPECT_EQ(TextOf("BuyItemCount"), "1");
  EXPECT_EQ(TextOf("BuyItemTotal"), "200");
  // One piece costs 200, so adding one makes 400. Of the two taps on "less" the first goes back to
  // 1 and the second must change nothing, since the count does not fall below the one piece that
  // is missing.
  Tap("BTN_TAG_ADD");
  EXPECT_EQ(TextOf("BuyItemTotal"), "400");
  Tap("BTN_TAG_SUB");
  Tap("BTN_TAG_SUB");
  EXPECT_EQ(TextOf("BuyItemCount"), "1");
  Tap("BTN_TAG_OK");
  ASSERT_TRUE(game_->UntilGone("MODE_TAG_BUYFRAMENTLAYER"));
  EXPECT_EQ(servers_.Books(annie_.id)["bag"]["402"]["count"].asInt(), 1);
  TapAndAwait(levelUp, MPMSG::MsgId::UGC);
  ASSERT_TRUE(game_->UntilGone("MODEAL_TAG_LOAD_STONECUE"));
  Settle(90);
  EXPECT_EQ(servers_.Books(annie_.id)["bag"]["44"]["level"].asInt(), 1);
}

TEST_P(StoreRoads, ARisenCueTakesTheStoreToItsNewSelf) {
  // Cue 70 starts at level 5 with 9 of item 402 in the bag, so its details offer the rise at once.
  // It becomes cue 103, a cue with a row of its own, and the store moves from tab 3 to tab 4 to
  // show it.
  LogIn(R"({"experience": 5000, "coins": 50000, "bag": {"71": {"count": 1, "level": 1, "durability": 50},
            "70": {"count": 1, "level": 5, "rentEnd": 1999999999}, "402": {"count": 9}}})");
  OpenStore();
  Tap("GameStoreTab_3");
  FindRow(70);
  const auto row = game_->Find("StoreRowButton_70");
  ASSERT_TRUE(game_->Tap(300, row->y + row->height / 2));
  ASSERT_TRUE(game_->Until("KEY_CUEINFOLAYER_LEVEUP"));
  Settle(40);
  TapAndAwait("KEY_CUEINFOLAYER_LEVEUP", MPMSG::MsgId::ADC);
  EXPECT_EQ(servers_.Books(annie_.id)["bag"]["103"]["count"].asInt(), 1);
  // The answer takes the store beneath to its new cue.
  ASSERT_TRUE(Eventually([this] { return game_->Find("StoreRowButton_103").has_value(); }));
  ASSERT_TRUE(game_->UntilGone("MODEAL_TAG_LOAD_RISECUE"));
  Settle(120);
  ASSERT_TRUE(game_->Tap("GSModalLayer_Close"));
  Settle(60);
  Shot("risen");
  EXPECT_TRUE(game_->Sees("GameStore_4_BtPress.png"));
  EXPECT_TRUE(game_->Sees("StoreRowButton_103"));
}

TEST_P(StoreRoads, SellingTheCueInUseTakesUpTheFirstCueOfTheBook) {
  LogIn(R"({"experience": 300, "coins": 5000, "bag": {"71": {"count": 1, "level": 1, "durability": 50},
            "42": {"count": 1, "durability": 50}}})");
  OpenStore();
  Tap("GameStoreTab_4");
  FindRow(42);
  // The row's button takes the cue up, so that the sale below concerns the cue in use. The check
  // that follows guards this: selling an idle cue would prove nothing about the replacement.
  Tap("StoreRowButton_42");
  EXPECT_TRUE(InUse(42));
  const auto row = game_->Find("StoreRowButton_42");
  ASSERT_TRUE(game_->Tap(300, row->y + row->height / 2));
  ASSERT_TRUE(game_->Until("KEY_PACKAGELAYER_SALE"));
  Settle(40);
  Tap("KEY_PACKAGELAYER_SALE");
  TapAndAwait("SELL_BUTTON", MPMSG::MsgId::SPC);
  EXPECT_EQ(servers_.Books(annie_.id)["bag"]["42"]["count"].asInt(), 0);
  ASSERT_TRUE(Eventually([this] { return !game_->Find("StoreRowButton_42"); }));
  ASSERT_TRUE(game_->UntilGone("MODEAL_TAG_LOAD_SELLCUE"));
  Settle(60);
  // The cue that takes its place is told to the server by a request of its own.
  EXPECT_TRUE(Eventually([this] { return servers_.Books(annie_.id)["cue"].asInt() != 42; }));
  EXPECT_FALSE(game_->Find("StoreRowButton_42"));
}

// A cue row is two things to touch: its button, and the rest, which opens the details. The button stands over the end
// of the attribute box, its face beside it: each edge of the line between them reaches one of them only.
TEST_P(StoreRoads, TheCueBoxAndTheButtonBesideItEachTakeTheirOwnTouches) {
  LogIn(R"({"experience": 300, "coins": 5000, "bag": {"71": {"count": 1, "level": 1, "durability": 50},
            "42": {"count": 1, "durability": 50}}})");
  OpenStore();
  Tap("GameStoreTab_4");
  FindRow(42);
  const auto button = game_->Find("StoreRowButton_42");
  ASSERT_TRUE(button);
  const float middle = button->y + button->height / 2;
  std::optional<test::Game::Node> box;
  for (const test::Game::Node& node : game_->Tree()) {
    // Every cue row has a box of this name, so the right one is the box whose height range holds
    // the middle of the button.
    if (node.name == "StoreCueAttributes" && node.y <= middle && middle <= node.y + node.height) box = node;
  }
  ASSERT_TRUE(box);
  const float boxEnd = box->x + box->width;
  // The button's node reaches more than 3 units into the box, yet its face begins where the box
  // ends. If the box ended at 700, a touch at 697 would lie within the button's node and still
  // open the details, while one at 703 would press the button.
  EXPECT_LT(button->x, boxEnd - 3);
  const auto face = FaceOf(*game_, *button, "Common_Bt_Green2_Normal.png");
  ASSERT_TRUE(face);
  EXPECT_NEAR(face->x, boxEnd, 0.5F);
  EXPECT_NEAR(face->x + face->width, button->x + button->width, 0.5F);
  ASSERT_TRUE(game_->Tap(boxEnd - 3, box->y + box->height / 2));
  ASSERT_TRUE(game_->Until("MODEAL_TAG_CUEINFOLAYER"));
  Settle(40);
  Shot("details-from-box");
  Tap("GSModalLayer_Close");
  ASSERT_TRUE(game_->UntilGone("MODEAL_TAG_CUEINFOLAYER"));
  // Shows that the touch on the box did not also reach the button; otherwise the check after the
  // second touch would pass for the wrong reason.
  EXPECT_FALSE(InUse(42));
  ASSERT_TRUE(game_->Tap(boxEnd + 3, middle));
  Settle(40);
  EXPECT_TRUE(InUse(42));
  EXPECT_FALSE(game_->Find("MODEAL_TAG_CUEINFOLAYER"));
}

TEST_P(StoreRoads, AtLevelEightTheItemsOpenOnceAndStayOpen) {
  LogIn(R"({"experience": 3500, "coins": 50000, "bag": {"71": {"count": 1, "level": 1}}})");
  ASSERT_TRUE(game_->Tap("lb_shop"));
  ASSERT_TRUE(game_->Until("StoreUnlockBurst"));
  EXPECT_TRUE(game_->Sees("Shop_OpenLock_Icon.png"));
  EXPECT_FALSE(game_->Find("Lv.08"));
  Settle(90);
  // The record is kept per player, and "6," is the number of the tab just opened. The "<" after it
  // makes sure that nothing else is in the list.
  EXPECT_THAT(StoredSettings(), HasSubstr(fmt::format("UNLOCK_RECORD_{}</key><string>6,<", annie_.id)));
  Tap("GameStoreTab_6");
  Shot("items");
  EXPECT_TRUE(game_->Sees("GameStore_6_BtPress.png"));

  Restart();
  OpenStore();
  Settle(60);
  // The restarted game reads the record from the kept user folder, so neither the opened lock nor
  // the level mark may appear again.
  EXPECT_FALSE(game_->Find("Shop_OpenLock_Icon.png"));
  EXPECT_FALSE(game_->Find("Lv.08"));
}

TEST_P(StoreRoads, OfflineTheStoreOpensOnTheCuesThePlayerOwns) {
  // This skips LogIn and Start: there is no account to log in with, and the setup is the one
  // without a network.
  game_.emplace(test::road::WithoutNetwork(Options()));
  ASSERT_TRUE(test::road::PlayOffline(*game_));
  Settle();
  OpenStore();
  Shot("offline");
  EXPECT_TRUE(game_->Sees("GameStore_4_BtPress.png"));
  EXPECT_TRUE(game_->Sees("gs_wifi_icon.png"));
}

TEST_P(StoreRoads, AGemCueIsRentedForTheChosenDaysAndStaysInUse) {
  LogIn(R"({"experience": 1000, "bag": {"403": {"count": 60}, "71": {"count": 1, "level": 1}}})");
  OpenStore();
  Tap("GameStoreTab_3");
  FindRow(63);
  Tap("StoreRowButton_63");
  ASSERT_TRUE(game_->Until("BTN_TAG_BUY"));
  std::vector<std::string> prices, perDay;
  for (const int days : {1, 7, 30, 365}) {
    // Each tap replaces the period chosen before, so the loop ends on 365 days, and the 30 days
    // have to be chosen again before the purchase.
    Tap(fmt::format("BuyPeriod_{}", days));
    prices.push_back(TextOf("BuyPrice"));
    perDay.push_back(TextOf("BuyPerDay"));
  }
  Shot("duration");
  EXPECT_THAT(prices, testing::ElementsAre("10", "30", "60", "360"));
  // The daily price is rounded up: 30 for 7 days is 4.3 and shows as 5, 360 for 365 days is just
  // under 1 and shows as 1. The captions hold other words too, hence the search for a part.
  EXPECT_THAT(perDay, testing::ElementsAre(HasSubstr("10"), HasSubstr("5"), HasSubstr("2"), HasSubstr("1")));
  Tap("BuyPeriod_30");
  TapAndAwait("BTN_TAG_BUY", MPMSG::MsgId::BPD);
  // 30 days cost 60, which is all the player had of item 403.
  EXPECT_EQ(servers_.Books(annie_.id)["bag"]["403"]["count"].asInt(), 0);
  // The answer equips the cue and redraws its row.
  ASSERT_TRUE(Eventually([this] { return InUse(63); }));
  ASSERT_TRUE(game_->UntilGone("MODEAL_TAG_LOAD_BUYPROP"));
  Settle();
  // The equipping reaches the server after the answer that the row shows.
  EXPECT_TRUE(Eventually([this] { return servers_.Books(annie_.id)["cue"].asInt() == 63; }));
  FindRow(63);
  EXPECT_TRUE(InUse(63));

  Restart();
  OpenStore();
  Tap("GameStoreTab_4");
  FindRow(63);
  Shot("my-cues");
  EXPECT_TRUE(InUse(63));
}

TEST_P(StoreRoads, OneGemShortOpensTheRechargeWindowAndSendsNothing) {
  // 59 against the price of 60 tests the border itself; the test before this one has exactly
  // enough.
  LogIn(R"({"experience": 1000, "bag": {"403": {"count": 59}, "71": {"count": 1, "level": 1}}})");
  OpenStore();
  Tap("GameStoreTab_3");
  FindRow(63);
  Tap("StoreRowButton_63");
  Tap("BuyPeriod_30");
  Tap("BTN_TAG_BUY");
  EXPECT_TRUE(game_->Until("MODEAL_TAG_RECHARGELAYER"));
  Shot("gems-short");
  EXPECT_TRUE(game_->Find("MODEAL_TAG_BUYPROPLAYER"));
  CloseTheRechargeWindow();
  // Read only after the recharge window's closing request has been answered, so a purchase sent by
  // the earlier taps would be in the journal by now.
  EXPECT_THAT(servers_.Journal(), Not(Contains(Sent("login", MPMSG::MsgId::BPD))));
}

TEST_P(StoreRoads, ThreeUnitsOfAnOfferShowTheirWholePrice) {
  LogIn(R"({"experience": 3500, "coins": 5000, "bag": {"71": {"count": 1, "level": 1}}})",
        {"--set", "dev.window=store"});
  ASSERT_TRUE(game_->Until("StoreRowButton_5"));
  Settle(120);
  Shot("offers");
  EXPECT_TRUE(game_->Sees("3 000"));
  FindRow(4);
  TapAndAwait("StoreRowButton_5", MPMSG::MsgId::DCP);
  ASSERT_TRUE(game_->UntilGone("MODEAL_TAG_LOAD_LIMITBUYPROP"));
  Settle();
  // Three units for 3000 in all: 5000 - 3000 leaves 2000. Charging for a single unit would leave
  // more.
  EXPECT_EQ(servers_.Books(annie_.id)["coins"].asInt(), 2000);
  EXPECT_EQ(servers_.Books(annie_.id)["bag"]["428"]["count"].asInt(), 3);
}

// Seated in a room whose stake is 500, which the player must keep.
class SeatedStore : public StoreRoads {
 protected:
  // The preset goes through fmt, so every brace of the JSON is doubled and only the single pair
  // takes the coins. The drag across the mode's rooms comes before the seat is taken, and it
  // decides the stake that the two tests reckon with.
  void SitDownWith(int coins) {
    servers_.Control("robots off");
    LogIn(fmt::format(
        R"({{"experience": 300, "coins": {}, "bag": {{"71": {{"count": 1, "level": 1, "durability": 50}}}}}})", coins));
    Tap("ModeCard_1v1");
    ASSERT_TRUE(game_->Drag(700, 300, 380, 300));
    Settle();
    Tap("btncard");
    ASSERT_TRUE(game_->UntilAlongside("DeskGame_Cue_NormalNew.png", {}));
    Settle(60);
    Tap("DeskGame_Cue_NormalNew.png");
    ASSERT_TRUE(game_->Until("GameStoreList"));
    Settle(40);
  }

  void BuyTheThousandCoinCue() {
    // At the table the store opens on tab 4 and has no tab 5, so the way to the coin cues leads
    // over tab 2.
    EXPECT_TRUE(game_->Sees("GameStore_4_BtPress.png"));
    EXPECT_FALSE(game_->Find("GameStoreTab_5"));
    Tap("GameStoreTab_2");
    FindRow(42);
    Tap("StoreRowButton_42");
    Settle(60);
  }
};

TEST_P(SeatedStore, ACoinCueThatWouldBreakTheMinimumIsNotBought) {
  // 1400 - 1000 would leave 400, less than the stake of 500, so the recharge window comes up in
  // place of the purchase. Both ways of buying, over the table's connection and the login
  // server's, must stay unused.
  SitDownWith(1400);
  BuyTheThousandCoinCue();
  EXPECT_TRUE(game_->Until("MODEAL_TAG_RECHARGELAYER"));
  Shot("seated-short");
  CloseTheRechargeWindow();
  EXPECT_THAT(servers_.Journal(), Not(Contains(Sent("table", MPMSG::MsgId::BUY))));
  EXPECT_THAT(servers_.Journal(), Not(Contains(Sent("login", MPMSG::MsgId::BPT))));
  EXPECT_EQ(servers_.Books(annie_.id)["coins"].asInt(), 1400);
}

TEST_P(SeatedStore, ACoinCueIsBoughtOverTheTablesConnection) {
  // 1600 - 1000 leaves 600, which still covers the stake of 500.
  SitDownWith(1600);
  BuyTheThousandCoinCue();
  ASSERT_TRUE(game_->UntilGone("MODEAL_TAG_LOAD_BUYPROP"));
  Settle();
  EXPECT_THAT(servers_.Journal(), Contains(Sent("table", MPMSG::MsgId::BUY)));
  EXPECT_EQ(servers_.Books(annie_.id)["coins"].asInt(), 600);
  FindRow(42);
  Shot("seated-bought");
  EXPECT_TRUE(InUse(42));
}

INSTANTIATE_TEST_SUITE_P(Screens, SeatedStore, testing::Values(Screen{"1136x640", "en"}, Screen{"960x640", "zh-CN"}),
                         [](const auto& info) {
                           // The names become WideEnglish and NarrowChinese. GoogleTest allows no
                           // hyphen in them, so "zh-CN" could not be used as it is, and they must
                           // be unique: another narrow screen in a language not starting with "e"
                           // would clash.
                           return std::string(info.param.size[0] == '1' ? "Wide" : "Narrow") +
                                  (info.param.language[0] == 'e' ? "English" : "Chinese");
                         });

TEST_P(StoreRoads, AGameThatReachesLevelThreeShowsItsCuesToBuy) {
  for (const char* control :
       {"seed 1", "robot-wait 0", "robot-skill 1000", "clock 3000", "breaker 0", "layout 0 10 8  8 26 12  9 -20 0"}) {
    // Sent before the login, so that the servers have these settings when the game is set up. The
    // one shot below relies on the layout given here; change them together.
    servers_.Control(control);
  }
  LogIn(R"({"experience": 195, "coins": 50000, "bag": {"71": {"count": 1, "level": 1, "durability": 50}}})");
  Tap("ModeCard_1v1");
  Tap("btncard");
  ASSERT_TRUE(game_->UntilAlongside("BallDeskLayer_TimeBg.png", {}));
  ASSERT_TRUE(game_->UntilGone("ModalLayer_Tag_NetVsLayer"));
  ASSERT_TRUE(game_->UntilAlongside(test::road::kPowerBar, {}));
  Settle(40);
  ASSERT_TRUE(test::road::AimBy(*game_, 200, 42));
  ASSERT_TRUE(test::road::PullPower(*game_, 0.3F));
  ASSERT_TRUE(game_->UntilAlongside("MODE_TAG_UPGRADELAYER", {}));
  Settle(60);
  Tap("BTN_TAG_OK");
  ASSERT_TRUE(game_->Until("MODE_TAG_UNLOCKCUELAYER"));
  Settle(60);
  Shot("unlocked");
  // These three belong to the level just reached. Cue 45 is bought by its button straight away,
  // while cue 60 opens the purchase dialog first, as the end of the test shows.
  for (const int cue : {45, 60, 61}) EXPECT_TRUE(game_->Sees(fmt::format("UnlockCueButton_{}", cue))) << cue;
  Tap("UnlockCueButton_45");
  // The waiting dialog shows only after a moment: the purchase has been answered once the servers' books have it.
  ASSERT_TRUE(Eventually([this] { return servers_.Books(annie_.id)["bag"]["45"]["count"].asInt() == 1; }));
  ASSERT_TRUE(game_->UntilGone("MODEAL_TAG_LOAD_BUYPROP"));
  const std::string use = GetParam().language == std::string("en") ? "Use" : "使用";
  const std::string using_ = GetParam().language == std::string("en") ? "In use" : "使用中";
  ASSERT_TRUE(game_->Until(use));
  Settle();
  const auto button = game_->Find("UnlockCueButton_45");
  ASSERT_TRUE(button);
  const auto caption = game_->Find(use);
  ASSERT_TRUE(caption);
  // Ties the caption found on the whole screen to this cue's button, since Find goes by the text
  // alone.
  EXPECT_NEAR(caption->y + caption->height / 2, button->y + button->height / 2, 30);
  // The button stands over the right end of the attribute box, its face beside the box: a touch on the box's edge
  // reaches no button, and one just beyond it, on the face, does.
  const auto attributes = game_->Find("UnlockCueAttributes_45");
  ASSERT_TRUE(attributes);
  const float boxEnd = attributes->x + attributes->width;
  EXPECT_LT(button->x, boxEnd - 3);
  const auto face = FaceOf(*game_, *button, "Common_Bt_Green2_Normal.png");
  ASSERT_TRUE(face);
  EXPECT_NEAR(face->x, boxEnd, 0.5F);
  EXPECT_NEAR(caption->x + caption->width / 2, face->x + face->width / 2, 1);
  ASSERT_TRUE(game_->Tap(boxEnd - 3, attributes->y + attributes->height / 2));
  Settle(20);
  // The touch just inside the box must leave the cue unused, so that the caption seen after the
  // next touch can only come from that one.
  EXPECT_FALSE(game_->Find(using_));
  ASSERT_TRUE(game_->Tap(boxEnd + 3, attributes->y + attributes->height / 2));
  Settle(40);
  EXPECT_TRUE(game_->Sees(using_));
  Tap("UnlockCueButton_60");
  EXPECT_TRUE(game_->Until("MODEAL_TAG_BUYPROPLAYER"));
}

// An instantiation serves one suite only, so the screens given to SeatedStore have to be given
// again here; without this the StoreRoads tests would not run.
INSTANTIATE_TEST_SUITE_P(Screens, StoreRoads, testing::Values(Screen{"1136x640", "en"}, Screen{"960x640", "zh-CN"}),
                         [](const auto& info) {
                           return std::string(info.param.size[0] == '1' ? "Wide" : "Narrow") +
                                  (info.param.language[0] == 'e' ? "English" : "Chinese");
                         });

}  // namespace
