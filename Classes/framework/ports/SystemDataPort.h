#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/platform/Social.h"

enum class AppStatus { Foreground = 0, Background = 1 };

// What the framework needs of the game data and the login connection.
class SystemDataPort {
 public:
  // What names a catalogue's prop and picks its picture.
  struct PropLook {
    bool isCue = false;
    // Of another cue whose picture it shares; 0 for its own.
    int imageNumber = 0;
    int grade = 0;
    // Both in GBK.
    std::string chineseName;
    std::string otherName;
  };

  struct FamousPortrait {
    int frameLevel = 0;
    int iconNumber = 0;
  };

  virtual void ChangeAppStatus(AppStatus status) = 0;
  virtual void DelActiveLoginSocket() = 0;
  virtual void WebGetPayInfo() = 0;
  virtual void WebDownUserHead(std::uint64_t userId, SocialType type, const std::string& socialId) = 0;

  virtual std::optional<PropLook> GetPropLook(int propId) = 0;
  virtual std::optional<FamousPortrait> GetFamousPortrait(int headId) = 0;
  virtual std::size_t CountOwnedPortraits() = 0;

 protected:
  ~SystemDataPort() = default;
};
