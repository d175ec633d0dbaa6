/*
 * Gives framework tests a fixture whose game data is a plain struct. ServicesTest sets the
 * device's network and language, then points two ports at its data_ member, and its destructor
 * takes them off again. Code that asks through those ports gets what the test has put into the
 * fields, and several of its requests are noted as text in `calls`, in the order they came.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/services/Audio.h"
#include "engine/services/SilentAudioDevice.h"
#include "framework/base/Deployment.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/ports/SystemDataPort.h"
#include "framework/ports/UserDocPort.h"
#include "tests/support/engine/EngineTest.h"

namespace test {

// Stands where the game data and the player's document will: tests fill it in, and read what was asked of it.
struct ScriptedGameData final : SystemDataPort, UserDocPort {
  Player player;
  std::map<int, PropLook> props;
  std::map<int, FamousPortrait> portraits;
  std::map<std::uint64_t, SocialUserInfo> socialUsers;
  std::vector<UserHead> users;
  // Holds status changes, log outs, price requests and head downloads. Added coins leave no entry
  // here; they show in player.coins.
  std::vector<std::string> calls;

  void ChangeAppStatus(AppStatus status) override {
    calls.push_back(fmt::format("status {}", static_cast<int>(status)));
  }
  void DelActiveLoginSocket() override { calls.push_back("log out"); }
  void WebGetPayInfo() override { calls.push_back("prices"); }
  void WebDownUserHead(std::uint64_t userId, SocialType, const std::string& socialId) override {
    // The two ids are joined without a gap, so user 7 with social id \"ab\" gives \"head 7ab\".
    // The social type is not noted.
    calls.push_back(fmt::format("head {}{}", userId, socialId));
  }
  std::optional<PropLook> GetPropLook(int id) override { return Entry(props, id); }
  std::optional<FamousPortrait> GetFamousPortrait(int id) override { return Entry(portraits, id); }
  std::size_t CountOwnedPortraits() override { return portraits.size(); }

  Player GetPlayer() override { return player; }
  std::string getstrDeviceIdentify() override { return "N-A&B"; }
  int GetEquippedCue() override { return 42; }
  void LocAddUserCoin(std::int64_t coins) override { player.coins += coins; }
  bool KnowsUser(std::uint64_t id) override {
    // The heads hold signed ids, so the unsigned one is converted before it is compared.
    return std::ranges::count(users, static_cast<std::int64_t>(id), &UserHead::userId) > 0;
  }
  std::vector<UserHead> GetKnownHeads() override { return users; }
  const SocialUserInfo* GetUserSocialInfo(std::uint64_t id) override {
    // The check comes first because [] would add an empty entry for an unknown id. The pointer
    // leads into the map itself and stays good until that entry is erased, whatever else is added.
    return socialUsers.contains(id) ? &socialUsers[id] : nullptr;
  }

  // Returns a copy of the entry, or nothing for an id that the test has not filled in.
  template <class T>
  static std::optional<T> Entry(const std::map<int, T>& table, int id) {
    return table.contains(id) ? std::optional(table.at(id)) : std::nullopt;
  }
};

// The framework on an English device without a network, with scripted game data behind its ports.
class ServicesTest : public EngineTest {
 protected:
  explicit ServicesTest(engine::Size frameSize = {1136, 640}) : EngineTest(frameSize) {
    Deployment::Set("device.network", "-1");
    Deployment::Set("device.language", "en");
    Wire(&data_);
  }
  // Runs before data_ is destroyed, so the ports are not left pointing at a dead object.
  ~ServicesTest() override { Wire(nullptr); }

  static GameConfig& Config() { return *GameConfig::getInstance(); }
  static engine::SilentAudioDevice& Speaker() { return *engine::Audio::Get().SilentDevice(); }

  ScriptedGameData data_;

 private:
  static void Wire(ScriptedGameData* data) {
    Port<SystemDataPort>::Wire(data);
    Port<UserDocPort>::Wire(data);
  }
};

}  // namespace test
