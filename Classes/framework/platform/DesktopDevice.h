#pragma once

#include "framework/platform/DesktopBilling.h"
#include "framework/platform/DeviceServices.h"

struct DesktopOptions {
  std::string launchUrl;
  bool mayOpenBrowser = false;
};

// A Linux desktop. Folders, the browser and exit are real, and what a phone would report comes from the deployment
// settings. The rest are local stand-ins that log what they were asked, with outcomes that the settings pick
// (docs/settings.md). They take no money.
class DesktopDevice : public DeviceServices {
 public:
  explicit DesktopDevice(DesktopOptions options = {}) : options_(std::move(options)) {}

  std::string Tell(Fact fact) override;
  float AppVersion() override;
  int NetworkType() override;
  int DeviceClass() override;
  // Local time is right as it is.
  int TimeOffset() override { return 0; }

  bool CreateFolder(const std::string& path) override;
  void Delete(const std::string& path) override;
  void AllowRotation(bool allowed) override;
  void OpenUrl(const std::string& url) override;
  void FetchUpdate(const std::string& url, const std::string& /*channel*/) override { OpenUrl(url); }
  void Exit() override;

  void LogIn(SocialType type, bool automatic) override;
  bool IsLoginValid(SocialType type) override;
  SocialUserInfo SocialUser(SocialType type, const std::string& id) override;
  void AskForFriends(SocialType type, const std::string& id) override;
  void Share(const SocialShareInfo& request) override;
  void ShowLikeButton(bool show, const engine::Rect& box) override;
  void OpenRating() override;
  void OpenFeedback(std::uint64_t userId) override;

  void Purchase(const std::string& orderId, const std::string& product, const std::string& payload) override;
  std::vector<StorePurchase> UnconsumedPurchases() override;
  bool ConsumePurchase(const std::string& orderId) override;
  void TrackPurchase(double amount, const std::string& currency) override;
  void TrackLogin(std::uint64_t userId) override;
  void TrackPay(PayStep step, const PayEvent& event) override;

  bool AddNotification(const std::string& text, int seconds, int id, bool repeats) override;
  void RemoveNotification(int id) override;
  DeviceAnswer ChoosePicture(GetImageType source) override;
  DeviceAnswer StartRecording() override;
  void StopRecording() override;
  void ShowRecordings() override;
  bool IsRecording() override { return recording_; }
  void OpenWebView(const std::string& url, const WebViewFrame& /*frame*/) override { OpenUrl(url); }
  void CloseWebView() override;

 private:
  DesktopOptions options_;
  DesktopBilling billing_;
  bool recording_ = false;
};
