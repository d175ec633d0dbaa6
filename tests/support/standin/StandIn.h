// Runs the stand-in servers for a test. Link pelmora_test_standin, with NEEDS pelmora-standin.
//
//   test::StandIn servers;
//   const auto ann = servers.CreateAccount("Annie", R"({"coins": 50000})");
//   servers.Control("robots off");
//   test::Game game({.options = {"--config", servers.ClientConfig()}});
//
// docs/protocol.md lists the controls. Whatever goes wrong throws, which fails the test.
#pragma once

#include <json/value.h>

#include "net/messages/Common.h"
#include "net/messages/MsgId.h"
#include "tests/support/play/Process.h"

namespace test {

// The journal's line for a message to "login", "room" or "table": "login 4098".
std::string JournalLine(std::string_view server, MPMSG::MsgId id);

class StandIn {
 public:
  static constexpr std::string_view kPassword = "chalk42";

  struct Account {
    MPMSG::UserId id = 0;
    std::string name;
    std::string passwordDigest;  // Of kPassword.
  };

  struct WebAnswer {
    long status = 0;
    std::string body;
    std::int64_t sent = 0;  // Bytes of the form that went out.
  };

  StandIn() { Start(); }
  // Fails the test unless the servers end cleanly.
  ~StandIn();

  // Stop ends the process by SIGTERM. Start finds the same accounts but other ports, and writes client.ini again.
  void Start();
  void Stop();

  const std::filesystem::path& Folder() const { return folder_.Path(); }
  // Of the servers' process, for a look at what it costs.
  pid_t ProcessId() const { return process_ ? process_->Id() : -1; }
  // A figure of /proc/PID/status in MiB: "VmHWM:", the most memory that the process has held at once, or "VmRSS:",
  // what it holds now.
  double Mebibytes(std::string_view figure) const;
  std::string ClientConfig() const { return folder_ / "client.ini"; }
  // Makes client.ini the deployment settings of this process.
  void Deploy() const;
  std::string Setting(std::string_view key) const;
  std::uint16_t LoginPort() const;

  // Any control. Returns the value of its answer, null when it has none.
  Json::Value Control(std::string_view command);
  void Set(std::string_view json) { Control("set " + std::string(json)); }
  // `preset` replaces the members it names; standin/accounts/Account.h has them all.
  Account CreateAccount(std::string_view name, std::string_view preset = "");
  // The account as the servers' books have it, after applying `change`.
  Json::Value Books(MPMSG::UserId user, std::string_view change = "");
  // "login 4098", "room 9472", "web getconfig", "event TYPE LOG" and so on, oldest first.
  std::vector<std::string> Journal();
  // A place in the journal, to look for what comes after it.
  struct Mark {
    std::size_t lines = 0;
  };
  Mark JournalMark() { return {Journal().size()}; }
  // Whether that line has come since the mark. The servers handle a request before they take the next control, so
  // what they did with it is in their books by then. A restart of the servers begins the journal anew.
  bool HasHad(std::string_view line, Mark since);
  // `server` is "login", "room", "table" or "all". Both return how many connections were met; user 0 is not logged in.
  int Cut(MPMSG::UserId user, std::string_view server);
  int Inject(MPMSG::UserId user, std::string_view server, wire::ByteView message);

  // A GET, or with a form a POST, that trusts only the stand-in's authority. The path has no leading slash.
  WebAnswer Web(std::string_view path, const std::optional<std::string>& form = std::nullopt) const;

 private:
  TempFolder folder_;
  std::optional<Process> process_;
};

}  // namespace test
