#include "data/document/DataFiles.h"
#include "data/system/WallClock.h"
#include "engine/core/OutsideWork.h"
#include "framework/config/Shortcuts.h"
#include "framework/tool/TextTool.h"
#include "net/login/LoginSocket.h"
#include "net/messages/SessionMessages.h"
#include "tests/net/login/LoginServerTest.h"

using enum MPMSG::MsgId;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Stands for an online table. The code under test finds it on the stage by its name, so a test has
// to set kOnlineDeskName, and reconnecting is merely counted.
struct Desk : engine::Node, WatchedDesk {
  test::ScriptedTable table;
  int reconnects = 0;

  TableConnection* GetTableConnection() override { return &table; }
  void ReconnectGameSocket() override { ++reconnects; }
};

using LoginSession = LoginServerTest;

TEST_F(LoginSession, AGuestLogsInFromAnEmptyFolderPastADeadServer) {
  // Puts an address where no server is expected in front of the real one, so the login has to move
  // on to the second.
  Deployment::Set("login.hosts", "127.0.0.1:1," + servers_.Setting("login.hosts"));
  Answer("Notification_GetGuest", [] { UserDoc().WebGetGuestAccount(); });
  const AccountInfo guest = UserDoc().getaccountFileInfo().guest;
  Answer("Notification_GetUserMatch", [&] { GameData().LmLogin(guest); });
  ASSERT_TRUE(ServerGets(QDC));
  // The order is part of the check: ULG and LOG go out before anything is asked about the player,
  // and QDC closes the row, which is why it is awaited first.
  EXPECT_THAT(Requests(), ElementsAre(MBI, LLS, GSV, ULG, LOG, UGQ, QPA, GSI, QMG, GUCG, QDC));
  EXPECT_EQ(Player().coins, 3000);
  EXPECT_EQ(UserDoc().GetCurUserType(), UserType::Guest);
  EXPECT_EQ(GameData().GetServerRoomInfo("pool-london")->pocketCall, 1);

  const AccountInfo last = UserDoc().getaccountFileInfo().last;
  Answer("Notification_GetUserMatch", [&] { GameData().LmLogin(last); });
  EXPECT_TRUE(ServerGets(ULF));
  // The journal covers both logins. The single ULG belongs to the first, so the second, with the
  // remembered account, got in without sending another.
  EXPECT_THAT(Requests(), testing::Contains(UPC).Times(1));
  EXPECT_THAT(Requests(), testing::Contains(ULG).Times(1));
  EXPECT_THAT(around_.calls, IsEmpty());
}

TEST_F(LoginSession, ASocialAccountIsBoundAndLogsIn) {
  const std::string bound = Answer("Notification_GetSocial", [] {
    UserDoc().WebGetSocialAccount(AccountType::Social, "10_01", "Alex", UserDocData::kUnknownSex);
  });
  // The answer is one text of four parts. The second to fourth are just what the social login
  // takes: the id, the name and the digest.
  const std::vector<std::string> fields = TextTool::explodeStr(",", bound);
  ASSERT_THAT(fields, ElementsAre("3", "10_01", testing::_, testing::_));
  Answer("Notification_GetUserMatch",
         [&] { GameData().LmLoginWithSocial(AccountType::Social, fields[1], fields[2], fields[3]); });
  EXPECT_EQ(servers_.Books(Player().userId)["socialId"], "10_01");
}

TEST_F(LoginSession, TheCatalogueOutlivesTheServer) {
  LogIn();
  servers_.Stop();
  ASSERT_TRUE(RunUntil([&] { return !around_.calls.empty(); }));
  EXPECT_THAT(around_.calls, ElementsAre("login scene"));
  // A second SystemData plays the next start of the game: with the server stopped, it has to find
  // the prices and cue values without a connection.
  SystemData restarted;
  restarted.InitData();
  EXPECT_EQ(restarted.GetPropInfo(42)->coinPrice, 1000);
  EXPECT_EQ(restarted.GetPropInfo(42)->maxima[1].force, 90);
}

TEST_F(LoginSession, AnUnansweredRequestLogsOutAfterTwentySeconds) {
  FreezeTicks();  // No probe may come between.
  LogIn();
  EXPECT_TRUE(GameData().LmGetSubsidy());
  Sync();
  // More than twenty seconds pass here without harm, because the request before them was answered.
  RushSeconds(21);
  servers_.Set(R"({"ignore": [4271]})");
  EXPECT_TRUE(GameData().LmSellProp(402, 1));
  // 19 seconds after the ignored request the connection still stands. One more second completes
  // the twenty and ends it.
  RushSeconds(19);
  EXPECT_TRUE(GameData().LmIsConnect());
  RushSeconds(1);
  EXPECT_THAT(around_.calls, ElementsAre("login scene"));
  EXPECT_FALSE(GameData().LmGetSubsidy());
  EXPECT_TRUE(ServerGets(ULF));
}

TEST_F(LoginSession, TimersKeepTheLoginAliveAcrossTheWrapOfTheTickCount) {
  const std::uint32_t frozen = FreezeTicks();
  // In steps, as a running game sees it, to 40 s before the wrap.
  for (int step = 0; step < 4; ++step) {
    // Each step is a little under 2^30 ms, about twelve days. GetServerTime reads the ticks after
    // each one, so no two readings lie anywhere near a full turn of the 32-bit counter apart.
    NCLIB::NcSocketAdvanceTime((UINT32_MAX - 40'000 - frozen) / 4);
    GameConfig::getInstance()->GetServerTime();
  }
  LogIn();
  // Leaves ten seconds to the wrap. The next 30 seconds cross it and end 20 seconds beyond, where
  // the clock must still have moved by 30 and not jumped.
  NCLIB::NcSocketAdvanceTime(30'000);
  EXPECT_TRUE(ServerGets(LPI));
  const std::int64_t before = GameConfig::getInstance()->GetServerTime();
  NCLIB::NcSocketAdvanceTime(30'000);
  EXPECT_TRUE(ServerGets(UPC));
  EXPECT_NEAR(GameConfig::getInstance()->GetServerTime(), before + 30, 1);

  // Sets the server clock to one second before midnight. QDC is due again ten seconds into the new
  // day, 11,000 ms from here, so at 10,990 it must not have been sent.
  Inject(MPMSG::MsgLTM{5 * 86400 + 86399});
  const auto asked = std::ranges::count(Requests(), QDC);
  NCLIB::NcSocketAdvanceTime(10'990);
  // Has the server handle all that was sent, so that an early QDC would already be in the journal
  // when it is counted.
  Sync();
  EXPECT_EQ(std::ranges::count(Requests(), QDC), asked);
  NCLIB::NcSocketAdvanceTime(10);
  // Asks for one more than before, as the journal still holds the earlier ones.
  EXPECT_TRUE(ServerGets(QDC, asked + 1));
}

TEST_F(LoginSession, ALongAbsenceEndsIt) {
  // Static, so that the lambda below can read it without a capture.
  static std::int64_t now = 0;
  g_WallClock = [] { return now; };
  LogIn();
  // The check at the top of the second round shows that 180 seconds were survived. The one after
  // the loop shows that 181 were not.
  for (const int away : {180, 181}) {
    EXPECT_TRUE(GameData().LmIsConnect());
    GameData().ChangeAppStatus(AppStatus::Background);
    now += away;
    GameData().ChangeAppStatus(AppStatus::Foreground);
  }
  EXPECT_FALSE(GameData().LmIsConnect());
  RushSeconds(2);
  EXPECT_THAT(around_.calls, ElementsAre("leave rooms", "automatic login scene"));
}

TEST_F(LoginSession, ASeatedPlayerMayBeAwayForOnlyThirtySeconds) {
  static std::int64_t now = 0;
  g_WallClock = [] { return now; };
  const auto stayAway = [](int seconds) {
    GameData().ChangeAppStatus(AppStatus::Background);
    now += seconds;
    GameData().ChangeAppStatus(AppStatus::Foreground);
  };
  Desk* desk = Stage().AddChild(engine::Create<Desk>());
  desk->SetName(std::string(kOnlineDeskName));
  // The table is not connected yet, so 31 seconds do not count against the player. Once it is, 30
  // are allowed and 31 make him leave the rooms.
  stayAway(31);
  desk->table.OnConnect();
  stayAway(30);
  EXPECT_THAT(around_.calls, IsEmpty());
  stayAway(31);
  EXPECT_THAT(around_.calls, ElementsAre("leave rooms"));
}

TEST_F(LoginSession, ARefusalGoesToTheLoginSceneOrElseToADialog) {
  test::StandIn::Account account = servers_.CreateAccount("Annie");
  // Flips one bit of the digest, which keeps its length but makes it wrong.
  account.passwordDigest[0] ^= 1;
  StartLogin(account);
  ASSERT_TRUE(Until(Loc("KEY_LOGON_PASS")));
  Settle();
  Tap(Loc("KEY_MSG_RE_LOGIN"));
  EXPECT_THAT(around_.calls, ElementsAre("login scene"));

  // With a node of this name on the stage, the refusal arrives as a notification carrying the
  // text's key. Without it, above, a dialog came up whose button led to the login scene.
  Stage().AddChild(engine::Create<engine::Node>())->SetName(std::string(kLoginLayerName));
  EXPECT_EQ(
      Answer("Notification_LoginFail", [&] { GameData().LmLoginWithIdAndTmp(account.id, 1, AccountType::Guest); }),
      "KEY_LOGON_PASS_EX");
}

TEST_F(LoginSession, AnOptionalUpdateCanBeDeclinedAndAForcedOneCannot) {
  const auto account = servers_.CreateAccount("Annie");
  // The newest version stays at 399. A minimum of 398 lets the player decline, and one of 399
  // takes the cancel button away.
  const auto offer = [&](int minimum) {
    servers_.Set(fmt::format(R"({{"latestVersion": 399, "minimumVersion": {}}})", minimum));
    StartLogin(account);
    ASSERT_TRUE(Until(Loc("KEY_MSGBOX_UPDATE")));
    Settle();
  };
  offer(398);
  // Drops the connection while the dialog is still open, to see that its buttons cope without one.
  GameData().DelActiveLoginSocket();
  NCLIB::NcSocketAdvanceTime(1000);
  ASSERT_TRUE(RunUntil([] { return !engine::OutsideWork::Any(engine::OutsideWork::Kind::Listening); }));
  RushSeconds(1);
  Tap(Loc("KEY_MSGBOX_UPDATE"));  // Its connection is gone by now.
  // The update button leaves the dialog up, so cancelling has to work after it, and then no window
  // may remain.
  Tap(Loc("KEY_MSGBOX_CANCLE"));
  Settle();
  EXPECT_EQ(Modals().getModalCount(), 0);

  offer(398);
  // The login itself is held back until the dialog is answered. Declining lets it go on.
  EXPECT_THAT(Requests(), testing::Not(testing::Contains(ULG)));
  Answer("Notification_GetUserMatch", [&] { Tap(Loc("KEY_MSGBOX_CANCLE")); });
  Settle();
  offer(399);
  EXPECT_FALSE(Sees(Loc("KEY_MSGBOX_CANCLE")));
}

// A table left on the way back from the background closes a moment later, and asks for the player's coins.
TEST_F(LoginSession, NothingAsksAboutThePlayerBeforeTheLogin) {
  const auto account = servers_.CreateAccount("Annie");
  servers_.Set(R"({"latestVersion": 399})");
  StartLogin(account);
  ASSERT_TRUE(Until(Loc("KEY_MSGBOX_UPDATE")));
  Settle();
  ASSERT_TRUE(GameData().LmIsConnect());
  EXPECT_FALSE(GameData().LmIsLoggedIn());
  // Must send nothing. The exact list of requests further down would show an extra one.
  GameData().UpdataUserProp();
  // The online flag alone does not open the way for requests: the login has to be complete.
  UserDoc().setbOnLineStatus(true);
  EXPECT_FALSE(GameData().LmIsCanSend());
  Answer("Notification_GetUserMatch", [&] { Tap(Loc("KEY_MSGBOX_CANCLE")); });
  ASSERT_TRUE(ServerGets(QDC));
  EXPECT_THAT(Requests(), ElementsAre(MBI, LLS, GSV, ULG, LOG, UGQ, QPA, GSI, QMG, GUCG, QDC));
  EXPECT_TRUE(GameData().LmIsLoggedIn());
}

using ServerList = test::DataTest;

// Takes its own copy, because fetching a server uses up the list. The walk ends at the first item
// that is not set.
std::vector<std::string> Walk(ServerLists lists) {
  std::vector<std::string> hosts;
  for (LmServerItem item; (item = lists.GetItemFromServerList()).IsSet();) hosts.push_back(item.host.Str());
  return hosts;
}

TEST_F(ServerList, KeepsTheUsableAddressesForTheNextStart) {
  ServerLists lists;
  // Neither the host of 32 characters nor the one at 80 comes back from the file, and "own" is
  // then tried before "main". The entry marked true goes to the proxies instead.
  lists.ReplaceServers(
      {{"main", 1, 3}, {"own", 1, 4}, {"web", 80, 4}, {std::string(32, 'x'), 1, 4}, {"proxy", 1, 4, true}});
  EXPECT_EQ(TakeServer(lists.proxies).host.View(), "proxy");
  lists.ReadServerListFromLoc();
  EXPECT_THAT(Walk(lists), ElementsAre("own", "main"));

  // Overwrites the saved list with 81 bytes of ones. Reading it has to give six servers, not the
  // two from before.
  SaveQueue::Get().Save(files::ServerList(), wire::Bytes(81, 1));
  lists.ReadServerListFromLoc();
  EXPECT_EQ(Walk(lists).size(), 6u);
}

using TableWatchdog = test::DataTest;

TEST_F(TableWatchdog, ReconnectsAfterTwelveSilentSeconds) {
  Desk* desk = Stage().AddChild(engine::Create<Desk>());
  desk->SetName(std::string(kOnlineDeskName));
  GameData().RgsIsCanSend(&desk->table);
  desk->table.MarkReceived(MPMSG::Encode(MPMSG::MsgLTM{}));
  RushSeconds(13);
  // Registering the table again starts the count anew: no reconnect 11 seconds later, although 24
  // have passed since the last message, and one at 12.
  GameData().RgsIsCanSend(&desk->table);
  RushSeconds(11);
  EXPECT_EQ(desk->reconnects, 0);
  RushSeconds(1);
  EXPECT_EQ(desk->reconnects, 1);
}

using LoginWait = test::DataTest;

// Notes the requests it would send.
struct TappedLogin final : LoginSocket {
  using LoginSocket::LoginSocket;
  std::vector<MPMSG::MsgId> sent;

  // Reports success without passing the package on, so the login carries on as if it had been
  // sent.
  bool SendPackage(const NCLIB::PackageRef& package) override {
    sent.push_back(MPMSG::IdOf(package->Bytes()));
    return true;
  }
  void Receive(const auto& message) { DisPatchMessage(MPMSG::Encode(message)); }
};

// The server sends the room list and its clock before the answer to a login: a scripted run waits for the answer.
TEST_F(LoginWait, TheLoginIsAwaitedPastWhatTheServerSendsBeforeItsAnswer) {
  const auto waits = [] { return engine::OutsideWork::Any(engine::OutsideWork::Kind::Awaited); };
  const auto login =
      engine::Create<TappedLogin>(AccountInfo{.name = "Annie", .password = "0c9669ec677a29edba9daea8a68227df"});
  ASSERT_FALSE(waits());
  // No socket is involved: the test calls the connect event itself and then plays the server's
  // part message by message.
  login->OnConnect();
  ASSERT_THAT(login->sent, ElementsAre(MBI));
  login->Receive(MPMSG::MsgLTM{});
  EXPECT_TRUE(waits()) << "for the versions";
  login->Receive(MPMSG::MsgMGI{});
  ASSERT_THAT(login->sent, testing::Contains(ULG));
  // None of these is the answer to ULG, so the wait has to outlast each of them. Only the error
  // that names ULG ends it.
  for (const wire::Bytes& message : {MPMSG::Encode(MPMSG::MsgVER{}), MPMSG::Encode(MPMSG::MsgMCI{}),
                                     MPMSG::Encode(MPMSG::MsgTYP{}), MPMSG::Encode(MPMSG::MsgLTM{})}) {
    login->DisPatchMessage(message);
    EXPECT_TRUE(waits()) << "for the login, after " << static_cast<int>(MPMSG::IdOf(message));
  }
  login->Receive(MPMSG::MsgERR{ULG, MPMSG::LoginError::kWrongSecret});
  EXPECT_FALSE(waits());
}

}  // namespace
