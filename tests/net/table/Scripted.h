// Connections without a server, and a desk without a screen, for tests and fuzzers.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "data/SystemData.h"
#include "net/room/RgsServerManager.h"
#include "rules/eightball/CJkqClient.h"

namespace test {

// They have no address, so nothing is dialled.
inline void ListRooms() {
  using namespace MPMSG::RoomKind;
  GameData().SetServerRooms({{.name = "pool", .type = kPoolChallenge, .state = 2},
                             {.name = "snooker", .type = kSnookerChallenge, .state = 2},
                             {.name = "knockout", .type = kKnockout, .state = 2}});
}

// False when the connection would be closed for it.
inline bool Feed(ClientConnection& connection, wire::ByteView message) {
  const auto package = NCLIB::PackageRef::Make();
  package->SetData(message.data(), static_cast<std::uint32_t>(message.size()), false);
  // Handled within the call, so its effects can be checked on return, except where a table
  // connection holds messages until FlushCacheMessage.
  return connection.HandlePackage(package);
}

// Keeps what it would send.
template <class Connection>
struct Tapped : Connection {
  std::vector<wire::Bytes> sent;

  // Takes the place of the socket: the bytes are copied and success is reported, so the connection
  // carries on as if the server had them.
  bool SendPackage(const NCLIB::PackageRef& package) override {
    sent.emplace_back(package->Bytes().begin(), package->Bytes().end());
    return true;
  }
  bool Receive(const auto& message) { return Feed(*this, MPMSG::Encode(message)); }
  // Leaves sent empty, so the next check sees just what came after.
  std::vector<wire::Bytes> TakeSent() { return std::exchange(sent, {}); }
};

// Serves a table connection as both its desk and its rules. Calls that would change or show
// something become short texts in calls, in the order they came, so that one list proves what
// happened, how often and in what order; questions get fixed answers or the public fields that a
// test sets.
struct NotingDesk final : TableDesk, TableRules {
  std::vector<std::string> calls;
  TableClocks clocks;
  MPLOGIC_JKQ::CJkqClient game;
  rules::Equipment equipment;
  bool cuePlaced = false;

  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  CPoolBase* GetKqGameBase() override { return &game.Table(); }
  bool GetVirCueOnTable() override { return cuePlaced; }
  rules::Equipment GetEquipment(int) override { return equipment; }
  void Step(int, const MPLOGIC_JKQ::JkqStepPackage&) override { calls.push_back("rules"); }
  void Step(int, const MPLOGIC_SKQ::SkqStepPackage&) override { calls.push_back("rules"); }
  MPLOGIC_JKQ::JkqEndReason GetEndResult() override { return MPLOGIC_JKQ::JkqEndReason::EarlyBlack; }
  bool GetBPerfectHit(int seat) override { return seat == 0; }
  MPLOGIC_SKQ::SkqEndReason GetSnEndReason() override { return {}; }
  // The seat is part of the answer, so a result shows which seat was asked for: 51 means seat 1,
  // 49 means -1.
  int GetSnMaxScore(int seat) override { return 50 + seat; }

  TableRules& GetTableRules() override { return *this; }
  TableClocks& Clocks() override { return clocks; }
  bool V_IsUserOnStep() override { return true; }
  bool IsPractice() override { return false; }
  void StartNetGame(const MPMSG::MsgGAM&, const MPLOGIC_JKQ::CJkqRuler*) override { calls.push_back("start"); }
  // Names the step by the first byte of its data, so a shot from the server reads "step 4" and
  // cannot be confused with "own shot" below, the player's own applied locally.
  void DoStep(const MPMSG::MsgGAM& step) override { calls.push_back(fmt::format("step {}", step.data.at(0))); }
  void DoStep(int, const MPLOGIC_JKQ::JkqStepPackage&) override { calls.push_back("own shot"); }
  void DoStep(int, const MPLOGIC_SKQ::SkqStepPackage&) override { calls.push_back("own shot"); }
  void CheckStatus(const MPMSG::MsgGAM&) override { calls.push_back("status"); }
  void EndNetGame() override { calls.push_back("end"); }
  void UpdataUserInfo() override { calls.push_back("users"); }
  void ShowRematchLayer() override { calls.push_back("rematch"); }
  void ShowEmoticonAndChat(ChatBubbleType type, bool left, int index, const std::string& name,
                           const std::string&) override {
    // Index and name follow each other without a space: "bubble 2 left 0Eve" is index 0 from Eve.
    calls.push_back(fmt::format("bubble {} {} {}{}", static_cast<int>(type), left ? "left" : "right", index, name));
  }
  void I_ShowObserverTalk(MPMSG::UserId user, int code) override {
    calls.push_back(fmt::format("watcher {} {}", user, code));
  }
  void I_SocketClose(int losses) override { calls.push_back(fmt::format("lost {}", losses)); }
  void OtherRelogin() override { calls.push_back("taken over"); }
  bool QuitEightMatchObserver() override { return false; }
  void ForgetSocket() override { calls.push_back("forget"); }
};

}  // namespace test
