#pragma once

// The screens that the game data opens or asks.

#include <string_view>

#include "engine/core/Ref.h"
#include "net/login/AccountInfo.h"

namespace engine {
class Scene;
}
class ModalLayerEx;
class TableConnection;
struct ServerInfoEx;
struct UserDocBaseInfo;

// The names of these screens' layers among the running scene's children.
inline constexpr std::string_view kLoginLayerName = "JxLoginLayer";
inline constexpr std::string_view kOnlineDeskName = "NetGameDesk";
inline constexpr std::string_view kChampionDeskName = "CpGameDesk";

class LoginScenePort {
 public:
  virtual engine::Ref<engine::Scene> createScene(bool automatic, AccountType type) = 0;

 protected:
  ~LoginScenePort() = default;
};

class LobbyScenePort {
 public:
  virtual engine::Ref<engine::Scene> scene(bool online, bool guide) = 0;
  // Whether LobbyLayer::getCurLayer gives one.
  virtual bool HasLobby() = 0;

 protected:
  ~LobbyScenePort() = default;
};

// A base of the online desk, which is found by its name.
class WatchedDesk {
 public:
  // Null when it has none.
  virtual TableConnection* GetTableConnection() = 0;
  virtual void ReconnectGameSocket() = 0;

 protected:
  ~WatchedDesk() = default;
};

// A base of the pop-up that shows an incoming challenge.
class ChallengeWindow {
 public:
  static constexpr std::string_view kTag = "Modal_Tag_Challenge";

  virtual void setInfo(const UserDocBaseInfo& challenger, const ServerInfoEx& room) = 0;

 protected:
  ~ChallengeWindow() = default;
};

class ChallengePort {
 public:
  // A new pop-up that is also a ChallengeWindow, or null.
  virtual engine::Ref<ModalLayerEx> create() = 0;

 protected:
  ~ChallengePort() = default;
};
