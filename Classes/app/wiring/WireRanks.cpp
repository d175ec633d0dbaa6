// The lobby bar's rankings and gifts.
#include "app/Wiring.h"
#include "engine/core/Immortal.h"
#include "framework/base/Port.h"
#include "framework/ui/modal/ModalManager.h"
#include "lobby/ports/RankingPorts.h"
#include "social/gifts/GiftLayer.h"
#include "social/ranks/RankListLayer.h"

namespace {

struct RankingAdapter final : LobbyRankingPort {
  void ShowRankListLayer() override { ModalManager::getInstance()->AddModalLayer(engine::Create<RankListLayer>()); }
  void ShowGiftLayer() override { ModalManager::getInstance()->AddModalLayer(engine::Create<GiftLayer>()); }
};

}  // namespace

void WireRanks(LaunchSteps& /*steps*/) { Port<LobbyRankingPort>::Wire(&engine::Immortal<RankingAdapter>()); }
