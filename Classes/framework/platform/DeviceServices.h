#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "framework/platform/Social.h"

// Whether the device took a request up.
enum class DeviceAnswer { Started = 0, Failed = 1, Refused = 2 };
enum class GetImageType { Camera = 0, Album = 1 };

// A real-money order, for the pay tracking.
struct PayEvent {
  std::uint64_t userId = 0;
  std::int64_t orderTime = 0;
  std::string billingPoint;
  std::int64_t count = 0;
};

// A purchase that the store has been paid for and keeps until the game consumes it. The payload is the game's own text,
// given with the purchase and handed back with it.
struct StorePurchase {
  std::string orderId;
  std::string product;
  std::string payload;

  bool operator==(const StorePurchase&) const = default;
};

// The four sides of a web view, and a fifth number that the device is given as it is.
struct WebViewFrame {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int style = 0;
};

// A back end of Utility, which documents the operations. Late answers go to DeviceReplies.
class DeviceServices {
 public:
  enum class Fact { Mac, WifiMac, Imei, Channel, IpAddress, OsVersion, Model, LaunchUrl, Country, ExternalStorage };
  enum class PayStep { Start, Finish };

  static constexpr int kNoNetwork = -1;

  virtual ~DeviceServices() = default;

  // Empty when it is not known.
  virtual std::string Tell(Fact fact) = 0;
  virtual float AppVersion() = 0;
  virtual int NetworkType() = 0;
  virtual int DeviceClass() = 0;
  virtual int TimeOffset() = 0;

  virtual bool CreateFolder(const std::string& path) = 0;
  virtual void Delete(const std::string& path) = 0;
  virtual void AllowRotation(bool allowed) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void FetchUpdate(const std::string& url, const std::string& channel) = 0;
  virtual void Exit() = 0;

  virtual void LogIn(SocialType type, bool automatic) = 0;
  virtual bool IsLoginValid(SocialType type) = 0;
  virtual SocialUserInfo SocialUser(SocialType type, const std::string& id) = 0;
  virtual void AskForFriends(SocialType type, const std::string& id) = 0;
  virtual void Share(const SocialShareInfo& request) = 0;
  // The box is in fractions of the screen, from its top left.
  virtual void ShowLikeButton(bool show, const engine::Rect& box) = 0;
  virtual void OpenRating() = 0;
  virtual void OpenFeedback(std::uint64_t userId) = 0;

  virtual void Purchase(const std::string& orderId, const std::string& product, const std::string& payload) = 0;
  // The paid purchases that are not consumed yet, oldest first. DeviceReplies::purchasesArrived tells of more, as when
  // the store reconnects. A store that hands every purchase over only once keeps none.
  virtual std::vector<StorePurchase> UnconsumedPurchases() { return {}; }
  // The game has credited the purchase and saved that: the store forgets it. False when it could not.
  virtual bool ConsumePurchase(const std::string& /*orderId*/) { return true; }
  virtual void TrackPurchase(double amount, const std::string& currency) = 0;
  virtual void TrackLogin(std::uint64_t userId) = 0;
  virtual void TrackPay(PayStep step, const PayEvent& event) = 0;

  virtual bool AddNotification(const std::string& text, int seconds, int id, bool repeats) = 0;
  virtual void RemoveNotification(int id) = 0;
  virtual DeviceAnswer ChoosePicture(GetImageType source) = 0;
  virtual DeviceAnswer StartRecording() = 0;
  virtual void StopRecording() = 0;
  virtual void ShowRecordings() = 0;
  virtual bool IsRecording() = 0;
  virtual void OpenWebView(const std::string& url, const WebViewFrame& frame) = 0;
  virtual void CloseWebView() = 0;
};
