#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "framework/platform/DeviceServices.h"

// The device's services. Requests are made on the main thread, and callbacks run there in a later frame. One request of
// each kind can be pending: a new one takes over the answer. Wrap a node's callback in engine::WhileAlive.
class Utility {
 public:
  using TextCallback = std::function<void(const std::string&)>;

  // Until a host installs one, the back end is a desktop that opens no other program.
  static void UseDevice(std::unique_ptr<DeviceServices> device);

  // ---- The device and the app

  static std::string getMac();
  static std::string getWIFI_Mac();
  static std::string getIMEE();
  static float getAppVersion();
  // The version of the protocol.
  static constexpr float getServerVersion() { return 3.98f; }
  static std::string getChannelName();
  // -1 without a network.
  static std::int8_t getNetworkType();
  static bool HasNetwork() { return getNetworkType() != DeviceServices::kNoNetwork; }
  static std::string getIpAddress();
  static std::string GetOSVersion();
  static std::string GetModel();
  static std::uint8_t GetDeviceType();
  // The URL that the app was opened with.
  static std::string getAndroidOpenUrl();
  // Seconds.
  static int getTimeOffset();
  // In lower case; "cn" when the device does not say.
  static std::string GetLocaleCountryCode();
  static constexpr float GetIosVersion() { return 0; }
  // Called at every change of the network.
  static void CheckNetCallBack(std::function<void()> callback);

  // ---- Files and the system

  // True when the folder exists afterwards.
  static bool CreatDir(const std::string& path);
  // A file, or a folder with all it holds.
  static void DelFileWithPath(const std::string& path);
  // 0 when the file cannot be examined.
  static std::int64_t GetFileModifyTime(const std::string& path);
  static std::tm localtime64_s(std::int64_t time);
  static std::int64_t mktime64_s(std::tm fields);
  static std::string getExternalStorageDirectory();
  static void SetScreenRotation(bool allowed);
  static void OpenURLWithWeb(const std::string& url);
  // Has the device fetch and install a new version of the app.
  static void retrieveNewApk(const std::string& url);
  static void GameExit();
  // No device of ours needs these three.
  static void SetFristLanguage(const std::string& /*code*/) {}
  static void KeepAccelerometer() {}
  static void IapRecharge() {}

  // ---- The social network

  // `automatic` is true for a stored account, false when the player asked.
  static void LoginWithSocial(SocialType type, bool automatic, std::function<void(const SocialLoginResult&)> callback);
  static bool loginSocialTokenIsValied(SocialType type);
  static SocialUserInfo GetCurSocialLoginInfo(SocialType type, const std::string& id);
  static void GetSocialFriendsList(SocialType type, const std::string& id,
                                   std::function<void(const SocialFriendsResult&)> callback);
  static void ShareWithSocial(const SocialShareInfo& request);
  // In design points.
  static void ShowLikeButton(bool show, engine::Vec2 position, engine::Size size);
  static void EvaluationApp();
  static void AppFeedback(std::uint64_t userId);

  // ---- The store and its analytics

  // The callback gets an empty text for success, otherwise an error code. Without one nothing is bought. A paid
  // purchase stays with the store, payload and all, until ConsumePurchase.
  static void Google_Pay(const std::string& orderId, const std::string& product, TextCallback callback,
                         const std::string& payload = "");
  // The store's paid purchases that are not consumed yet. `whenMoreArrive` is called, on the main thread, whenever the
  // store has more, as when it reconnects; a later call replaces it.
  static std::vector<StorePurchase> UnconsumedPurchases(std::function<void()> whenMoreArrive);
  // Once the purchase is credited and saved. False when the store still holds it.
  static bool ConsumePurchase(const std::string& orderId);
  static void facebookLogPurchase(double amount, const std::string& currency);
  static void UAD_loginUser(std::uint64_t userId);
  static void UAD_startPay(const PayEvent& event);
  static void UAD_finishPay(const PayEvent& event);

  // ---- Notifications, pictures, recording and the web view

  static bool registNotification(const std::string& text, int seconds, int id, bool repeats);
  static void removeNotification(int id);
  // The callback gets the picture file's bytes, or none when the player gave up. Without one nothing is asked.
  static DeviceAnswer putUserImage(GetImageType source, TextCallback callback);
  static DeviceAnswer StartRecord();
  static void StopRecord();
  static void ShowRecord();
  static bool isRecord();
  // Without a callback nothing is shown.
  static void displayWebView(const std::string& url, const WebViewFrame& frame, TextCallback callback);
  static void closeWebView();
};
