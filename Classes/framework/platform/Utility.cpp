/*
 * Passes the game's requests to one installed DeviceServices object and adapts what goes in and
 * comes out: defaults, narrower number types, text limits and screen fractions. A request with a
 * later answer first puts its callback in the matching slot of DeviceReplies and only then asks
 * the device, so an answer that comes quickly finds its receiver. File times and calendar
 * conversions bypass the device and use the C library.
 */
#include "framework/platform/Utility.h"

#include <sys/stat.h>

#include "engine/scene/Director.h"
#include "framework/platform/DesktopDevice.h"
#include "framework/platform/DeviceReplies.h"
#include "framework/tool/TextTool.h"

namespace {

using Fact = DeviceServices::Fact;

// Never destroyed, like the services that call it.
std::unique_ptr<DeviceServices>& Installed() {
  // Built on first use. The function hands out the owning pointer itself, not the device, so that
  // UseDevice can replace what it holds.
  static auto* const device = new std::unique_ptr<DeviceServices>(std::make_unique<DesktopDevice>());
  return *device;
}

// Looked up anew for every call. A reference kept across UseDevice would point to a destroyed back
// end.
DeviceServices& Device() { return *Installed(); }

// Stores the callback, and says whether there is one.
bool Expect(DeviceReplies::TextSlot& slot, const Utility::TextCallback& callback) {
  // An empty callback goes into the slot too. The result tells the caller whether to go on and ask
  // the device.
  slot.Store(callback);
  return callback != nullptr;
}

}  // namespace

// The assignment destroys the previous back end. The new one must not be null, because Device()
// dereferences it without a check.
void Utility::UseDevice(std::unique_ptr<DeviceServices> device) { Installed() = std::move(device); }

std::string Utility::getMac() { return Device().Tell(Fact::Mac); }
std::string Utility::getWIFI_Mac() { return Device().Tell(Fact::WifiMac); }
std::string Utility::getIMEE() { return Device().Tell(Fact::Imei); }
float Utility::getAppVersion() { return Device().AppVersion(); }
std::string Utility::getChannelName() { return Device().Tell(Fact::Channel); }
// HasNetwork compares this narrowed value with kNoNetwork, so the type has to stay signed: -1
// would turn into 255 in an unsigned byte.
std::int8_t Utility::getNetworkType() { return static_cast<std::int8_t>(Device().NetworkType()); }
std::string Utility::getIpAddress() { return Device().Tell(Fact::IpAddress); }
std::string Utility::GetOSVersion() { return Device().Tell(Fact::OsVersion); }
std::string Utility::GetModel() { return Device().Tell(Fact::Model); }
std::uint8_t Utility::GetDeviceType() { return static_cast<std::uint8_t>(Device().DeviceClass()); }
std::string Utility::getAndroidOpenUrl() { return Device().Tell(Fact::LaunchUrl); }
int Utility::getTimeOffset() { return Device().TimeOffset(); }

std::string Utility::GetLocaleCountryCode() {
  const std::string code = Device().Tell(Fact::Country);
  return code.empty() ? "cn" : TextTool::ToLower(code);
}

void Utility::CheckNetCallBack(std::function<void()> callback) {
  // Only fills the slot. Unlike a login, no request goes to the device here.
  DeviceReplies::Get().networkChange.Store(std::move(callback));
}

bool Utility::CreatDir(const std::string& path) { return Device().CreateFolder(path); }
void Utility::DelFileWithPath(const std::string& path) { Device().Delete(path); }

std::int64_t Utility::GetFileModifyTime(const std::string& path) {
  struct stat status {};
  // In seconds since 1970. A file stamped with exactly that moment also gives 0, so 0 alone does
  // not prove a failure.
  return stat(path.c_str(), &status) == 0 ? status.st_mtime : 0;
}

std::tm Utility::localtime64_s(std::int64_t time) {
  const auto seconds = static_cast<std::time_t>(time);
  std::tm fields{};
  // localtime_r fills the caller's own buffer, where localtime would share a static one. It gives
  // null when the year does not fit; the result is then all zeros, with day 0 of the month, which
  // is no real date.
  return localtime_r(&seconds, &fields) ? fields : std::tm{};
}

// Taken by value because mktime rewrites its argument: January 32 becomes February 1. The caller's
// copy keeps its fields. Reads them as local time, the reverse of localtime64_s, and gives -1 when
// the time cannot be represented.
std::int64_t Utility::mktime64_s(std::tm fields) { return std::mktime(&fields); }
std::string Utility::getExternalStorageDirectory() { return Device().Tell(Fact::ExternalStorage); }
void Utility::SetScreenRotation(bool allowed) { Device().AllowRotation(allowed); }
void Utility::OpenURLWithWeb(const std::string& url) { Device().OpenUrl(url); }
void Utility::retrieveNewApk(const std::string& url) { Device().FetchUpdate(url, getChannelName()); }
void Utility::GameExit() { Device().Exit(); }

void Utility::LoginWithSocial(SocialType type, bool automatic, std::function<void(const SocialLoginResult&)> callback) {
  DeviceReplies::Get().socialLogin.Store(std::move(callback));
  Device().LogIn(type, automatic);
}

bool Utility::loginSocialTokenIsValied(SocialType type) { return Device().IsLoginValid(type); }

SocialUserInfo Utility::GetCurSocialLoginInfo(SocialType type, const std::string& id) {
  SocialUserInfo user = Device().SocialUser(type, id);
  // Whatever the device reports, callers see either Facebook or None.
  if (user.socialType != SocialType::Facebook) user.socialType = SocialType::None;
  // The loop goes over pointers so that the cuts land in `user` itself and not in copies.
  for (std::string* text : {&user.userId, &user.userName, &user.userEmail}) {
    *text = TextTool::CutUtf8(*text, SocialUserInfo::kMaxTextBytes);
  }
  return user;
}

void Utility::GetSocialFriendsList(SocialType type, const std::string& id,
                                   std::function<void(const SocialFriendsResult&)> callback) {
  DeviceReplies::Get().friends.Store(std::move(callback));
  Device().AskForFriends(type, id);
}

void Utility::ShareWithSocial(const SocialShareInfo& request) { Device().Share(request); }

void Utility::ShowLikeButton(bool show, engine::Vec2 position, engine::Size size) {
  const auto [width, height] = engine::DesignSize();
  // The device gets fractions of the screen, with y turned over: a y of 0 becomes 1, and the full
  // height becomes 0. With a design size of 1000 by 500, position (250, 100) and size (100, 50)
  // become 0.25, 0.8, 0.1 and 0.1.
  Device().ShowLikeButton(
      show, {position.x / width, (height - position.y) / height, size.width / width, size.height / height});
}

void Utility::EvaluationApp() { Device().OpenRating(); }
void Utility::AppFeedback(std::uint64_t userId) { Device().OpenFeedback(userId); }

void Utility::Google_Pay(const std::string& orderId, const std::string& product, TextCallback callback,
                         const std::string& payload) {
  if (Expect(DeviceReplies::Get().purchase, callback)) Device().Purchase(orderId, product, payload);
}

std::vector<StorePurchase> Utility::UnconsumedPurchases(std::function<void()> whenMoreArrive) {
  // Stored before the list is read, so that a purchase arriving just after the reading already has
  // a callback to announce it.
  DeviceReplies::Get().purchasesArrived.Store(std::move(whenMoreArrive));
  return Device().UnconsumedPurchases();
}

bool Utility::ConsumePurchase(const std::string& orderId) { return Device().ConsumePurchase(orderId); }

void Utility::facebookLogPurchase(double amount, const std::string& currency) {
  Device().TrackPurchase(amount, currency);
}
void Utility::UAD_loginUser(std::uint64_t userId) { Device().TrackLogin(userId); }
void Utility::UAD_startPay(const PayEvent& event) { Device().TrackPay(DeviceServices::PayStep::Start, event); }
void Utility::UAD_finishPay(const PayEvent& event) { Device().TrackPay(DeviceServices::PayStep::Finish, event); }

bool Utility::registNotification(const std::string& text, int seconds, int id, bool repeats) {
  return Device().AddNotification(text, seconds, id, repeats);
}

void Utility::removeNotification(int id) { Device().RemoveNotification(id); }

DeviceAnswer Utility::putUserImage(GetImageType source, TextCallback callback) {
  // Failed can therefore also mean that the callback was empty and the device was never asked.
  return Expect(DeviceReplies::Get().image, callback) ? Device().ChoosePicture(source) : DeviceAnswer::Failed;
}

DeviceAnswer Utility::StartRecord() { return Device().StartRecording(); }
void Utility::StopRecord() { Device().StopRecording(); }
void Utility::ShowRecord() { Device().ShowRecordings(); }
bool Utility::isRecord() { return Device().IsRecording(); }

void Utility::displayWebView(const std::string& url, const WebViewFrame& frame, TextCallback callback) {
  if (Expect(DeviceReplies::Get().webView, callback)) Device().OpenWebView(url, frame);
}

// Leaves the slot filled by displayWebView as it is; only the device is told.
void Utility::closeWebView() { Device().CloseWebView(); }
