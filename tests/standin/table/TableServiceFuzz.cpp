/*
 * Turns fuzzer input into acts of three bytes each and performs them on one table service. The
 * first byte picks the user and role, the second the act, and the third its details. Time passes
 * only when an act runs waiting tasks, and everything happens on one thread, so an input can be
 * repeated exactly.
 */
#include <map>

#include "net/messages/RoomMessages.h"
#include "rules/eightball/JkqStep.h"
#include "standin/table/TableService.h"

// A few users connect, drop and send requests in any order while time passes in jumps. Nothing may crash or hang.
namespace standin {
namespace {

using namespace MPMSG;

constexpr int kUsers = 3;
constexpr LoginRole kRoles[] = {LoginRole::Room, LoginRole::Player, LoginRole::Watcher};

class Host final : public TableHost {
  GameUserInfoEx CardOf(UserId user, TableGameKind) override {
    // Users 1, 2 and 3 hold 110, 70 and 30 coins, so against the stake of 100 only the first has
    // enough.
    return {.userId = user, .coins = 150 - 40 * (user % 4)};
  }
  std::vector<UserId> RobotIds() override { return {11, 12, 13, 14, 15, 16, 17, 18}; }
  // User 3 gets in only by paying with gems, which gives both answers a use.
  bool Admit(UserId user, const RoomRules&, bool payWithGems) override { return user != 3 || payWithGems; }
  MsgRLA Settle(UserId, const Settlement&) override { return {}; }
  rules::CueTable Cues() override { return {}; }
  std::optional<int> StarOf(UserId, std::uint16_t prop) override { return prop % 3; }
  void WearCue(UserId, std::uint16_t) override {}
};

class ManualScheduler final : public Scheduler {
 public:
  double Now() const override { return now_; }
  void After(double seconds, Task task) override { due_.emplace(now_ + seconds, std::move(task)); }
  // The work is done at once, but its end is queued, so `done` never runs inside the caller.
  void InBackground(Task work, Task done) override {
    work();
    After(0, std::move(done));
  }

  void RunTasks(int count) {
    // The count keeps tasks that schedule themselves again from running forever.
    while (count-- > 0 && !due_.empty()) {
      // Taken out of the queue before it runs, since a task may add others. The clock jumps to its
      // due time and never goes back.
      const auto task = due_.extract(due_.begin());
      now_ = std::max(now_, task.key());
      task.mapped()();
    }
  }

 private:
  double now_ = 0;
  std::multimap<double, Task> due_;
};

// Close does nothing, so later acts may still use a link that the service has closed.
class Link final : public TableLink {
  void Send(wire::Bytes) override {}
  void Close() override {}
};

RoomRules RoomNumber(int number) {
  return {.name = std::to_string(number),
          .game = number == 1 ? TableGameKind::Snooker : TableGameKind::EightBall,
          .challengesOnly = number == 2,
          .knockout = number == 3,
          .stake = 100};
}

// Builds all fifteen requests and picks one by remainder: choice 70 gives 70 % 15 = 10, the
// MsgUAT. Steps take their kind from value % 36, so 200 becomes kind 20.
wire::Bytes Request(std::uint8_t choice, std::uint8_t value) {
  const wire::Bytes requests[] = {
      Encode(MsgSIT{.payWithGems = value % 2u}),
      Encode(MsgSTB::ForDesk(value % 4)),
      Encode(MsgRLG{}),
      Encode(MsgSTD{}),
      Encode(MsgMCERequest{.signUp = value}),
      Encode(MsgGLG{}),
      Encode(MsgMCT{.command = TableCommand(value % 10), .argument = value > 127 ? MsgMCT::kLeaveTable : 0}),
      Encode(MsgMCT{.command = TableCommand::Ready}),
      Encode(MsgRunAway{}),
      Encode(MsgStep{wire::Write(std::uint32_t{value % 36u}, std::uint32_t{value / 128u}, 0u)}),
      Encode(MsgUAT{value}),
      Encode(MsgUSE{{{.propId = value}}}),
      Encode(MsgOLG{value % 20u}),
      Encode(MsgCHE{0, 0, {value}}),
      Encode(MsgQuitObserver{}),
  };
  return requests[choice % std::size(requests)];
}

void Run(wire::ByteView input) {
  // Host, scheduler and links are declared before the service and so outlive it.
  Host host;
  ManualScheduler scheduler;
  Link links[kUsers][std::size(kRoles)];
  TableService service(host, scheduler);
  for (const char* control : {"seed 1", "pace 0", "time-outs 2"}) service.Control(control);

  wire::Reader reader(input);
  while (const auto act = reader.Read<std::array<std::uint8_t, 3>>()) {
    const auto [who, what, value] = *act;
    // who = 5 means user 1 + 5 % 3 = 3 and role 5 / 3 % 3 = 1, the player.
    const UserId user = 1 + who % kUsers;
    auto& own = links[user - 1];
    const std::size_t role = who / kUsers % std::size(kRoles);
    // Below 20 the user connects in all three roles, from 20 to 29 in one. Links already in use
    // are not spared.
    if (what < 30) {
      for (std::size_t i = 0; i < std::size(kRoles); ++i)
        if (what < 20 || i == role) service.Connect(own[i], user, kRoles[i], RoomNumber(value % 4));
    } else if (what < 40) {
      service.Disconnect(own[role]);
    } else if (what < 42) {
      service.OnSecondLogin(user);
    } else if (what < 70) {
      scheduler.RunTasks(value % 16);
    } else {
      // The request goes over all three links, so it also arrives in roles it does not fit and on
      // links never connected.
      for (Link& link : own) service.Receive(link, Request(what, value));
    }
  }
}

}  // namespace
}  // namespace standin

// Run builds a new service for each input, so nothing carries over to the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  standin::Run({data, size});
  return 0;
}
