#pragma once

#include <cstdint>
#include <string>

enum class SocialType : std::int32_t { None = 0, Facebook = 3 };

// A user of the social network. Texts are UTF-8.
struct SocialUserInfo {
  static constexpr std::size_t kMaxTextBytes = 127;

  SocialType socialType = SocialType::None;
  std::string userId;
  std::string userName;
  std::string userEmail;
  std::uint8_t gender = 0;
  // The picture is the network's default silhouette.
  bool isLilhouette = false;
  bool isLogin = false;

  // The game account it belongs to; the device leaves these two empty.
  std::uint64_t gameUserId = 0;
  std::string gameName;
};

struct SocialShareInfo {
  SocialType kind = SocialType::Facebook;
  std::string title;
  std::string text;
  std::string link;
  std::string picturePath;
  std::string spare;
};

// A login that failed has an empty id, and perhaps an error text.
struct SocialLoginResult {
  SocialType type = SocialType::None;
  std::string openId;
  std::string userName;
  int gender = 0;
  std::string error;
};

struct SocialFriendsResult {
  SocialType type = SocialType::None;
  // Whose friends they are.
  std::string socialUserId;
  // Social ids, separated by commas.
  std::string friends;
};
