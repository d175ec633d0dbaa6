// The account forms, the free coins and the survey. With PELMORA_SHOTS set, the last test pictures them all.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "framework/base/Md5.h"
#include "tests/support/roads/Roads.h"
#include "tests/support/web/WebListener.h"

namespace {

namespace road = test::road;
using Result = test::Game::Result;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr char kPassword[] = "maple77";

// Like the other helpers here, it stops at the first step that fails and returns that step's
// result, so that the caller's ASSERT_TRUE reports it.
Result OpenRegistration(test::Game& game) {
  Result result = game.Tap("AccountLogin");
  if (result) result = game.Tap("Register");
  return result ? game.Until("ConfirmationField") : result;
}

// `first` is the form's upper field.
Result Submit(test::Game& game, std::string_view first, std::string_view text, std::string_view password = kPassword) {
  // Serves two forms: registration, where the upper field is NameField, and the password change,
  // where it is OldPasswordField and the password typed twice is the new one.
  Result result = road::Fill(game, first, text);
  if (result) result = road::Fill(game, "PasswordField", password);
  if (result) result = road::Fill(game, "ConfirmationField", password);
  return result ? game.Tap("Submit") : result;
}

Result SeesToast(test::Game& game, std::string_view text) {
  // Waits for the toast to go as well, or a second toast with the same text could not be told from
  // the first.
  Result shown = game.Until(text);
  return shown ? game.UntilGone(text) : shown;
}

Result Close(test::Game& game, std::string_view partOfWindow) {
  Result result = game.Tap("Close");
  if (result) result = game.UntilGone(partOfWindow);
  return result ? game.Wait(30) : result;  // It swallows touches until it has come to rest off the screen.
}

Result OpenPasswordChange(test::Game& game) {
  Result result = game.Tap("lb_set");
  if (result) result = game.Play({"until KEY_SET_LANGUAGE", "wait 40"});
  if (result) result = game.Drag(400, 150, 400, 480);
  return result ? game.Tap("KEY_RESET_PSD") : result;
}

// Logs in at the stand-in, and sends its web requests to `web`.
test::GameSetup Overheard(const test::StandIn& servers, const test::WebListener& web) {
  return road::Against(servers, {"--set", "web.host=" + web.Host(), "--set", "web.ca=" + web.CaFile()});
}

TEST(AccountForms, RegistrationRefusesBadNamesAndLogsInWithAGoodOne) {
  test::StandIn servers;
  servers.CreateAccount("Annie");
  test::Game game(road::Against(servers));
  ASSERT_TRUE(OpenRegistration(game));
  // The first is too short with 3 characters; the second is long enough with 5 but has a symbol.
  for (const char* name : {"abc", "ab-cd"}) {
    ASSERT_TRUE(Submit(game, "NameField", name));
    ASSERT_TRUE(SeesToast(game, "A name has 4 to 12 characters and no symbols."));
  }
  ASSERT_TRUE(Submit(game, "NameField", "Annie"));
  ASSERT_TRUE(SeesToast(game, "That name is taken."));
  // The refused names were sent nowhere: the servers have had the one name that they answered.
  EXPECT_EQ(std::ranges::count(servers.Journal(), "web memberInsert"), 1);
  // Two characters pass where the three of abc did not, so the length is not a plain count of
  // characters; in UTF-8 these are 6 bytes.
  ASSERT_TRUE(Submit(game, "NameField", "台球"));
  ASSERT_TRUE(game.Until("LobbyLayer"));
  EXPECT_TRUE(game.Until("台球"));
}

TEST(AccountForms, OnlyTheDigestIsSentAndAFailedRequestEndsInItsTimeOut) {
  test::StandIn servers;
  const test::WebListener web([](const test::WebRequest&) { return test::WebReply{"", 503}; });
  test::Game game(Overheard(servers, web));
  ASSERT_TRUE(OpenRegistration(game));
  ASSERT_TRUE(Submit(game, "NameField", "A+b=c"));
  ASSERT_TRUE(game.Until("Creating your account…"));
  ASSERT_TRUE(game.Until("The server did not answer. Please try again."));
  const auto requests = web.RequestsWith("action", "memberInsert");
  // One request in all: the 503 is not followed by another try before the message.
  ASSERT_EQ(requests.size(), 1u);
  // In a form body a bare + would be read as a space, so the name arrives whole only if it was
  // escaped.
  EXPECT_EQ(requests[0].Field("uname"), "A+b=c");
  EXPECT_EQ(requests[0].Field("m_pwd"), Md5Hex(kPassword));
  EXPECT_EQ(requests[0].Field("m_spwd"), Md5Hex(kPassword));
  EXPECT_THAT(requests[0].body, Not(HasSubstr(kPassword)));
}

TEST(AccountForms, AChangedPasswordReplacesTheOldOne) {
  test::StandIn servers;
  test::Game game(road::Against(servers));
  ASSERT_TRUE(road::LogIn(game, servers.CreateAccount("Annie", road::kRegular)));
  ASSERT_TRUE(OpenPasswordChange(game));
  ASSERT_TRUE(Submit(game, "OldPasswordField", "mistaken1"));
  ASSERT_TRUE(SeesToast(game, "The old password is wrong."));
  ASSERT_TRUE(Submit(game, "OldPasswordField", test::StandIn::kPassword));
  ASSERT_TRUE(game.Until("Your password has been changed. Please log in again."));
  ASSERT_TRUE(game.Tap("Common_Bt_Yellow1_Normal.png"));

  ASSERT_TRUE(game.Tap("AccountLogin"));
  // The old password is tried first: its refusal shows that the change reached the servers and not
  // just the form.
  ASSERT_TRUE(road::Fill(game, "PasswordField", test::StandIn::kPassword));
  // The name is filled in already, so the form is sent with only the password typed.
  EXPECT_EQ(game.Find("NameField")->text, "Annie");
  ASSERT_TRUE(game.Tap("Submit"));
  ASSERT_TRUE(game.Until("Wrong password."));
  ASSERT_TRUE(road::SubmitLogin(game, "Annie", kPassword));
  EXPECT_TRUE(game.Until("LobbyLayer"));
}

TEST(AccountForms, AfterAPasswordChangeTheNextStartAsksForTheNewOne) {
  test::StandIn servers;
  const test::TempFolder device;
  test::GameSetup setup = road::Against(servers);
  setup.userFolder = device.Path();
  {
    test::Game game(setup);
    ASSERT_TRUE(road::LogIn(game, servers.CreateAccount("Annie", road::kRegular)));
    ASSERT_TRUE(OpenPasswordChange(game));
    ASSERT_TRUE(Submit(game, "OldPasswordField", test::StandIn::kPassword));
    // The game ends here with the message still open, so the next start has only what was stored
    // by then to go on.
    ASSERT_TRUE(game.Until("Your password has been changed. Please log in again."));
  }
  test::Game restarted(setup);
  ASSERT_TRUE(restarted.Until("JxLoginLayer"));
  // Gives an automatic login 60 frames to show up, since none may be tried after the change.
  ASSERT_TRUE(restarted.Wait(60));
  EXPECT_FALSE(restarted.Find("Logging in…"));
  ASSERT_TRUE(restarted.Sees("NameField"));
  restarted.Screenshot("form-after-password-change");
  EXPECT_EQ(restarted.Find("NameField")->text, "Annie");
  ASSERT_TRUE(road::Fill(restarted, "PasswordField", kPassword));
  ASSERT_TRUE(restarted.Tap("Submit"));
  EXPECT_TRUE(restarted.Until("LobbyLayer"));
}

TEST(FreeCoins, AreClaimedOnceAndThenCountedDownTo) {
  test::StandIn servers;
  const auto annie = servers.CreateAccount("Annie", R"({"experience": 100, "coins": 10})");
  test::Game game(road::Against(servers));
  ASSERT_TRUE(road::LogIn(game, annie));
  ASSERT_TRUE(game.Tap("lb_free_coins"));
  ASSERT_TRUE(game.Tap("ClaimCoins"));
  ASSERT_TRUE(game.Until("You received 500 coins!"));
  // Three values for the minutes leave room for the time that the test itself takes after the
  // claim.
  EXPECT_THAT(game.Find("Countdown").value().text, ::testing::MatchesRegex("(30|29|28) m [0-5][0-9] s"));
  const test::StandIn::Mark claimed = servers.JournalMark();
  // While the countdown runs a tap must send nothing: the journal has to keep the length it had at
  // the mark.
  ASSERT_TRUE(game.Tap("ClaimCoins"));
  ASSERT_TRUE(Close(game, "FreeCoin0427"));
  EXPECT_EQ(servers.Journal().size(), claimed.lines);
  // The coin packs ask the login server for the player, after a second claim had there been one.
  ASSERT_TRUE(game.Tap("NAME_RECHARGE_COIN"));
  ASSERT_TRUE(road::AwaitRequest(game, servers, test::JournalLine("login", MPMSG::MsgId::QPA), claimed));
  EXPECT_FALSE(servers.HasHad(test::JournalLine("login", MPMSG::MsgId::GSU), claimed));
  // The 10 coins of the account and one gift of 500.
  EXPECT_EQ(servers.Books(annie.id)["coins"].asInt(), 510);
}

TEST(Visitors, AreLedFromTheFreeCoinsToTheAccountForm) {
  test::StandIn servers;
  test::Game game(road::Against(servers));
  ASSERT_TRUE(
      road::LogIn(game, servers.CreateAccount("Annie", R"({"experience": 100, "coins": 10, "limited": true})")));
  ASSERT_TRUE(game.Tap("lb_free_coins"));
  // The first visit closes the notice by a tap at a fixed point and leads nowhere; the second
  // follows its button to the form.
  ASSERT_TRUE(game.Play({"until Members only", "wait 40", "tap 860 320"}));
  ASSERT_TRUE(game.UntilGone("Members only"));
  EXPECT_FALSE(game.Find("ClaimCoins"));
  ASSERT_TRUE(game.Tap("lb_free_coins"));
  ASSERT_TRUE(game.Tap("origin"));
  EXPECT_TRUE(game.Until("MODEAL_TAG_LOGINFRAME"));
}

TEST(Survey, IsSentOnlyWithAnAnswer) {
  test::StandIn servers;
  const test::WebListener web([](const test::WebRequest&) { return test::WebReply{R"({"haveSurvey":1})"}; });
  test::Game game(Overheard(servers, web));
  ASSERT_TRUE(road::LogIn(game, servers.CreateAccount("Annie", road::kRegular)));
  // The second tap takes Choice2 back, so this Send has no answer to send.
  for (const char* target : {"lb_qus", "Choice2", "Choice2", "Send"}) ASSERT_TRUE(game.Tap(target));
  // A bare & would end the field in a form body, so the whole text arrives only if it was escaped.
  ASSERT_TRUE(road::Fill(game, "AdviceField", "More & better"));
  // The button stays grey while text is still being typed; the return key ends the entry and
  // lights it.
  EXPECT_TRUE(game.Sees("bt_feedback_grey.png"));
  ASSERT_TRUE(game.Do("key return"));
  EXPECT_TRUE(game.Sees("bt_feedback_nor.png"));
  for (const char* target : {"Choice1", "Choice3", "Send"}) ASSERT_TRUE(game.Tap(target));
  ASSERT_TRUE(SeesToast(game, "Thank you for your feedback!"));
  // With the game at its end no request is still to come, so the single one found below proves
  // that the earlier tap on Send posted nothing.
  ASSERT_EQ(game.Quit(), 0) << game.Log();
  const auto requests = web.RequestsWith("action", "surveyToppost2");
  ASSERT_EQ(requests.size(), 1u);
  // Choices 1 and 3, without the withdrawn 2, give 5, which fits one bit for each choice: 1 + 4.
  EXPECT_EQ(requests[0].Field("question"), "5");
  EXPECT_EQ(requests[0].Field("advise"), "More & better");
}

TEST(LoginScreens, LackNothingInAnyLanguageOrSize) {
  const struct {
    std::string language, size;
  } devices[] = {{"en", "1136x640"}, {"zh-CN", "1024x768"}, {"pt", "960x640"}};
  test::StandIn servers;
  servers.Set(R"({"survey": true})");
  // One account serves all three devices: the coins are looked at but not claimed, so each finds
  // the same window.
  const auto annie = servers.CreateAccount("Annie", R"({"experience": 100, "coins": 10})");
  for (const auto& device : devices) {
    test::Game game(road::Against(servers, {"--set", "device.language=" + device.language, "--size", device.size}));
    const auto look = [&](std::string_view name, Result arrived) {
      // The step has been taken before this runs, as it is the argument. A failed step takes no
      // picture, and its result goes back to the ASSERT_TRUE.
      if (arrived && game.Wait(40)) game.Screenshot(fmt::format("{}-{}", name, device.language));
      return arrived;
    };
    ASSERT_TRUE(look("patcher", game.Until("LoadRes")));
    ASSERT_TRUE(look("login", game.Until("GuestLogin")));
    ASSERT_TRUE(look("form", game.Tap("AccountLogin")));
    ASSERT_TRUE(look("register", game.Tap("Register")));
    ASSERT_TRUE(Close(game, "ConfirmationField"));
    ASSERT_TRUE(road::LogIn(game, annie));
    ASSERT_TRUE(look("coins", game.Tap("lb_free_coins")));
    ASSERT_TRUE(Close(game, "ClaimCoins"));
    ASSERT_TRUE(game.Tap("lb_qus"));
    ASSERT_TRUE(look("survey", game.Tap("Choice2")));
    ASSERT_TRUE(Close(game, "Choice2"));
    ASSERT_TRUE(look("password", OpenPasswordChange(game)));
  }
}

}  // namespace
