// The friends list and the profile card, for the lobby and the online table's heads.
#include "app/Wiring.h"
#include "desk/ports/OnlinePorts.h"
#include "engine/core/Immortal.h"
#include "framework/base/Port.h"
#include "framework/ui/modal/ModalManager.h"
#include "lobby/account/LimitedTips.h"
#include "lobby/ports/LobbyPorts.h"
#include "social/friends/AttentionLayer.h"
#include "social/ports/SocialPorts.h"
#include "social/profile/UserInfoLayer.h"

namespace {

struct LobbySocialAdapter final : LobbySocialPort {
  void ShowAttentionLayer() override { ModalManager::getInstance()->AddModalLayer(AttentionLayer::create()); }
  void ShowUserInfoLayer(std::uint64_t userId, bool own) override {
    ModalManager::getInstance()->AddModalLayer(UserInfoLayer::create(userId, own));
  }
};

struct ProfileCardAdapter final : ProfileCardPort {
  engine::Ref<ModalLayerEx> create(std::uint64_t userId) override {
    auto card = UserInfoLayer::create(userId, false);
    card->InGame();
    return card;
  }
};

struct VisitorAdapter final : VisitorPort {
  bool I_VisitorCantSupply() override { return LimitedTips::I_VisitorCantSupply(); }
};

}  // namespace

void WireSocial(LaunchSteps& /*steps*/) {
  Port<LobbySocialPort>::Wire(&engine::Immortal<LobbySocialAdapter>());
  Port<ProfileCardPort>::Wire(&engine::Immortal<ProfileCardAdapter>());
  Port<VisitorPort>::Wire(&engine::Immortal<VisitorAdapter>());
}
