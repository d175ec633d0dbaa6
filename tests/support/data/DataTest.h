#pragma once

#include <gmock/gmock.h>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "data/ports/RoomsPort.h"
#include "data/ports/ScreenPorts.h"
#include "data/saving/SaveQueue.h"
#include "framework/base/Deployment.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/core/Json.h"
#include "tests/support/ui/UiTest.h"

namespace test {

struct ScriptedTable final : TableConnection {
  RoomType type = MPMSG::RoomKind::kPoolChallenge;
  std::vector<std::string> sent;

  using TableConnection::MarkReceived;
  RoomType GetRoomType() const override { return type; }
  int GetOwnSeat() const override { return 0; }
  void UserUseCue() override { sent.push_back("cue"); }
  void SendBUY(std::uint16_t id, std::int32_t count) override { sent.push_back(fmt::format("coins {} {}", id, count)); }
  void SendBPD(std::uint16_t id, std::int32_t count) override { sent.push_back(fmt::format("gems {} {}", id, count)); }
};

// Stands where the room connections and the screens are, and notes what it is asked.
struct Surroundings final : RoomsPort, LoginScenePort, LobbyScenePort {
  std::optional<ScriptedTable> table;
  std::vector<std::string> calls;
  engine::Value entryValue;

  void ConnectServerSocket(const std::string& room, ServerSocketType mode, const engine::Value& value) override {
    calls.push_back(fmt::format("enter {} {}", room, static_cast<int>(mode)));
    entryValue = value;
  }
  void DisConnectAllServer() override { calls.push_back("leave rooms"); }
  TableConnection* GetLastGameSocket(const std::string&) override { return table ? &*table : nullptr; }
  bool bHaveSocketConnect() override { return table.has_value(); }
  bool bIsLoginInGame() override { return table.has_value(); }
  bool HasLobby() override { return true; }
  engine::Ref<engine::Scene> scene(bool, bool) override { return Note("lobby"); }
  engine::Ref<engine::Scene> createScene(bool automatic, AccountType) override {
    return Note(automatic ? "automatic login scene" : "login scene");
  }

 private:
  engine::Ref<engine::Scene> Note(const char* name) {
    calls.push_back(name);
    return nullptr;
  }
};

// The real game data and document between scripted neighbours.
class DataTest : public UiTest {
 protected:
  DataTest() {
    Deployment::Set("device.language", "en");
    Wire(&around_);
  }
  ~DataTest() override {
    Wire(nullptr);
    SaveQueue::Get().Drain();
  }

  static const UserDocInfo& Player() { return UserDoc().getuserInfo(); }

  // The values posted under that name since the first call with it.
  std::vector<std::string>& Heard(const std::string& name) {
    if (!ear_) ear_ = Stage().AddChild(engine::Create<Ear>());
    ear_->AddObNotification(name);
    return ear_->heard[name];
  }

  // Does `request`, and gives the value of the next such notification.
  std::string Answer(const std::string& name, const std::function<void()>& request) {
    Heard(name).clear();
    request();
    EXPECT_TRUE(RunUntil([&] { return !Heard(name).empty(); })) << name;
    return Heard(name).empty() ? "" : Heard(name).front();
  }

  // From here on the tick count moves only when it is advanced. Gives its value.
  static std::uint32_t FreezeTicks() {
    static const std::uint32_t frozen = NCLIB::NcGetTickCount();
    NCLIB::NcSetTickSource([] { return frozen; });
    return frozen;
  }

  // Without slowing down for a server that is known to keep silent.
  static void RushSeconds(int seconds) {
    for (int frame = 0; frame < seconds * engine::kFramesPerSecond; ++frame) engine::Director::Get().Tick();
  }

  Surroundings around_;

 private:
  struct Ear : engine::Node, Notification {
    std::map<std::string, std::vector<std::string>> heard;

    void OnNotification(const std::string& name, const engine::Value& value) override {
      heard[name].push_back(value.AsString());
    }
  };

  static void Wire(Surroundings* around) {
    Port<RoomsPort>::Wire(around);
    Port<LoginScenePort>::Wire(around);
    Port<LobbyScenePort>::Wire(around);
  }

  Ear* ear_ = nullptr;
};

}  // namespace test
