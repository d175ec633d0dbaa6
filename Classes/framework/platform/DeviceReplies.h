#pragma once

#include <functional>
#include <string>

#include "engine/core/Immortal.h"
#include "engine/scene/Scheduler.h"
#include "framework/platform/Social.h"

// Holds the callback of the latest request of one kind.
template <class... Result>
class ReplySlot {
 public:
  using Callback = std::function<void(const Result&...)>;
  enum class Keep : bool { UntilAnswered, UntilReplaced };

  explicit ReplySlot(Keep keep) : keep_(keep) {}

  // Main thread only.
  void Store(Callback callback) { callback_ = std::move(callback); }

  // Any thread may call it. The callback runs on the main thread, in the next frame.
  void Answer(Result... result) {
    engine::PostToMainThread([this, result...] {
      // A copy, since the callback may well make the next request.
      const Callback callback = callback_;
      if (keep_ == Keep::UntilAnswered) callback_ = nullptr;
      if (callback) callback(result...);
    });
  }

 private:
  Keep keep_;
  Callback callback_;
};

// Where the device's late answers meet the game's callbacks.
struct DeviceReplies {
  using TextSlot = ReplySlot<std::string>;
  using LoginSlot = ReplySlot<SocialLoginResult>;
  using FriendsSlot = ReplySlot<SocialFriendsResult>;
  using SignalSlot = ReplySlot<>;

  // Never destroyed, so the device's threads may answer while the process ends.
  static DeviceReplies& Get() { return engine::Immortal<DeviceReplies>(); }

  TextSlot image{TextSlot::Keep::UntilReplaced};
  LoginSlot socialLogin{LoginSlot::Keep::UntilAnswered};
  FriendsSlot friends{FriendsSlot::Keep::UntilAnswered};
  TextSlot purchase{TextSlot::Keep::UntilReplaced};
  SignalSlot purchasesArrived{SignalSlot::Keep::UntilReplaced};
  SignalSlot networkChange{SignalSlot::Keep::UntilReplaced};
  TextSlot webView{TextSlot::Keep::UntilReplaced};
};
