// The profile card in this process, against the stand-in, at two widths and in two languages.
#include "data/SystemData.h"
#include "desk/ports/OnlinePorts.h"
#include "engine/console/Captions.h"
#include "engine/render/TextureCache.h"
#include "lobby/ports/KnockoutPorts.h"
#include "lobby/ports/LobbyPorts.h"
#include "shop/bag/PackageLayer.h"
#include "social/profile/ProfileFigures.h"
#include "social/profile/UserInfoLayer.h"
#include "tests/shop/windows/ShopWindowTest.h"

namespace test {
namespace {

// 7 wins, 3 losses and 2 perfect games; knockout titles 4; snooker 6 won of 8, with breaks.
constexpr char kBob[] = R"({"coins": 5000, "experience": 3500, "country": "GB", "games": {"wins": 7, "losses": 3,
  "perfectGames": 2, "knockoutsPlayed": 5, "knockoutTitles": 4, "longestSeries": 3, "snookerWins": 6,
  "snookerLosses": 2, "highestBreak": 88, "breaks50": 9, "breaks100": 2, "breaks147": 1}})";

// The fixture does not log in. Each test does so first, with the record it needs, and only then
// opens a card.
class ProfileCardTest : public ShopWindowTest {
 protected:
  // `own` selects the variant of the card: with it come the money, the bag and the cues, without
  // it the follow button.
  void Open(std::uint64_t user, bool own) {
    Port<LobbySocialPort>::Get()->ShowUserInfoLayer(user, own);
    AwaitCard(user);
  }
  // The id is compared too, so a card still up for somebody else does not end the wait. It stands
  // apart from Open for the tests that bring up the card through another port.
  void AwaitCard(std::uint64_t user) {
    Await([user] {
      auto* card = ModalManager::getInstance()->Find<UserInfoLayer>(UserInfoLayer::kTag);
      return card && card->GetUserId() == user && card->CanTouch();
    });
    Settle();
  }
  // Null once the card has gone, which Close relies on to see the end of the closing.
  UserInfoLayer* Card() { return Modals().Find<UserInfoLayer>(UserInfoLayer::kTag); }
  // A card can take touches before the figures of its user have come from the server. Waiting for
  // one value out of the record makes the plain checks after it reliable.
  void AwaitShown(std::string_view value) {
    Await([&] { return Sees(value); });
  }
  void Close() {
    Tap("UserInfo_Close");
    Await([this] { return Card() == nullptr; });
    Settle();
  }
};

TEST_P(ProfileCardTest, AnotherUsersFiguresTabsAndFlag) {
  LogIn(R"({"coins": 20000, "experience": 300})");
  const auto bob = servers_.CreateAccount("Bob", kBob);
  Open(bob.id, false);
  AwaitShown("70%");
  // Bob's 7 wins and 3 losses make 10 games, so 2 perfect games are 20% and the wins 70%.
  EXPECT_EQ(TextOf("Data_value_0"), "10");
  EXPECT_EQ(TextOf("Data_value_1"), "2 (20%)");
  EXPECT_EQ(TextOf("Data_value_2"), "5");
  EXPECT_EQ(TextOf("Data_value_3"), "7");
  EXPECT_EQ(TextOf("Data_value_4"), "3");
  EXPECT_EQ(TextOf("Data_value_5"), "70%");
  EXPECT_EQ(TextOf("8_wins"), "x4");
  EXPECT_EQ(TextOf("Info_name"), "Bob");
  // The lower-cased code names a picture, at two thirds of its size.
  auto* flag = Find<engine::ImageView>("InfoFlag");
  ASSERT_NE(flag, nullptr);
  EXPECT_NEAR(flag->GetScale(), 2.f / 3, 1e-4);
  // Another user's card shows no money and follows.
  EXPECT_FALSE(Find("Coin_frame"));
  EXPECT_FALSE(Find("Dem_frame"));
  EXPECT_TRUE(Sees("KEY_NUIINFO_GUANZHU"));
  EXPECT_FALSE(Find("OpenMyCue"));
  Shot("profile-other");

  Tap("snooker");
  Settle();
  EXPECT_EQ(Card()->GetSelectedType(), 1);
  // The same fields are refilled for snooker: 6 wins and 2 losses make 8 games, and 6 of 8 is 75%.
  EXPECT_EQ(TextOf("Data_value_0"), "8");
  EXPECT_EQ(TextOf("Data_value_1"), "88");
  EXPECT_EQ(TextOf("Data_value_2"), "1");
  EXPECT_EQ(TextOf("Data_value_3"), "6 (75%)");
  EXPECT_EQ(TextOf("Data_value_4"), "9");
  EXPECT_EQ(TextOf("Data_value_5"), "2 (25%)");
  // The cup and the count of titles belong to the pool tab. Going back to it below must bring the
  // cup and pool's own figures back.
  EXPECT_FALSE(Find("Cup"));
  EXPECT_FALSE(Find("8_wins"));
  Shot("profile-snooker");
  Tap("8 pool");
  Settle();
  EXPECT_EQ(TextOf("Data_value_0"), "10");
  EXPECT_TRUE(Find("Cup"));
}

TEST_P(ProfileCardTest, FollowsAndUnfollowsAndTheLabelsFollowTheAnswers) {
  LogIn(R"({"coins": 20000, "experience": 300})");
  const auto bob = servers_.CreateAccount("Bob", kBob);
  Open(bob.id, false);
  Tap("KEY_NUIINFO_GUANZHU");
  // The label changes only with the answer, so once it has changed, UserDoc can be checked without
  // a further wait.
  Await([this] { return Find("KEY_NUIINFO_UNGUANZHU") != nullptr; });
  EXPECT_TRUE(UserDoc().GetUserBaseInfo(bob.id).followed);
  Settle();
  Tap("KEY_NUIINFO_UNGUANZHU");
  Await([this] { return Find("KEY_NUIINFO_GUANZHU") != nullptr; });
  EXPECT_FALSE(UserDoc().GetUserBaseInfo(bob.id).followed);

  // Without a connection nothing is sent: the waiting dialog runs to its time-out, which says so.
  UserDoc().setbOnLineStatus(false);
  Settle();
  Tap("KEY_NUIINFO_GUANZHU");
  RunSeconds(1);
  EXPECT_TRUE(Modals().GetModalLayer(UserInfoLayer::kLoadTag));
  // Together with the second above this runs 15.6 seconds, just past the dialog's time-out. The
  // earlier check makes sure that the dialog was really up before it vanished.
  RunSeconds(14.6f);
  EXPECT_TRUE(Until(Loc("KEY_TIPS_TIMEOUT")));
  Await([this] { return !Modals().GetModalLayer(UserInfoLayer::kLoadTag); });
  EXPECT_FALSE(UserDoc().GetUserBaseInfo(bob.id).followed);
  UserDoc().setbOnLineStatus(true);
}

TEST_P(ProfileCardTest, AFollowTouchedWhileTheClosedCardLeavesSendsNothing) {
  LogIn(R"({"coins": 20000, "experience": 300})");
  const auto bob = servers_.CreateAccount("Bob", kBob);
  Open(bob.id, false);
  UserInfoLayer* card = Card();
  const engine::Node* follow = Find("KEY_NUIINFO_GUANZHU");
  ASSERT_TRUE(card && follow);
  // A fatal failure inside a helper only returns from the helper. The macro carries it on and ends
  // this test as well.
  ASSERT_NO_FATAL_FAILURE(
      TouchWhileItLeaves(*card, "UserInfo_Close", *follow, UserInfoLayer::kLoadTag, MPMSG::MsgId::FAT));
  EXPECT_FALSE(UserDoc().GetUserBaseInfo(bob.id).followed);
}

// Closed while it drops in, the card has not appeared: it asks the login server nothing about where its user plays.
// Such a question would go before a later one on the same connection.
TEST_P(ProfileCardTest, ACardClosedAsItAppearsAsksNothingOnceGone) {
  LogIn(R"({"coins": 20000, "experience": 300})");
  const auto bob = servers_.CreateAccount("Bob", kBob);
  // Goes straight to the port, because Open would wait until the card takes touches and this test
  // needs it while it is still on its way in.
  Port<LobbySocialPort>::Get()->ShowUserInfoLayer(bob.id, false);
  ASSERT_TRUE(RunUntil([this] { return Find("UserInfo_Close") != nullptr; }));
  // A weak reference turns null when the card is destroyed, so it can be polled for that moment. A
  // raw pointer would be left dangling.
  const engine::Weak<UserInfoLayer> card = Card();
  // Guards the premise: a card that already took touches, or was already leaving, would prove
  // nothing here.
  ASSERT_TRUE(card && !card->CanTouch() && !card->IsHiding());
  const StandIn::Mark closed = servers_.JournalMark();
  Tap("UserInfo_Close");
  ASSERT_TRUE(card && card->IsHiding());
  Await([&] { return !card; });
  // Sends a QPA that marks the end of what the card could have asked. Once it is in the journal, a
  // missing QUM is final and not merely late.
  GameData().UpdataUserProp();
  Await([&] { return servers_.HasHad(JournalLine("login", MPMSG::MsgId::QPA), closed); });
  EXPECT_FALSE(servers_.HasHad(JournalLine("login", MPMSG::MsgId::QUM), closed));
}

// A follow sent from elsewhere, say a result panel, is answered to every window: only the card's own user counts.
TEST_P(ProfileCardTest, AnswersAboutAnotherUserLeaveTheButtonAsItIs) {
  LogIn(R"({"coins": 20000, "experience": 300})");
  const auto bob = servers_.CreateAccount("Bob", kBob);
  const auto cleo = servers_.CreateAccount("Cleo", R"({"experience": 500})");
  Open(bob.id, false);
  // Follows Cleo without going through the card. The wait sees the answer reach UserDoc and the
  // Settle gives the open card time to react, so the unchanged button is not just a button that
  // has not heard yet.
  ASSERT_TRUE(GameData().LmLikeUser(cleo.id));
  Await([&] { return UserDoc().GetUserBaseInfo(cleo.id).followed; });
  Settle();
  EXPECT_TRUE(Find("KEY_NUIINFO_GUANZHU"));
  EXPECT_FALSE(Find("KEY_NUIINFO_UNGUANZHU"));
  Tap("KEY_NUIINFO_GUANZHU");
  Await([this] { return Find("KEY_NUIINFO_UNGUANZHU") != nullptr; });
  // The opposite case: Bob is followed now, and the answer about Cleo must not turn his button
  // back.
  ASSERT_TRUE(GameData().LmUnlikeUser(cleo.id));
  Await([&] { return !UserDoc().GetUserBaseInfo(cleo.id).followed; });
  Settle();
  EXPECT_TRUE(Find("KEY_NUIINFO_UNGUANZHU"));
  EXPECT_FALSE(Find("KEY_NUIINFO_GUANZHU"));
}

TEST_P(ProfileCardTest, ARecordWithoutGamesATopLevelAndACodeThatNamesNoPicture) {
  // Only the login tells the player's own experience, so the top level is the player's.
  LogIn(R"({"coins": 20000, "experience": 12500000000})");
  Open(UserDoc().GetUserId(), true);
  EXPECT_EQ(TextOf("Data_lv"), "100");
  // No games means a total of zero, and the shares must come out as 0% rather than from a division
  // by it.
  EXPECT_EQ(TextOf("Data_value_1"), "0 (0%)");
  EXPECT_EQ(TextOf("Data_value_5"), "0%");
  auto* bar = Find<engine::LoadingBar>("Experience");
  ASSERT_NE(bar, nullptr);
  EXPECT_FLOAT_EQ(bar->GetPercent(), 100);
  Shot("profile-top");
  Close();

  const auto stranger = servers_.CreateAccount("Stranger", R"({"country": "../x", "games": {"wins": 1}})");
  Open(stranger.id, false);
  // One win and no losses give 100%. Waiting for it shows that the record has arrived, so the flag
  // is missing because of its code and not because the answer is late.
  AwaitShown("100%");
  EXPECT_FALSE(Find("InfoFlag"));
}

TEST_P(ProfileCardTest, TheOwnCardOpensTheBagAndTheCuesAndFromATableHeadLeadsNowhere) {
  LogIn(R"({"coins": 23456, "experience": 300, "bag": {"403": {"count": 12}, "702": {"count": 5}}})");
  const std::uint64_t me = UserDoc().GetUserId();
  Open(me, true);
  EXPECT_EQ(TextOf("Data_Coin"), "23 456");
  EXPECT_EQ(TextOf("Data_Gem"), "12");
  EXPECT_TRUE(Find("CueSprXX"));
  // The hint under the head stays clear of the head, its pencil and the cue frame at the top of its pulse.
  const engine::Rect hint = Find("Label_Head")->GetWorldBox();
  const engine::Rect cue = Find("CueArea")->GetWorldBox();
  // Grows the frame about its centre, half of the gain on each side: a frame 100 high reaches 10
  // further up and 10 further down.
  const engine::Rect pulse = engine::Rect::Around(cue.Center(), {cue.width * 1.025f, cue.height * 1.2f});
  EXPECT_FALSE(hint.Intersects(pulse));
  for (const char* name : {"Head_Button", "ColorL"}) {
    ASSERT_TRUE(Find(name)) << name;
    EXPECT_FALSE(hint.Intersects(Find(name)->GetWorldBox())) << name;
  }
  // Comparing with an empty string, rather than testing for emptiness, makes a failure print the
  // captions concerned.
  EXPECT_EQ(engine::DescribeCrampedCaptions(), "");
  Shot("profile-own");
  Tap("KEY_USERINFO_MYBAG");
  Await([this] { return Modals().GetModalLayer(PackageLayer::kTag) != nullptr; });
  Settle();
  Tap("Common_Bt_Back_Normal.png");
  Await([this] { return Modals().GetModalLayer(PackageLayer::kTag) == nullptr; });
  Settle();
  // The card has outlived the visit to the bag, so its cue button can be tapped at once. The
  // store, in contrast, takes the card down, as the check on Card() shows.
  Tap("OpenMyCue");
  Await([this] { return Modals().GetModalLayer("MODEAL_TAG_GAMESTORE") != nullptr; });
  EXPECT_EQ(Card(), nullptr);
  Modals().RemoveModalLayerWithOutAction("MODEAL_TAG_GAMESTORE");
  RunSeconds(1);

  // The table head's card: nothing leads away, and the head does not react.
  auto card = Port<ProfileCardPort>::Get()->create(me);
  ModalManager::getInstance()->AddModalLayer(card);
  AwaitCard(me);
  EXPECT_FALSE(Find("KEY_USERINFO_MYBAG"));
  EXPECT_FALSE(Find("OpenMyCue"));
  EXPECT_FALSE(Find("CueSprXX"));
  EXPECT_FALSE(Find("Common_redpoint"));
  EXPECT_FALSE(Find<engine::Widget>("Head_Button")->IsTouchEnabled());
  Shot("profile-own-table");
}

TEST_P(ProfileCardTest, APlayingUsersCardNamesTheCityAndTakesThereToWatch) {
  LogIn(R"({"coins": 20000, "experience": 300})");
  PoolClient ada(servers_, "Ada", "pool-hongkong"), ben(servers_, "Ben", "pool-hongkong");
  ada.Sit();
  ben.Sit();
  // Both players report ready before either start is awaited, since a table of two does not begin
  // with one of them waiting.
  ada.Command(TableCommand::Ready);
  ben.Command(TableCommand::Ready);
  ada.UntilStarted();
  ben.UntilStarted();
  Open(ada.account.id, false);
  // Where a user plays is asked only after the card has appeared, so the button comes later than
  // the card itself.
  Await([this] { return Find("KEY_USERINFO_LOOKON") != nullptr; });
  Settle();
  EXPECT_EQ(TextOf("UserInfo_RoomLine"), Loc("KEY_MODEL_CARD_XIANGGANG"));
  EXPECT_FALSE(Find("KEY_USERINFO_YUEZHAN"));
  Shot("profile-watch");
  Tap("KEY_USERINFO_LOOKON");
  Await([this] { return Stage().FindChild("NetGameDesk") != nullptr; });
}

TEST_P(ProfileCardTest, TheKnockoutsCardWatchesARunningTableOnly) {
  LogIn(R"({"coins": 20000, "experience": 300})");
  const auto bob = servers_.CreateAccount("Bob", kBob);
  EightMatchTables tables{};
  // The braces above leave the other seven tables empty. Bob sits at index 4 with user 7, at first
  // at a table that cannot be watched.
  tables[4] = {.uUserId = {bob.id, 7}, .bWatchable = false};
  Port<KnockoutProfilePort>::Get()->setEGame(bob.id, tables, false);
  AwaitCard(bob.id);
  EXPECT_FALSE(Find("KEY_USERINFO_LOOKON"));
  // This alters only the local copy. The card learns of it through SetEgameButtonState below,
  // which updates the open card in place.
  tables[4].bWatchable = true;
  Port<KnockoutProfilePort>::Get()->SetEgameButtonState(tables, false);
  Settle();
  EXPECT_TRUE(Sees("KEY_USERINFO_LOOKON"));
  EXPECT_EQ(TextOf("UserInfo_RoomLine"), "");
  EXPECT_FALSE(Find("KEY_USERINFO_YUEZHAN"));
  Shot("profile-knockout");
}

TEST_P(ProfileCardTest, TwentyOpeningsLeaveNodesAndTexturesAsTheyWere) {
  LogIn(R"({"coins": 20000, "experience": 300})");
  const auto bob = servers_.CreateAccount("Bob", kBob);
  const auto round = [&] {
    Open(bob.id, false);
    // Each round waits for the figures, so what is measured is a completely filled card and not
    // one closed before its record came.
    AwaitShown("70%");
    Close();
  };
  ExpectTwentyRoundsLeaveNothing(round);
}

INSTANTIATE_TEST_SUITE_P(Screens, ProfileCardTest, kShopScreens, ScreenName);

}  // namespace
}  // namespace test

namespace profile {
namespace {

// The shares and the bar, beside the card.
TEST(ProfileFigures, SharesTruncateAndTheTopLevelIsFull) {
  UserDocBaseInfo user;
  // Two wins of three are 66.67% and one perfect game of three is 33.33%. The first tells
  // truncation from rounding, which would give 67%.
  user.pool = {.wins = 2, .losses = 1, .perfectGames = 1};
  const StatRows rows = Statistics(user, GameType::Pool);
  EXPECT_EQ(rows[1].value, "1 (33%)");
  EXPECT_EQ(rows[5].value, "66%");
  EXPECT_EQ(Statistics(UserDocBaseInfo{}, GameType::Snooker)[3].value, "0 (0%)");
  EXPECT_FLOAT_EQ(ExperiencePercent(12461556538), 100);  // The last of level 99.
  EXPECT_FLOAT_EQ(ExperiencePercent(12461556539), 100);
  EXPECT_FLOAT_EQ(ExperiencePercent(99999999999), 100);
  EXPECT_GE(ExperiencePercent(0), 0);
  EXPECT_LT(ExperiencePercent(145), 100);
}

TEST(ProfileFigures, OnlyLettersNameAFlag) {
  // Letters alone are not enough: xx consists of letters, yet it yields no picture name either.
  for (const char* code : {"", "../x", "g b", "gb.png", "xx"}) EXPECT_EQ(FlagPicture(code), "") << code;
}

}  // namespace
}  // namespace profile
