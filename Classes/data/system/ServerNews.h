#pragma once

#include <optional>
#include <vector>

#include "framework/base/ItemInfo.h"
#include "net/messages/CatalogueMessages.h"
#include "net/messages/PlayerMessages.h"
#include "net/messages/SessionMessages.h"

// What the login server has told and the screens may ask for later. A part of SystemData.
class ServerNews {
 public:
  static constexpr std::int64_t kNoSubsidy = -1;

  struct Events {
    std::vector<MPMSG::ActionInfo> list;
    bool running = false;
    std::int64_t time = 0;  // The timed event's start, value or end: before, while and after it runs.
  };
  struct ServerSetting {
    std::uint8_t kind = 0;  // A GameMoneyType.
    std::int64_t value = 0;
  };

  // The version record for the app's language; null when the server sent none.
  const MPMSG::MobileGameInfo* GetLoclanguageUpInfo() const;
  // When the free coins can be had, in seconds; kNoSubsidy for a player who is not due any.
  std::int64_t GetNextSubsidyTime() const { return nextSubsidyTime_; }
  // Hands out the waiting supply, once; `coins` becomes the balance that counts as low. Empty when none waits.
  std::vector<MPMSG::ItemInfo> LmGetLowReward(int& coins);
  const Events& GetEvents() const { return events_; }
  const std::array<std::int16_t, 4>& GetServerValues() const { return values_; }
  const std::vector<ServerSetting>& GetServerSettings() const { return settings_; }

  void SetVersions(std::vector<MPMSG::MobileGameInfo> versions) { versions_ = std::move(versions); }
  // Takes "time,coins,limit". Gives those coins when a player with `balance` is due them, else 0.
  int SetSubsidy(std::string_view text, std::int64_t balance);
  void SetSupply(const MPMSG::MsgMUM& supply) { supply_ = supply.text.Str(); }
  void SetEvents(std::vector<MPMSG::ActionInfo> events);
  void SetServerSettings(const MPMSG::MsgMCI& message);

 private:
  std::vector<MPMSG::MobileGameInfo> versions_;
  std::int64_t nextSubsidyTime_ = kNoSubsidy;
  std::optional<std::string> supply_;
  Events events_;
  std::array<std::int16_t, 4> values_{};
  std::vector<ServerSetting> settings_;
};
