// The share cards, for the result panels of online games and of the knockout, and for a solved puzzle.
#include "app/Wiring.h"
#include "desk/ports/ChampionPorts.h"
#include "engine/core/Immortal.h"
#include "framework/base/Port.h"
#include "framework/ui/modal/ModalManager.h"
#include "lobby/ports/KnockoutPorts.h"
#include "lobby/ports/ResultSharePort.h"
#include "social/share/DecodeShare.h"
#include "social/share/ShareNetGame.h"
#include "social/share/ShareTournament.h"

namespace {

struct ResultShareAdapter final : ResultSharePort {
  void ShowShareNetGame(const GameBalanceInfo& result, RoomType type) override {
    ModalManager::getInstance()->AddModalLayer(ShareNetGame::create(result, type), ShareNetGame::kTag);
  }
};

struct TournamentShareAdapter final : TournamentSharePort {
  void ShowShareTournament(const GameBalanceInfo& result) override {
    ModalManager::getInstance()->AddModalLayer(ShareTournament::create(result), ShareTournament::kTag);
  }
};

struct PuzzleShareAdapter final : PuzzleSharePort {
  void ShowDecodeShare(const PuzzleShareCard& card) override {
    ModalManager::getInstance()->AddModalLayer(
        DecodeShare::create(card.screenshotPath, card.table, card.success, card.title, card.text, card.link,
                            card.targetsLeft, card.shotsLeft),
        DecodeShare::kTag);
  }
};

}  // namespace

void WireShare(LaunchSteps& /*steps*/) {
  Port<ResultSharePort>::Wire(&engine::Immortal<ResultShareAdapter>());
  Port<TournamentSharePort>::Wire(&engine::Immortal<TournamentShareAdapter>());
  Port<PuzzleSharePort>::Wire(&engine::Immortal<PuzzleShareAdapter>());
}
