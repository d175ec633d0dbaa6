#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/messages/CatalogueMessages.h"
#include "tests/support/standin/WireClient.h"

namespace test {

// A new account that is logged in to the login server.
struct Player : WireClient {
  Player(StandIn& servers, std::string_view name, std::string_view preset = "")
      : WireClient(servers.LoginPort()), account(servers.CreateAccount(name, preset)), info(LogIn(account)) {}

  MPMSG::ServerInfo Room(std::string_view name) {
    if (rooms.empty()) rooms = Await<MPMSG::MsgTYP>().rooms;
    for (const MPMSG::ServerInfo& room : rooms) {
      if (room.name.View() == name) return room;
    }
    throw std::runtime_error("no such room");
  }

  // The code of the ERR that answers the request.
  int Refusal(const auto& request) { return Ask<MPMSG::MsgERR>(request).code; }

  StandIn::Account account;
  MPMSG::UserInfo info;
  std::vector<MPMSG::ServerInfo> rooms;
};

}  // namespace test
