// The friends list, the profile card and the incoming challenge, for the lobby, the online table's heads and the
// knockout's bracket.
#include "app/Wiring.h"
#include "desk/ports/OnlinePorts.h"
#include "engine/core/Immortal.h"
#include "framework/base/Port.h"
#include "framework/ui/modal/ModalManager.h"
#include "lobby/account/LimitedTips.h"
#include "lobby/ports/KnockoutPorts.h"
#include "lobby/ports/LobbyPorts.h"
#include "social/challenge/ChallengeLayer.h"
#include "social/friends/AttentionLayer.h"
#include "social/ports/SocialPorts.h"
#include "social/profile/UserInfoLayer.h"
#include "social/ranks/RankShareLayer.h"

namespace {

struct LobbySocialAdapter final : LobbySocialPort {
  void ShowAttentionLayer() override { ModalManager::getInstance()->AddModalLayer(AttentionLayer::create()); }
  // No tag is passed here, whereas the weekly prizes are added under their own.
  void ShowUserInfoLayer(std::uint64_t userId, bool own) override {
    ModalManager::getInstance()->AddModalLayer(UserInfoLayer::create(userId, own));
  }
  void ShowWeeklyPrizes(const std::string& reward) override {
    // The reward text is parsed first only to see whether it holds any line, so a text without one
    // opens no window at all.
    if (WeeklyResult::ParseLines(reward).empty()) return;
    ModalManager::getInstance()->AddModalLayer(WeeklyResult::create(reward), WeeklyResult::kTag);
  }
};

struct ProfileCardAdapter final : ProfileCardPort {
  engine::Ref<ModalLayerEx> create(std::uint64_t userId) override {
    auto card = UserInfoLayer::create(userId, false);
    // The card is put in its table form here and handed back without going to the ModalManager,
    // unlike in ShowUserInfoLayer; showing it is left to the caller.
    card->InGame();
    return card;
  }
};

// Copies the two player ids and the watchable flag of each table to the same index of the card's
// own bracket type. The loop is bounded by the tables alone, so Bracket must have at least as many
// places as EightMatchTables.
UserInfoLayer::Bracket BracketOf(const EightMatchTables& tables) {
  UserInfoLayer::Bracket bracket;
  for (std::size_t i = 0; i < tables.size(); ++i) {
    bracket[i] = {.players = {tables[i].uUserId[0], tables[i].uUserId[1]}, .running = tables[i].bWatchable};
  }
  return bracket;
}

struct KnockoutProfileAdapter final : KnockoutProfilePort {
  // Opens a new card with the bracket already in it: the button state is set before the layer is
  // added, so the card never shows without it.
  void setEGame(std::uint64_t userId, const EightMatchTables& tables, bool waiting) override {
    auto card = UserInfoLayer::create(userId, false);
    card->setEGame("");
    card->SetEgameButtonState(BracketOf(tables), waiting);
    ModalManager::getInstance()->AddModalLayer(card);
  }
  // Refreshes a card that is already open. When none is found the tables are dropped, which loses
  // nothing, because setEGame is given the tables afresh for the next card.
  void SetEgameButtonState(const EightMatchTables& tables, bool waiting) override {
    if (auto* card = ModalManager::getInstance()->Find<UserInfoLayer>(UserInfoLayer::kTag))
      card->SetEgameButtonState(BracketOf(tables), waiting);
  }
};

struct ChallengeAdapter final : ChallengePort {
  engine::Ref<ModalLayerEx> create() override { return ChallengeLayer::create(); }
};

struct VisitorAdapter final : VisitorPort {
  bool I_VisitorCantSupply() override { return LimitedTips::I_VisitorCantSupply(); }
};

}  // namespace

// The ports receive plain addresses, so the adapters must outlive every call made through them.
// They hold no state, and one instance of each serves all callers.
void WireSocial(LaunchSteps& /*steps*/) {
  Port<LobbySocialPort>::Wire(&engine::Immortal<LobbySocialAdapter>());
  Port<ProfileCardPort>::Wire(&engine::Immortal<ProfileCardAdapter>());
  Port<VisitorPort>::Wire(&engine::Immortal<VisitorAdapter>());
  Port<ChallengePort>::Wire(&engine::Immortal<ChallengeAdapter>());
  Port<KnockoutProfilePort>::Wire(&engine::Immortal<KnockoutProfileAdapter>());
}
