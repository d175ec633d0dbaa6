#include "tests/net/login/LoginServerTest.h"
#include "tests/support/standin/WireClient.h"

using namespace MPMSG;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr char kRoom[] = "duel-hongkong";

// Takes the place of the challenge dialog and keeps the challenger's and the room's name as one
// text, such as "Bobby duel-hongkong".
struct Window : ModalLayerEx, ChallengeWindow {
  std::string shown;

  void setInfo(const UserDocBaseInfo& user, const ServerInfoEx& room) override {
    shown = user.ShownName() + " " + room.name.Str();
  }
};

struct Windows final : ChallengePort {
  engine::Ref<ModalLayerEx> create() override { return engine::Create<Window>(); }
};

class LoginFriends : public LoginServerTest {
 protected:
  // The members are built before this body runs, so Bobby's account and client exist by the time
  // Annie logs in.
  LoginFriends() {
    Port<ChallengePort>::Wire(&windows_);
    LogIn();
    bobsLine_.LogIn(bob_);
  }

  Windows windows_;
  const test::StandIn::Account bob_ = servers_.CreateAccount("Bobby", R"({"coins": 90000, "experience": 90000})");
  test::WireClient bobsLine_{servers_.LoginPort()};
};

TEST_F(LoginFriends, AreFoundFollowedAndDropped) {
  const auto search = [&] {
    return json::Parse(Answer("Notification_SearchUserResult", [] { GameData().LmSearchUser("Bobby"); }));
  };
  // The ids come as text with a comma after the last one too, so a single hit with id 12 reads
  // "12,".
  EXPECT_EQ(search()["userIdArray"], fmt::format("{},", bob_.id));
  Answer("Notification_LikeUserResult", [&] { GameData().LmLikeUser(bob_.id); });
  Sync();
  EXPECT_THAT(UserDoc().GetFollowedUsers(), ElementsAre(bob_.id));
  EXPECT_TRUE(UserDoc().GetUserBaseInfo(bob_.id).online);

  // The refusal does not show while Bobby is still followed: the search gives 0. After he is
  // dropped, the same search gives 5.
  servers_.Set(R"({"refuse": {"4184": 5}})");
  EXPECT_EQ(search()["code"], 0);
  Answer("Notification_UnlikeUserResult", [&] { GameData().LmUnlikeUser(bob_.id); });
  EXPECT_EQ(search()["code"], 5);

  Answer("Notification_RankUpdata", [] { GameData().FlushUserRankInfo(); });
  // The ranking also has to fill the base data of the users in it, so the name is compared in both
  // places.
  const RankMkqCoinsWeek first = UserDoc().GetRankData().thisWeek.lists.world.at(0);
  EXPECT_EQ(UserDoc().GetUserBaseInfo(first.userId).name.View(), first.name.View());
}

TEST_F(LoginFriends, ThoseOnTheSocialNetworkAreFollowedAtLoginUnderTheirOwnIds) {
  servers_.Books(bob_.id, R"({"socialId": "202"})");
  Deployment::Set("device.social.id", "101");
  // The list holds a friend without an account here, an empty entry and Bobby. Just Bobby may end
  // up followed.
  Deployment::Set("device.social.friends", "303,,202");
  const auto alex = servers_.CreateAccount("Alexa", R"({"socialId": "101"})");
  Answer("Notification_UserFriendUpdata",
         [&] { GameData().LmLoginWithSocial(AccountType::Social, "101", alex.name, alex.passwordDigest); });
  ASSERT_THAT(UserDoc().GetFollowedUsers(), ElementsAre(bob_.id));
  EXPECT_EQ(UserDoc().GetUserSocialInfo(alex.id)->userId, "101");
  EXPECT_EQ(UserDoc().GetUserSocialInfo(bob_.id)->userId, "202");
  Answer("Notification_HeadDownFinish", [&] { GameData().WebDownUserHead(bob_.id, SocialType::Facebook, "202"); });
}

TEST_F(LoginFriends, AChallengeIsShownOnlyForARoomThePlayerCanAfford) {
  const auto window = [] { return Modals().Find<Window>(ChallengeWindow::kTag); };
  // This room is beyond Annie's means, so the client answers with FFD by itself and opens no
  // window.
  Inject(MsgFFA{{"Bobby", "Annie", "duel-rio"}, 0, bob_.id, Player().userId});
  EXPECT_TRUE(ServerGets(MsgId::FFD));
  EXPECT_FALSE(window());
  // The message carries Annie's own id but another name, which must not replace hers.
  Inject(MsgFAT{"Bobby", "Forged", bob_.id, Player().userId});
  EXPECT_EQ(Player().ShownName(), "Annie");

  bobsLine_.Send(MsgFFA{{"Bobby", "Annie", kRoom}, bob_.id});
  ASSERT_TRUE(RunUntil(window));
  EXPECT_EQ(window()->shown, "Bobby duel-hongkong");
  // Agreeing sends FFM to Bobby. The room opens only when his FFS arrives, and its desk number, 4,
  // is passed on in the entry value.
  GameData().LmAgreeChallenge(bob_.id, kRoom);
  Sync();
  bobsLine_.Await<MsgFFM>();
  Answer("Notification_ChallengeStart", [&] { bobsLine_.Send(MsgFFS{{"Bobby", "Annie", kRoom}, 4, Player().userId}); });
  EXPECT_THAT(around_.calls, ElementsAre("enter duel-hongkong 2"));
  EXPECT_EQ(json::Parse(around_.entryValue.AsString())["deskId"], 4);
}

TEST_F(LoginFriends, OnlyAFreshAcceptanceByAKnownUserOpensTheRoom) {
  // Loads Bobby's data first, which makes him a known user. The first acceptance below is then
  // turned down for its age of 25 seconds, and the second, though fresh, for its unknown sender.
  Answer("Notification_OtherInfoUpdata", [&] { GameData().WebDownLoadUserInfo(bob_.id); });
  const auto now = static_cast<std::uint32_t>(GameConfig::getInstance()->GetServerTime());
  Inject(MsgFFM{{"Annie", "Bobby", kRoom}, 0, now - 25});
  Inject(MsgFFM{{"Annie", "Nobody", kRoom}, 0, now});
  EXPECT_THAT(around_.calls, IsEmpty());

  GameData().LmChallengeUser(bob_.id, kRoom);
  Sync();
  bobsLine_.Await<MsgFFA>();
  Answer("Notification_ChallengeStart", [&] { bobsLine_.Send(MsgFFM{{"Annie", "Bobby", kRoom}, bob_.id}); });
  EXPECT_EQ(json::Parse(around_.entryValue.AsString())["toId"].asUInt64(), bob_.id);
}

TEST_F(LoginFriends, OnlyTheAnswerAboutTheWantedUserStartsWatching) {
  // The server keeps silent on this request, so the injected answers are the only ones.
  servers_.Set(R"({"ignore": [4193]})");
  GameData().LmLookOnUserGame(bob_.id);
  // The answer about another user uses up the request: even the right one that follows it opens
  // nothing until Annie asks again.
  for (const UserId user : {bob_.id + 1, bob_.id}) Inject(MsgRUM{.userId = user, .room = kRoom});
  EXPECT_THAT(around_.calls, IsEmpty());
  GameData().LmLookOnUserGame(bob_.id);
  Inject(MsgRUM{.userId = bob_.id, .room = kRoom});
  EXPECT_THAT(around_.calls, ElementsAre("enter duel-hongkong 3"));
}

}  // namespace
