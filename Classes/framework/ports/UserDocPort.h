#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/platform/Social.h"

// What the framework needs of the player's document.
class UserDocPort {
 public:
  struct Player {
    std::uint64_t userId = 0;
    // The login token.
    std::uint64_t temporaryPassword = 0;
    std::int64_t experience = 0;
    std::uint64_t coins = 0;
    bool hasUploadedHead = false;
  };

  // The arguments of JxTool::GetHeadWithId.
  struct UserHead {
    std::int64_t userId = -1;
    std::int8_t sex = 0;
    std::int8_t headKind = 0;
    std::int8_t headId = 0;
  };

  virtual Player GetPlayer() = 0;
  virtual std::string getstrDeviceIdentify() = 0;
  virtual int GetEquippedCue() = 0;
  virtual void LocAddUserCoin(std::int64_t coins) = 0;

  // The users in the document's cache. Asking adds nobody.
  virtual bool KnowsUser(std::uint64_t userId) = 0;
  virtual std::vector<UserHead> GetKnownHeads() = 0;
  // Null when there is none.
  virtual const SocialUserInfo* GetUserSocialInfo(std::uint64_t userId) = 0;

 protected:
  ~UserDocPort() = default;
};
