// The services of a phone that a desktop only imitates.
#include <random>

#include "engine/core/Log.h"
#include "engine/io/FileIo.h"
#include "engine/services/Settings.h"
#include "framework/base/Deployment.h"
#include "framework/base/Url.h"
#include "framework/config/GameConfig.h"
#include "framework/platform/DesktopDevice.h"
#include "framework/platform/DeviceReplies.h"

using engine::LogInfo;

namespace {

// The store's result codes.
constexpr char kStoreUnreachable[] = "3001";
constexpr char kPurchaseCancelled[] = "6001";

enum class Outcome { Success, Cancel, Refuse, Fail };

Outcome OutcomeOf(std::string_view setting) {
  const std::string chosen = Deployment::Text(setting, "success");
  if (chosen == "success") return Outcome::Success;
  if (chosen == "cancel") return Outcome::Cancel;
  return chosen == "refuse" ? Outcome::Refuse : Outcome::Fail;
}

bool Succeeds(std::string_view setting) { return OutcomeOf(setting) == Outcome::Success; }

// Unless the deployment names one, every writable folder has a social user of its own. The login that follows makes an
// account for it on the server, so it is on the disk before anyone is told of it.
std::string SocialId() {
  constexpr char kKey[] = "DesktopSocialId";
  if (std::string chosen = Deployment::Text("device.social.id"); !chosen.empty()) return chosen;
  engine::Settings& settings = engine::Settings::Get();
  if (!settings.Has(kKey)) {
    std::random_device random;
    settings.SaveNow(kKey, fmt::format("1{:010}{:010}", random(), random()));
  }
  return settings.GetString(kKey);
}

std::string FriendIds() { return Deployment::Text("device.social.friends"); }

bool IsFriend(const std::string& id) {
  return !id.empty() && ("," + FriendIds() + ",").find("," + id + ",") != id.npos;
}

}  // namespace

void DesktopDevice::AllowRotation(bool allowed) { LogInfo("screen rotation {}", allowed ? "allowed" : "locked"); }

void DesktopDevice::LogIn(SocialType type, bool /*automatic*/) {
  const SocialUserInfo user = SocialUser(type, "");
  DeviceReplies::Get().socialLogin.Answer({type, user.userId, user.userName, user.gender, ""});
}

bool DesktopDevice::IsLoginValid(SocialType /*type*/) { return Succeeds("device.social"); }

SocialUserInfo DesktopDevice::SocialUser(SocialType type, const std::string& id) {
  if (!IsLoginValid(type)) return {};
  if (IsFriend(id)) return {.socialType = type, .userId = id, .userName = "Friend " + id};
  return {.socialType = type,
          .userId = SocialId(),
          .userName = Deployment::Text("device.social.name", "Alex"),
          .isLilhouette = true,
          .isLogin = true};
}

void DesktopDevice::AskForFriends(SocialType type, const std::string& id) {
  DeviceReplies::Get().friends.Answer({type, id, IsLoginValid(type) ? FriendIds() : ""});
}

void DesktopDevice::Share(const SocialShareInfo& request) {
  LogInfo("share {}: {} | {} | {} | {}", Succeeds("device.share") ? "done" : "given up", request.title, request.text,
          request.link, request.picturePath);
}

void DesktopDevice::ShowLikeButton(bool show, const engine::Rect& /*box*/) {
  LogInfo("like button {}", show ? "shown" : "hidden");
}

void DesktopDevice::Purchase(const std::string& orderId, const std::string& product, const std::string& payload) {
  const Outcome outcome = OutcomeOf("device.billing");
  if (outcome == Outcome::Cancel) return DeviceReplies::Get().purchase.Answer(kPurchaseCancelled);
  if (outcome != Outcome::Success) return DeviceReplies::Get().purchase.Answer(kStoreUnreachable);
  billing_.Pay({orderId, product, payload});
}

std::vector<StorePurchase> DesktopDevice::UnconsumedPurchases() { return billing_.UnconsumedPurchases(); }

bool DesktopDevice::ConsumePurchase(const std::string& orderId) { return billing_.ConsumePurchase(orderId); }

void DesktopDevice::TrackPurchase(double amount, const std::string& currency) {
  LogInfo("analytics: purchase of {} {}", amount, currency);
}

void DesktopDevice::TrackLogin(std::uint64_t userId) { LogInfo("analytics: user {} logged in", userId); }

void DesktopDevice::TrackPay(PayStep step, const PayEvent& event) {
  LogInfo("analytics: payment for {} {}", event.billingPoint, step == PayStep::Start ? "started" : "finished");
}

bool DesktopDevice::AddNotification(const std::string& text, int seconds, int id, bool /*repeats*/) {
  const bool accepted = Succeeds("device.notifications");
  LogInfo("notification {} in {} s {}: {}", id, seconds, accepted ? "accepted" : "refused", text);
  return accepted;
}

void DesktopDevice::RemoveNotification(int id) { LogInfo("notification {} withdrawn", id); }

DeviceAnswer DesktopDevice::ChoosePicture(GetImageType /*source*/) {
  const Outcome outcome = OutcomeOf("device.picture");
  if (outcome == Outcome::Refuse) return DeviceAnswer::Refused;
  const auto picture = outcome == Outcome::Cancel ? "" : engine::ReadWholeFile(Deployment::Text("device.picture.file"));
  // A picture without a byte is not one that could be got, and handed on it would pass for a cancel.
  if (outcome == Outcome::Fail || !picture || (outcome != Outcome::Cancel && picture->empty()))
    return DeviceAnswer::Failed;
  DeviceReplies::Get().image.Answer(*picture);
  return DeviceAnswer::Started;
}

DeviceAnswer DesktopDevice::StartRecording() {
  const Outcome outcome = OutcomeOf("device.record");
  recording_ = outcome == Outcome::Success;
  if (!recording_) return outcome == Outcome::Refuse ? DeviceAnswer::Refused : DeviceAnswer::Failed;
  LogInfo("recording started; a desktop keeps no film");
  return DeviceAnswer::Started;
}

void DesktopDevice::StopRecording() { recording_ = false; }

void DesktopDevice::ShowRecordings() { LogInfo("there are no recordings to show"); }
