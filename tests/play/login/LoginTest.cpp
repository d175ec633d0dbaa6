#include <gmock/gmock.h>

#include "tests/support/roads/Roads.h"

namespace {

namespace road = test::road;

constexpr char kFailure[] = "Could not log in. Please try again.";
constexpr int kSecond = 60;  // Frames.

class LoginTest : public ::testing::Test {
 protected:
  // Every game of a test is the same device.
  test::GameSetup Device(const std::vector<std::string>& options = {}) const {
    test::GameSetup setup = road::Against(servers_, options);
    setup.userFolder = device_.Path();
    return setup;
  }
  std::ptrdiff_t CountRequests(const std::string& request) { return std::ranges::count(servers_.Journal(), request); }

  test::StandIn servers_;
  test::TempFolder device_;
};

TEST_F(LoginTest, AGuestIsMadeOnceAndARestartLogsInByItself) {
  {
    test::Game first(Device());
    ASSERT_TRUE(road::LogInAsGuest(first));
  }
  test::Game second(Device());
  ASSERT_TRUE(second.Until("Logging in…"));
  EXPECT_FALSE(second.Find("GuestLogin"));
  ASSERT_TRUE(second.Until("ModeCard_1v1"));
  // Counted over both runs: the guest account is made once, but the login is sent by the first
  // game and again by the second, 1 + 1 = 2.
  EXPECT_EQ(CountRequests("web logtourist_mobile"), 1);
  EXPECT_EQ(CountRequests("login 4098"), 2);
}

TEST_F(LoginTest, ASocialLoginCanFailAndOnceMadeIsRepeatedByItself) {
  {
    test::Game refused(Device({"--set", "device.social=fail"}));
    ASSERT_TRUE(refused.Tap("SocialLogin"));
    ASSERT_TRUE(refused.Until(kFailure));
    EXPECT_TRUE(refused.Until("SocialLogin"));
  }
  {
    test::Game accepted(Device());
    ASSERT_TRUE(accepted.Tap("SocialLogin"));
    ASSERT_TRUE(accepted.Until("LobbyLayer"));
    EXPECT_TRUE(accepted.Until("Alex"));
  }
  {
    test::Game restarted(Device());
    ASSERT_TRUE(restarted.Until("LobbyLayer"));
    EXPECT_EQ(CountRequests("web platisbind"), 1);
  }
  // Nothing is tapped here: the failure shows because the stored social login is tried again at
  // the start, now with a device that refuses it.
  test::Game expired(Device({"--set", "device.social=fail"}));
  EXPECT_TRUE(expired.Until(kFailure));
}

TEST_F(LoginTest, WithoutANetworkOnlyTheOfflineButtonLeadsOn) {
  {
    test::Game online(Device());
    ASSERT_TRUE(road::LogIn(online, servers_.CreateAccount("Annie", road::kRegular)));
  }
  test::Game game(Device({"--set", "device.network=-1"}));
  for (const char* button : {"GuestLogin", "AccountLogin", "SocialLogin"}) {
    ASSERT_TRUE(game.Tap(button));
    ASSERT_TRUE(game.Until("No network. You can still play offline."));
    // The same tip answers all three buttons, so it must be gone before the next tap, or the old
    // one would pass for the new.
    ASSERT_TRUE(game.UntilGone("MODEAL_TAG_TIP_LOGINVALID"));
  }
  ASSERT_TRUE(road::PlayOffline(game));
  EXPECT_TRUE(game.Until("ModeCard_champion"));
  EXPECT_TRUE(game.Until("Annie"));
}

TEST_F(LoginTest, WithoutServersTheGuestTimesOutAndOfflineStillWorks) {
  const test::GameSetup setup = Device();
  servers_.Stop();
  test::Game game(setup);
  ASSERT_TRUE(game.Tap("GuestLogin"));
  ASSERT_TRUE(game.Wait(11 * kSecond));
  EXPECT_TRUE(game.Sees("MODEAL_TAG_LOAD_GETGUEST"));
  ASSERT_TRUE(game.Until("Could not reach the server."));
  ASSERT_TRUE(game.UntilGone("MODEAL_TAG_LOAD_GETGUEST"));
  ASSERT_TRUE(road::PlayOffline(game));
  EXPECT_TRUE(game.Until("ModeCard_champion"));
}

TEST_F(LoginTest, ASilentServerGivesOneFailureAfterEighteenSeconds) {
  servers_.Set(R"({"ignore": [0]})");
  test::Game game(Device());
  ASSERT_TRUE(road::SubmitLogin(game, "Annie", "chalk42"));
  // Waits 1070 frames, then 20 more, so the failure has to come between 1070 and 1090, around 18 *
  // 60 = 1080.
  ASSERT_TRUE(game.Wait(18 * kSecond - 10));
  EXPECT_FALSE(game.Find(kFailure));
  game.Screenshot("login-waiting");
  ASSERT_TRUE(game.Wait(20));
  EXPECT_TRUE(game.Sees(kFailure));
  ASSERT_TRUE(game.UntilGone(kFailure));
  for (int second = 0; second < 25; ++second) {
    ASSERT_TRUE(game.Wait(kSecond));
    ASSERT_FALSE(game.Find("MODEAL_TAG_TIP_LOGINVALID"));
  }
  EXPECT_TRUE(game.Sees("GuestLogin"));
}

TEST_F(LoginTest, TheOfflineButtonReturnsAsAWayOutOfALongWait) {
  servers_.Set(R"({"ignore": [4098]})");
  test::Game game(Device());
  ASSERT_TRUE(road::SubmitLogin(game, "Annie", "chalk42"));
  // The button must go first, or the one from before the login would pass for its return.
  ASSERT_TRUE(game.UntilGone("OfflineLogin"));
  ASSERT_TRUE(road::PlayOffline(game));
  EXPECT_TRUE(game.Until("lb_login"));
}

TEST_F(LoginTest, ARefusalEndsTheWaitAndItsTimeOut) {
  const auto annie = servers_.CreateAccount("Annie", road::kRegular);
  test::Game game(Device());
  ASSERT_TRUE(road::SubmitLogin(game, annie.name, "mistaken1"));
  ASSERT_TRUE(game.Until("Wrong password."));
  // Twenty seconds outlast the time-out of eighteen, so a timer that the refusal left running
  // would show its failure here.
  for (int second = 0; second < 20; ++second) {
    ASSERT_TRUE(game.Wait(kSecond));
    ASSERT_FALSE(game.Find(kFailure));
  }
  EXPECT_TRUE(road::LogIn(game, annie));
}

}  // namespace
