// Friend challenges between two real programs on one set of servers, by real touches: each way to the room picker,
// the challenged player's answers and the refusals that come without one.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

#include "tests/support/roads/Roads.h"

namespace {

using test::Game;

struct Screen {
  std::string size, language;
};

// What the challenger is told, in the language of the screen.
struct Answers {
  std::string refused, timedOut, noRoom, firstRoom;
};
const std::map<std::string, Answers> kAnswers{
    {"en",
     {"Your friend refused the challenge.", "Your friend did not answer in time.", "no qualifying match", "Hong Kong"}},
    {"zh-CN", {"好友拒绝了你的约战。", "好友未能及时回应。", "没有可以约战的房间", "香港"}},
};

class FriendChallenge : public testing::TestWithParam<Screen> {
 protected:
  FriendChallenge() { servers_.Control("robots off"); }

  const Answers& Texts() const { return kAnswers.at(GetParam().language); }
  test::GameSetup Setup() const {
    return test::road::Against(servers_,
                               {"--size", GetParam().size, "--set", "device.language=" + GetParam().language});
  }
  void Shot(Game& game, std::string_view name) {
    game.Screenshot(fmt::format("{}-{}-{}", name, GetParam().size, GetParam().language));
  }

  // Bobby logs in first, so that Annie's friends list finds him online.
  void Start(std::string_view annie, std::string_view bobby) {
    bobbyAccount_ = servers_.CreateAccount("Bobby", bobby);
    annieAccount_ = servers_.CreateAccount(
        "Annie", fmt::format(R"({{"experience": 100, {}, "followed": [{}]}})", annie, bobbyAccount_.id));
    bobby_.emplace(Setup());
    ASSERT_TRUE(test::road::LogIn(*bobby_, bobbyAccount_));
    annie_.emplace(Setup());
    ASSERT_TRUE(test::road::LogIn(*annie_, annieAccount_));
    ASSERT_TRUE(annie_->Wait(70));
  }

  // The friends card lies further along the strip of the lobby.
  void OpenFriends() {
    for (int drags = 0; drags < 4 && !annie_->Sees("ModeCard_friend"); ++drags) {
      ASSERT_TRUE(annie_->Drag(800, 300, 200, 300));
      ASSERT_TRUE(annie_->Wait(40));
    }
    ASSERT_TRUE(annie_->Tap("ModeCard_friend"));
  }

  // From the friends list: Bobby's unit unfolds to its challenge button.
  void PickerFromTheGrid() {
    OpenFriends();
    ASSERT_TRUE(annie_->Tap("AttentionUnit_0"));
    ASSERT_TRUE(annie_->Until("Attention_Challenge_0"));
    ASSERT_TRUE(annie_->Wait(30));
    Shot(*annie_, "play-grid-challenge");
    ASSERT_TRUE(annie_->Tap("Attention_Challenge_0"));
    ASSERT_TRUE(annie_->Until("SelectStadium_Close"));
    ASSERT_TRUE(annie_->Wait(40));
  }

  // Annie challenges in the first room and waits for what the servers and Bobby make of it.
  void ChallengeInTheFirstRoom() {
    ASSERT_TRUE(annie_->Until(Texts().firstRoom));
    ASSERT_TRUE(annie_->Tap("StadiumRow_0"));
  }

  void AwaitAnnieSees(std::string_view text) { ASSERT_TRUE(annie_->UntilAlongside(text, {&*bobby_})); }
  void AwaitPopUp() {
    ASSERT_TRUE(bobby_->UntilAlongside("Accept", {&*annie_}));
    ASSERT_TRUE(bobby_->Wait(30));
  }

  test::StandIn servers_;
  test::StandIn::Account annieAccount_, bobbyAccount_;
  std::optional<Game> bobby_, annie_;
};

TEST_P(FriendChallenge, FromTheGridAnAcceptedChallengeSeatsBothAtOneTable) {
  Start(R"("coins": 20000)", R"({"experience": 100, "coins": 50000})");
  PickerFromTheGrid();
  // Of the 8-ball rooms, those that 20 000 coins pay for, by their cities.
  for (const char* fee : {"100", "500", "2 500", "10 000"}) EXPECT_TRUE(annie_->Sees(fee)) << fee;
  EXPECT_FALSE(annie_->Find("50 000"));
  Shot(*annie_, "play-picker");
  ChallengeInTheFirstRoom();
  AwaitPopUp();
  EXPECT_TRUE(bobby_->Sees("Annie"));
  EXPECT_TRUE(bobby_->Sees(Texts().firstRoom));
  Shot(*bobby_, "play-challenged");
  ASSERT_TRUE(bobby_->Tap("Accept"));
  // Each finds the other across the table.
  ASSERT_TRUE(bobby_->UntilAlongside("NetGameDesk", {&*annie_}));
  ASSERT_TRUE(annie_->UntilAlongside("NetGameDesk", {&*bobby_}));
  EXPECT_TRUE(annie_->UntilAlongside("Bobby", {&*bobby_}));
  EXPECT_TRUE(bobby_->UntilAlongside("Annie", {&*annie_}));
  Shot(*annie_, "play-challenge-table");
}

TEST_P(FriendChallenge, FromTheCardRefusingClosingAndLettingTimePassAreToldApart) {
  Start(R"("coins": 50000)", R"({"experience": 100, "coins": 50000})");
  OpenFriends();
  ASSERT_TRUE(annie_->Tap("AttentionUnit_0"));
  ASSERT_TRUE(annie_->Tap("HeadBgFrame"));
  ASSERT_TRUE(annie_->Tap("KEY_USERINFO_YUEZHAN"));
  ASSERT_TRUE(annie_->Until("SelectStadium_Close"));

  ChallengeInTheFirstRoom();
  AwaitPopUp();
  ASSERT_TRUE(bobby_->Tap("Refuse"));
  AwaitAnnieSees(Texts().refused);
  EXPECT_FALSE(bobby_->Find("Accept"));

  ASSERT_TRUE(annie_->UntilGone(Texts().refused));
  ChallengeInTheFirstRoom();
  AwaitPopUp();
  ASSERT_TRUE(bobby_->Tap("Challenge_Close"));
  AwaitAnnieSees(Texts().timedOut);

  ASSERT_TRUE(annie_->UntilGone(Texts().timedOut));
  ChallengeInTheFirstRoom();
  AwaitPopUp();
  // Ten seconds with no answer.
  AwaitAnnieSees(Texts().timedOut);
  EXPECT_FALSE(bobby_->Find("Accept"));
  // The picker stays for another choice.
  EXPECT_TRUE(annie_->Sees("SelectStadium_Close"));
}

TEST_P(FriendChallenge, FromTheRankingAFriendClosedToStrangersRefusesAtOnce) {
  Start(R"("coins": 50000)", R"({"experience": 100, "coins": 50000, "refusesStrangers": true})");
  ASSERT_TRUE(annie_->Tap("lb_rank"));
  ASSERT_TRUE(annie_->Tap("RankList_Tab_2"));
  ASSERT_TRUE(annie_->Until("RankRow_Challenge"));
  ASSERT_TRUE(annie_->Wait(40));
  Shot(*annie_, "play-ranking-challenge");
  ASSERT_TRUE(annie_->Tap("RankRow_Challenge"));
  ASSERT_TRUE(annie_->Until("SelectStadium_Close"));
  ChallengeInTheFirstRoom();
  AwaitAnnieSees(Texts().timedOut);
  ASSERT_TRUE(bobby_->Wait(30));
  EXPECT_FALSE(bobby_->Find("Accept"));
}

TEST_P(FriendChallenge, AFriendInARoomRefusesAtOnce) {
  Start(R"("coins": 50000)", R"({"experience": 100, "coins": 50000})");
  for (const char* target : {"ModeCard_1v1", "btncard"}) {
    ASSERT_TRUE(bobby_->Until(target));
    ASSERT_TRUE(bobby_->Wait(70));
    ASSERT_TRUE(bobby_->Tap(target));
  }
  ASSERT_TRUE(bobby_->Until("EnterGame"));
  PickerFromTheGrid();
  ChallengeInTheFirstRoom();
  AwaitAnnieSees(Texts().timedOut);
  ASSERT_TRUE(bobby_->Wait(30));
  EXPECT_FALSE(bobby_->Find("Accept"));
}

TEST_P(FriendChallenge, WithoutTheCoinsOfAnyRoomThePickerSaysSo) {
  Start(R"("coins": 50)", R"({"experience": 100, "coins": 50000})");
  PickerFromTheGrid();
  EXPECT_TRUE(annie_->Sees(Texts().noRoom));
  EXPECT_FALSE(annie_->Find("StadiumRow_0"));
  Shot(*annie_, "play-picker-empty");
}

INSTANTIATE_TEST_SUITE_P(Screens, FriendChallenge,
                         testing::Values(Screen{"1136x640", "en"}, Screen{"960x640", "zh-CN"}),
                         [](const testing::TestParamInfo<Screen>& info) {
                           return info.param.size.substr(0, info.param.size.find('x')) + "_" +
                                  info.param.language.substr(0, 2);
                         });

}  // namespace
