#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace standin {

// What tests may change about the servers, each by its name: `set {"survey": true}`. The tables have controls
// of their own. See docs/protocol.md.
struct Controls {
  struct Address {
    std::string host;
    std::uint32_t port = 0;
    std::uint8_t type = 0;
    bool proxy = false;

    static void Members(auto& io, auto& self) {
      io("host", self.host)("port", self.port)("type", self.type)("proxy", self.proxy);
    }
  };

  // Faults
  std::map<std::uint32_t, std::uint16_t> refuse;  // By message id, the code to answer with instead of serving it.
  std::set<std::uint32_t> ignore;                 // Message ids to drop unanswered; 0 stands for all.
  std::set<std::string> failWeb;                  // Web actions to answer with status 503.
  std::int64_t timeShift = 0;                     // Seconds added to the server's date.

  // What is offered
  bool freeSeating = true;
  bool knockout = true;  // Whether the knockout rooms are listed.
  bool survey = false;
  bool proxyFlag = false;
  std::uint32_t latestVersion = 0;
  std::uint32_t minimumVersion = 0;
  // Listed in TYP. None by default: a client would keep them for its next start, when the ports are different.
  std::vector<Address> addresses;

  // Mini games: the coins that the next answers pay, whatever the odds, first come first paid.
  std::vector<std::uint32_t> slotsPayouts;
  std::vector<std::uint32_t> clawPayouts;

  static void Members(auto& io, auto& self) {
    io("refuse", self.refuse)("ignore", self.ignore)("failWeb", self.failWeb);
    io("timeShift", self.timeShift);
    io("freeSeating", self.freeSeating)("knockout", self.knockout)("survey", self.survey);
    io("proxyFlag", self.proxyFlag)("latestVersion", self.latestVersion)("minimumVersion", self.minimumVersion);
    io("addresses", self.addresses);
    io("slotsPayouts", self.slotsPayouts)("clawPayouts", self.clawPayouts);
  }
};

}  // namespace standin
