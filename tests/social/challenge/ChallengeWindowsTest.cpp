// The room picker and the incoming challenge in this process, with another user on the stand-in, at two widths and
// in two languages.
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "engine/render/Sprite.h"
#include "framework/tool/JxTool.h"
#include "social/challenge/ChallengeLayer.h"
#include "social/challenge/ChallengeRooms.h"
#include "social/challenge/SelectStadium.h"
#include "tests/shop/windows/ShopWindowTest.h"
#include "tests/standin/servers/Lobby.h"

namespace test {
namespace {

using MPMSG::MsgFFA;
using MPMSG::MsgFFD;
using MPMSG::MsgFFM;

constexpr char kRich[] = R"({"coins": 100000, "experience": 20000})";

class ChallengeWindowsTest : public ShopWindowTest {
 protected:
  SelectStadium* Picker() { return Modals().Find<SelectStadium>(SelectStadium::kTag); }
  ChallengeLayer* PopUp() { return Modals().Find<ChallengeLayer>(std::string(ChallengeLayer::kTag)); }

  void OpenPicker(std::uint64_t user) {
    Modals().AddModalLayer(SelectStadium::create(user));
    Await([this] { return Picker() && Picker()->CanTouch(); });
    Settle();
  }
  void ClosePicker() {
    Tap("SelectStadium_Close");
    Await([this] { return Picker() == nullptr; });
    Settle();
  }
  // The player follows Bob and has his name, which a challenge sends.
  void LogInBesideBob(Player& bob, std::string_view preset) {
    LogIn(fmt::format(R"({}, "followed": [{}]}})", preset.substr(0, preset.size() - 1), bob.account.id));
    GameData().UpdataUserFriend();
    (void)RunUntil([&] { return UserDoc().GetUserBaseInfo(bob.account.id).ShownName() == bob.account.name; });
    ASSERT_EQ(UserDoc().GetUserBaseInfo(bob.account.id).ShownName(), bob.account.name);
  }
  // Taps the target, then runs only the network until the login server has had the request that the tap sends: until
  // then a blocking wait for what follows it would hold the request back. The clocks stand still meanwhile, so the
  // seconds a test counts after it are the game's, however long the servers took.
  void TapAndSend(std::string_view target, MPMSG::MsgId request) {
    const StandIn::Mark mark = servers_.JournalMark();
    Tap(target);
    PumpUntil([&] { return servers_.HasHad(JournalLine("login", request), mark); }, "the request of the tap");
  }
  std::vector<std::string> Column(std::string_view name) {
    std::vector<std::string> texts;
    for (int i = 0; i < static_cast<int>(Picker()->Rooms().size()); ++i) texts.push_back(RowText(i, name));
    return texts;
  }
  std::string RowText(int row, std::string_view name) {
    auto* cell = Find<engine::Node>(FormatText("StadiumRow_%d", row));
    auto* label = cell ? cell->FindChild<engine::Label>(name) : nullptr;
    return label ? std::string(label->GetText()) : "";
  }
  // The text of the toast of that name, once it shows.
  std::string Toast(std::string_view name) {
    Await([&] { return engine::RunningScene()->FindChild(name) != nullptr; });
    engine::Node* toast = engine::RunningScene()->FindChild(name);
    std::string text = "<no text>";
    for (const auto& child : toast->GetChildren()) {
      if (const auto* label = dynamic_cast<const engine::Label*>(child.Get())) text = label->GetText();
    }
    toast->RemoveFromParent();
    return text;
  }
  // Bob's challenge to the player in the named room, once its pop-up shows.
  void ChallengeFrom(Player& bob, std::string_view room) {
    bob.Send(MsgFFA{.challenge = {.challengerName = bob.info.name,
                                  .targetName = UserDoc().getuserInfo().name,
                                  .room = std::string(room)}});
    Await([&] { return PopUp() && PopUp()->GetRoom().name.View() == room && PopUp()->CanTouch(); });
    Settle();
  }
  std::string Picture(std::string_view name) {
    auto* sprite = Find<engine::Sprite>(name);
    return sprite ? std::string(sprite->ShownPicture()) : "";
  }
};

TEST_P(ChallengeWindowsTest, ThePickerOffersTheRoomsTheCoinsPayForNamedByTheirCities) {
  Player bob(servers_, "Bob", kRich);
  LogInBesideBob(bob, R"({"coins": 3000, "experience": 300})");
  OpenPicker(bob.account.id);
  EXPECT_EQ(Column("StadiumName"),
            (std::vector<std::string>{Loc("KEY_MODEL_CARD_XIANGGANG"), Loc("KEY_MODEL_CARD_ZHIJIAGE"),
                                      Loc("KEY_MODEL_CARD_LUNDUN")}));
  EXPECT_EQ(Column("String_Fee"), (std::vector<std::string>{"100", "500", "2 500"}));
  // The coin stands left of the fee, whatever its width.
  auto* row = Find<engine::Node>("StadiumRow_2");
  EXPECT_NEAR(row->FindChild("CoinImg")->GetX(), 446 - row->FindChild("String_Fee")->GetWidth(), 0.5f);
  Shot("challenge-picker");
  Tap("snooker");
  Settle();
  EXPECT_EQ(Picker()->GetGameType(), 1);
  EXPECT_EQ(Column("StadiumName"),
            (std::vector<std::string>{Loc("KEY_MODEL_CARD_SHANGHAI"), Loc("KEY_MODEL_CARD_NERYORK")}));
  EXPECT_EQ(Column("String_Fee"), (std::vector<std::string>{"200", "2 000"}));
  Shot("challenge-picker-snooker");
  Tap("8 pool");
  Settle();
  EXPECT_EQ(Column("String_Fee").size(), 3u);
  ClosePicker();
}

TEST_P(ChallengeWindowsTest, WithoutAPoolRoomThereIsNoListOnEitherTab) {
  LogIn(R"({"coins": 60, "experience": 300})");
  OpenPicker(1);
  EXPECT_TRUE(Sees(Loc("KEY_CHALLENGE_NOMATCH")));
  EXPECT_FALSE(Find("SelectStadium_List"));
  Shot("challenge-picker-empty");
  Tap("snooker");
  Settle();
  EXPECT_FALSE(Find("SelectStadium_List"));
  ClosePicker();
}

// Each answer that can reach the challenger, and the toast it leaves while the picker stays for another choice.
TEST_P(ChallengeWindowsTest, TheChallengerIsToldEachAnswerApart) {
  Player bob(servers_, "Bob", kRich);
  LogInBesideBob(bob, kRich);
  OpenPicker(bob.account.id);
  const auto challenge = [&] {
    Settle();
    TapAndSend("StadiumRow_0", MPMSG::MsgId::FFA);
    return bob.Await<MsgFFA>();
  };
  for (const auto& [reason, key] : {std::pair{0, "KEY_PLAYGAME_STARTFAILED"}, {1, "KEY_PLAYGAME_START_TIMEOUT"}}) {
    const MsgFFA sent = challenge();
    EXPECT_EQ(sent.challenge.room.View(), "duel-hongkong");
    EXPECT_EQ(sent.challengerId, UserDoc().GetUserId());
    bob.Send(MsgFFD{.challengerId = sent.challengerId, .room = sent.challenge.room, .reason = reason});
    EXPECT_EQ(Toast("Modal_Tips_RefuseCha"), Loc(key)) << reason;
    EXPECT_FALSE(Modals().GetModalLayer(SelectStadium::kWaitTag));
  }
  const std::string ffa = std::to_string(static_cast<int>(MPMSG::MsgId::FFA));
  for (const auto& [code, key] : {std::pair{1, "KEY_CHALLENGEGAME_FAILED"},
                                  {5, "KEY_FFARESULT_LOWVERSION"},
                                  {6, "KEY_PLAYGAME_STARTFAILED"},
                                  {7, ""}}) {
    servers_.Set(fmt::format(R"({{"refuse": {{"{}": {}}}}})", ffa, code));
    Settle();
    Tap("StadiumRow_0");
    EXPECT_EQ(Toast("Modal_Tips_ChallengeFail"), key[0] ? Loc(key) : "") << code;
    EXPECT_FALSE(Modals().GetModalLayer(SelectStadium::kWaitTag));
  }
  EXPECT_NE(Picker(), nullptr);
}

TEST_P(ChallengeWindowsTest, ARoomTouchedWhileTheClosedPickerLeavesChallengesNoOne) {
  Player bob(servers_, "Bob", kRich);
  LogInBesideBob(bob, kRich);
  OpenPicker(bob.account.id);
  SelectStadium* picker = Picker();
  const engine::Node* room = Find("StadiumRow_0");
  ASSERT_TRUE(picker && room);
  TouchWhileItLeaves(*picker, "SelectStadium_Close", *room, SelectStadium::kWaitTag, MPMSG::MsgId::FFA);
}

TEST_P(ChallengeWindowsTest, TheStandInRefusesAChallengerShortOfTheRoom) {
  Player bob(servers_, "Bob", kRich);
  LogInBesideBob(bob, R"({"coins": 3000, "experience": 0})");
  OpenPicker(bob.account.id);
  Tap("StadiumRow_1");  // Chicago wants experience.
  EXPECT_EQ(Toast("Modal_Tips_ChallengeFail"), Loc("KEY_CHALLENGEGAME_FAILED"));
}

TEST_P(ChallengeWindowsTest, NoAnswerWithinFifteenSecondsLeavesTheTimeOutToast) {
  Player bob(servers_, "Bob", kRich);
  LogInBesideBob(bob, kRich);
  OpenPicker(bob.account.id);
  TapAndSend("StadiumRow_0", MPMSG::MsgId::FFA);
  bob.Await<MsgFFA>();
  RunSeconds(15.5f);
  EXPECT_EQ(Toast("Modal_Tips_ChaTimeOut"), Loc("KEY_PLAYGAME_STARTFAILED"));
  EXPECT_FALSE(Modals().GetModalLayer(SelectStadium::kWaitTag));
}

TEST_P(ChallengeWindowsTest, ThePopUpShowsTheRoomsCityCardAndANewChallengeReplacesIt) {
  Player bob(servers_, "Bob", kRich);
  LogInBesideBob(bob, kRich);
  struct Case {
    const char* room;
    const char* card;
    const char* feeIcon;
  };
  for (const Case& room : {Case{"duel-hongkong", "lb_1v1_hongkong_card.png", "Pay_Coin_1.png"},
                           Case{"duel-rio", "lb_1v1_rio_card.png", "Pay_Coin_4.png"},
                           Case{"duel-beijing", "lb_1v1_beijing_card.png", "Pay_Coin_5.png"},
                           Case{"sduel-newyork", "lb_sn_newyork_card.png", "Pay_Coin_2.png"}}) {
    ChallengeFrom(bob, room.room);
    const ServerInfoEx& record = *GameData().GetServerRoomInfo(room.room);
    EXPECT_EQ(Picture("Challenge_Card"), room.card);
    EXPECT_EQ(Picture("Challenge_FeeIcon"), room.feeIcon);
    EXPECT_EQ(TextOf("Challenge_Room"), Loc(social::CityNameKey(record)));
    EXPECT_EQ(TextOf("RewardCoins"), JxTool::MoneyToString(static_cast<std::uint64_t>(record.prize), " "));
    EXPECT_EQ(TextOf("LimitCoins"), JxTool::MoneyToString(static_cast<std::uint64_t>(record.minCoins), " "));
    EXPECT_EQ(TextOf("Challenge_Name"), "Bob");
    auto* amount = Find<engine::Label>("LimitCoins");
    EXPECT_NEAR(Find("limitCoinIcon")->GetX(), amount->GetBoundingBox().MaxX() + 15, 0.5f);
    Shot(std::string("challenge-popup-") + room.room);
  }
  // One pop-up, refilled; the earlier challengers have no answer from it.
  EXPECT_EQ(Modals().GetModalLayer(std::string(ChallengeLayer::kTag)) != nullptr, true);
  TapAndSend("Refuse", MPMSG::MsgId::FFD);
  const MsgFFD refused = bob.Await<MsgFFD>();
  EXPECT_EQ(refused.reason, 0);
  EXPECT_EQ(refused.room.View(), "sduel-newyork");
  Await([this] { return PopUp() == nullptr; });
}

TEST_P(ChallengeWindowsTest, ClosingOrLettingTenSecondsPassRefusesAndAcceptingAgrees) {
  Player bob(servers_, "Bob", kRich);
  LogInBesideBob(bob, kRich);
  ChallengeFrom(bob, "duel-london");
  TapAndSend("Challenge_Close", MPMSG::MsgId::FFD);
  EXPECT_EQ(bob.Await<MsgFFD>().reason, 1);
  Await([this] { return PopUp() == nullptr; });

  ChallengeFrom(bob, "duel-london");
  RunSeconds(7);
  EXPECT_NE(PopUp(), nullptr);
  RunSeconds(3.5f);
  EXPECT_EQ(PopUp(), nullptr);
  const std::string refusal = fmt::format("login {}", static_cast<int>(MPMSG::MsgId::FFD));
  Await([&] { return std::ranges::count(servers_.Journal(), refusal) >= 2; });
  EXPECT_EQ(bob.Await<MsgFFD>().reason, 1);
  EXPECT_EQ(PopUp(), nullptr);

  ChallengeFrom(bob, "duel-london");
  TapAndSend("Accept", MPMSG::MsgId::FFM);
  // The agreement comes on the same connection after any second refusal from the pop-up that ran out.
  EXPECT_EQ(std::ranges::count(servers_.Journal(), refusal), 2);
  const MsgFFM agreed = bob.Await<MsgFFM>();
  EXPECT_EQ(agreed.challenge.room.View(), "duel-london");
  // The clock has stopped: only the waiting dialog's own time-out closes the pop-up now.
  RunSeconds(11);
  EXPECT_NE(PopUp(), nullptr);
  EXPECT_TRUE(Modals().GetModalLayer(ChallengeLayer::kWaitTag));
  // It shows 0.5 s after the tap and gives up 12 s later.
  RunSeconds(2);
  EXPECT_EQ(Toast("Modal_Tips_PlayResoult"), Loc("KEY_PLAYGAME_FAILED"));
  EXPECT_EQ(PopUp(), nullptr);
}

// An answered pop-up takes no second answer while it slides out. A challenge that comes meanwhile gets a pop-up of its
// own, in front, which stays when the other has gone, with the dim layer below it.
TEST_P(ChallengeWindowsTest, AChallengeThatComesWhileThePopUpSlidesOutShowsAndIsAnswered) {
  Player bob(servers_, "Bob", kRich);
  LogInBesideBob(bob, kRich);
  const auto onScene = [] {
    int count = 0;
    for (const auto& child : engine::RunningScene()->GetChildren()) count += child->GetName() == ChallengeLayer::kTag;
    return count;
  };
  const std::string refusal = fmt::format("login {}", static_cast<int>(MPMSG::MsgId::FFD));
  for (const char* answer : {"Refuse", "Challenge_Close"}) {
    ChallengeFrom(bob, "duel-london");
    const StandIn::Mark mark = servers_.JournalMark();
    Tap(answer);
    ASSERT_TRUE(Find(answer)) << answer;
    Tap(answer);
    // Only the network runs from here: the refused pop-up cannot leave before the next challenge has come.
    PumpUntil([&] { return servers_.HasHad(refusal, mark); }, "the refusal");
    bob.Await<MsgFFD>();
    bob.Send(MsgFFA{.challenge = {.challengerName = bob.info.name,
                                  .targetName = UserDoc().getuserInfo().name,
                                  .room = std::string("duel-rio")}});
    PumpUntil([&] { return PopUp() != nullptr; }, "the next challenge");
    EXPECT_EQ(onScene(), 2) << answer;
    Await([&] { return onScene() == 1 && PopUp() && PopUp()->CanTouch(); });
    Settle();
    EXPECT_EQ(PopUp()->GetRoom().name.View(), "duel-rio");
    EXPECT_EQ(TextOf("Challenge_Room"), Loc(social::CityNameKey(PopUp()->GetRoom())));
    const engine::Node* mask = engine::RunningScene()->FindChild(ModalManager::kMaskName);
    ASSERT_NE(mask, nullptr) << answer;
    EXPECT_EQ(mask->GetZ(), PopUp()->GetZ() - 1);
    Shot(std::string("challenge-popup-after-") + answer);
    TapAndSend("Refuse", MPMSG::MsgId::FFD);
    const MsgFFD second = bob.Await<MsgFFD>();
    EXPECT_EQ(second.room.View(), "duel-rio");
    EXPECT_EQ(second.reason, 0);
    Await([&] { return onScene() == 0; });
  }
  // The requests come in the order they were sent: had a pop-up answered twice, the last refusal would have come
  // after the extra one.
  EXPECT_EQ(std::ranges::count(servers_.Journal(), refusal), 4);
  Await([&] { return !engine::RunningScene()->FindChild(ModalManager::kMaskName); });
}

TEST_P(ChallengeWindowsTest, TwentyOpeningsOfEachWindowLeaveNodesAndTexturesAsTheyWere) {
  Player bob(servers_, "Bob", kRich);
  LogInBesideBob(bob, kRich);
  ExpectTwentyRoundsLeaveNothing([&] {
    OpenPicker(bob.account.id);
    Tap("snooker");
    Settle();
    ClosePicker();
  });
  ExpectTwentyRoundsLeaveNothing([&] {
    ChallengeFrom(bob, "duel-hongkong");
    TapAndSend("Refuse", MPMSG::MsgId::FFD);
    bob.Await<MsgFFD>();
    Await([this] { return PopUp() == nullptr; });
    Settle();
  });
}

INSTANTIATE_TEST_SUITE_P(Screens, ChallengeWindowsTest, kShopScreens, ScreenName);

}  // namespace
}  // namespace test

namespace challenge {
namespace {

TEST(ChallengeCards, ACityPicksItsCardAndFeeIconByItsPlaceAmongThePoolCities) {
  struct Case {
    RoomCity city;
    std::int32_t simple;
    std::string_view card;
    int icon;
  };
  for (const Case& c : {Case{0, 0, "lb_1v1_hongkong_card.png", 1}, Case{1, 0, "lb_1v1_chicago_card.png", 2},
                        Case{2, 0, "lb_1v1_london_card.png", 3}, Case{3, 0, "lb_1v1_beijing_card.png", 5},
                        Case{4, 0, "lb_1v1_rio_card.png", 4}, Case{0, 1, "lb_sn_shanghai_card.png", 1},
                        Case{2, 1, "lb_sn_birmingham_card.png", 3}, Case{3, 1, "lb_1v1_beijing_card.png", 5},
                        Case{7, 0, "lb_1v1_hongkong_card.png", 1}, Case{7, 1, "lb_sn_shanghai_card.png", 1}}) {
    ServerInfoEx room;
    room.city = c.city;
    room.simple = c.simple;
    EXPECT_EQ(CardOf(room).picture, c.card) << int(c.city) << " " << c.simple;
    EXPECT_EQ(CardOf(room).feeIcon, c.icon) << int(c.city) << " " << c.simple;
  }
}

}  // namespace
}  // namespace challenge
