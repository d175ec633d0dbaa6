#pragma once

#include <gmock/gmock.h>

#include <chrono>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "data/saving/SaveQueue.h"
#include "desk/online/NetGameDesk.h"
#include "framework/base/Deployment.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "net/NetworkStartUp.h"
#include "net/room/RgsServerManager.h"
#include "net/socket/NcSocketApi.h"
#include "tests/standin/table/TableClient.h"
#include "tests/support/desk/DeskTest.h"

namespace test {

// The real desk and connections in this process, against the stand-in. No robot comes and no clock runs out.
class OnlineDeskTest : public TableTest {
 protected:
  explicit OnlineDeskTest(const DeskDevice& device = kWideDevice, const char* language = "en")
      : TableTest(device, {{"device.language", language}}) {
    for (const char* control : {"seed 1", "robots off", "clock 3000", "game-clock 30000", "breaker 0"})
      servers_.Control(control);
    servers_.Deploy();
    Deployment::Set("device.network", "1");
    NcEngineNetWorkInit();
    Port<RoomsPort>::Wire(&Rooms());
  }
  ~OnlineDeskTest() override { SaveQueue::Get().Drain(); }

  void LogIn(std::string_view preset = PoolClient::kRich) {
    me_ = servers_.CreateAccount("Annie", preset);
    GameData().LmLoginWithAccount(me_.name, me_.passwordDigest, AccountType::Password);
    Await([] { return UserDoc().getuserInfo().coins > 0; });
    UserDoc().setbOnLineStatus(true);
    GameData().LmUpdataAfterLogin();
    Await([] { return !GameData().GetStoreLists().offers.empty(); });
  }

  static GameSocket* Socket() { return Rooms().GetActiveGameSocket(GameData().GetCurRoomName()); }

  void ShowDesk() {
    Show(NetGameDesk::scene());
    desk_ = NetGameDesk::Running();
  }

  // On seat 0.
  void Sit(const std::string& room) {
    if (me_.id == 0) LogIn();
    Rooms().ConnectServerSocket(room, ServerSocketType::Normal, 0);
    Await([] { return Socket() && Socket()->IsSeated(); });
    ShowDesk();
  }

  void Admit(auto& rival) {
    rival.Sit();
    rival.Command(TableCommand::Ready);
    Await([&] { return desk_->V_IsVsMode(); });
    rival.UntilStarted();
    Settle();
  }

  void Await(const std::function<bool()>& done) {
    if (!RunUntil(done)) throw std::runtime_error(std::string("waited in vain: ") + Sees("").message());
  }

  // The network's handlers, and nothing else, until `done`: the desk's frames and clocks stand still. The wait on the
  // clock only bounds a failure.
  static void PumpUntil(const std::function<bool()>& done, const char* what) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) throw std::runtime_error(std::string("waited in vain: ") + what);
      NCLIB::NcPumpEvents();
    }
  }

  // Until the shot that is coming has been judged by the server too. The balls roll faster than real time.
  void AwaitVerdict() {
    const int before = GameConfig::getInstance()->getiHitCount();
    Await([&] { return !Table().IsStopped(); });
    while (!Table().IsStopped()) RunFrames();
    Await([&] { return GameConfig::getInstance()->getiHitCount() > before; });
  }

  // Once this returns, the desk has heard all that the server had sent to the table.
  void Sync() {
    const std::int32_t mark = Socket()->GetStaticVsScore().own + 1;
    Inject(MsgAGG{.scores = {mark, mark}});
    Await([&] { return Socket()->GetStaticVsScore().own == mark; });
  }

  void Inject(const auto& message) { servers_.Inject(me_.id, "table", Encode(message)); }
  CPoolBase& Table() { return *desk_->Rules().GetKqGameBase(); }
  engine::Vec2 BallAt(int ball) { return desk_->Rules().GetBallViewPos(ball); }

  // Where to tap to send that ball into the nearest corner pocket.
  engine::Vec2 AimToPot(int ball) {
    const engine::Vec2 from = BallAt(ball) - desk_->TableCenter();
    const engine::Vec2 corner = desk_->Rules().tableRect().At({from.x > 0 ? 1 : 0, from.y > 0 ? 1 : 0});
    const float radius = desk_->IsSnooker() ? kSnookerViewSize.ballRadius : kPoolType3BallRadius;
    return BallAt(ball) - (corner - BallAt(ball)).Normalized() * desk_->Rules().PhyFloatToViewFloat(2 * radius);
  }

  std::vector<std::string> Reports() {
    std::vector<std::string> lines = servers_.Journal();
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("event HitCheckData"); });
    return lines;
  }

  StandIn servers_;
  StandIn::Account me_;
  NetGameDesk* desk_ = nullptr;
};

}  // namespace test
