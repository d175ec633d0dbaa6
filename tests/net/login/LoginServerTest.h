#pragma once

#include "net/NetworkStartUp.h"
#include "tests/support/data/DataTest.h"
#include "tests/support/standin/StandIn.h"

// The real login connection against the stand-in.
class LoginServerTest : public test::DataTest {
 protected:
  LoginServerTest() {
    servers_.Deploy();
    Deployment::Set("device.network", "1");
    NcEngineNetWorkInit();
  }

  test::StandIn::Account LogIn(std::string_view preset = "") {
    const test::StandIn::Account account = servers_.CreateAccount("Annie", preset);
    Answer("Notification_GetUserMatch", [&] { StartLogin(account); });
    UserDoc().setbOnLineStatus(true);
    GameData().LmUpdataAfterLogin();
    EXPECT_TRUE(RunUntil([] { return !GameData().GetStoreLists().offers.empty(); }));
    Sync();
    return account;
  }

  static void StartLogin(const test::StandIn::Account& account) {
    GameData().LmLoginWithAccount(account.name, account.passwordDigest, AccountType::Password);
  }

  // Once this returns, all that either side sent before has been handled.
  void Sync() {
    // A round trip does it: the friend list is asked for last, so its answer comes behind whatever
    // was under way.
    Answer("Notification_UserFriendUpdata", [] { GameData().UpdataUserFriend(); });
  }

  void Inject(const auto& message) {
    servers_.Inject(Player().userId, "login", MPMSG::Encode(message));
    Sync();
  }

  std::vector<MPMSG::MsgId> Requests() {
    std::vector<MPMSG::MsgId> ids;
    for (const std::string& line : servers_.Journal()) {
      // A line such as "login 4271" gives 4271, since the prefix is six characters long. Other
      // lines are passed over.
      if (line.starts_with("login ")) ids.push_back(static_cast<MPMSG::MsgId>(std::stoi(line.substr(6))));
    }
    return ids;
  }

  // Counts over the whole journal, not from the moment of the call, so a repeated request needs a
  // higher number of times.
  bool ServerGets(MPMSG::MsgId id, int times = 1) {
    return RunUntil([&] { return std::ranges::count(Requests(), id) >= times; });
  }

  test::StandIn servers_;
};
