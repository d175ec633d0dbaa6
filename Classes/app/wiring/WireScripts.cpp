#include "app/Wiring.h"
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "data/ports/ChampionScriptPort.h"
#include "desk/champion/ChampionEntry.h"
#include "desk/ports/ChampionPorts.h"
#include "engine/core/Immortal.h"
#include "framework/base/Port.h"
#include "framework/lua/LuaManager.h"
#include "framework/ports/ScriptPort.h"
#include "framework/ports/ScriptServicePorts.h"
#include "framework/ui/modal/ModalManager.h"
#include "teach/help/CapHelpLayer.h"
#include "teach/help/CommonHelpLayer.h"

namespace {

using Text = const std::string&;

LuaManager& Lua() { return *LuaManager::getInstance(); }

struct Scripts final : ScriptPort, ChampionScriptPort, ChampionResultPort {
  void StartScripts() override { Lua(); }
  void applicationWillEnterForeground() override { Lua().applicationWillEnterForeground(); }
  void applicationDidEnterBackground() override { Lua().applicationDidEnterBackground(); }
  void StorageInitWithPath(Text path) override { Lua().StorageInitWithPath(path); }
  void CompareArchive(Text archive) override { Lua().CompareArchive(archive); }
  void GetBanknoteListSuccess() override { Lua().GetBanknoteListSuccess(); }
  void BuySuccess() override { Lua().BuySuccess(); }
  bool CreditPurchase(Text orderId, std::uint64_t chips) override { return Lua().CreditPurchase(orderId, chips); }
  void endChampionGame(Text result) override { Lua().endChampionGame(result); }
  bool replayChampionGame(Text description) override { return Lua().replayChampionGame(description); }
};

struct DataForScripts final : ScriptDataPort {
  Player GetPlayer() override {
    const UserDocInfo& info = UserDoc().getuserInfo();
    return {.userId = UserDoc().GetUserId(),
            .temporaryPassword = UserDoc().GetUserTmpPwd(),
            .gbkName = info.name.Str(),
            .online = UserDoc().getbOnLineStatus(),
            .sex = static_cast<std::int8_t>(info.sex),
            .headKind = static_cast<std::int8_t>(info.headKind),
            .headId = info.face};
  }

  std::vector<Pack> GetChipPacks() override {
    std::vector<Pack> packs;
    for (const PayItemInfo& pack : GameData().GetPayList(GameMoneyType::Chips)) {
      packs.push_back({pack.billingPoint, pack.price, pack.currency, pack.icon, pack.nameKey, pack.amount,
                       pack.bonusPercent, pack.packCount});
    }
    return packs;
  }

  bool PayGameCurrency(Text packId) override {
    const auto& packs = GameData().GetPayList(GameMoneyType::Chips);
    const auto pack = std::ranges::find(packs, packId, &PayItemInfo::billingPoint);
    return pack != packs.end() && GameData().PayGameCurrency(*pack);
  }

  void WebGetPayInfo() override { GameData().WebGetPayInfo(); }
  void SetAllCardId(Text cards) override { GameData().SetAllCardId(cards); }
  void SetUserCardId(Text cards) override { GameData().SetUserCardId(cards); }
  std::string GetMapListInCard(Text card) override { return GameData().GetMapListInCard(card); }
  std::string GetMapInfo(Text card) override { return GameData().GetMapInfo(card); }
  void SystemReturnLobby() override { GameData().SystemReturnLobby(); }
};

struct ScreensForScripts final : ScriptScreensPort {
  void PlayGame(Text description) override { champion::PlayGame(description); }
  void ContinueGame(Text description) override { champion::ContinueGame(description); }
  void PrefetchGame(Text description) override { champion::PrefetchGame(description); }
  void SharePuzzleResult(bool won, Text title, Text text, Text link) override {
    champion::SharePuzzleResult(won, title, text, link);
  }
  void showHelpLayer(Text title, Text body, Text name) override {
    CommonHelpLayer::showHelpLayer(title, body, name, CommonHelpLayer::kUsualWidth, CommonHelpLayer::kUsualMargin);
  }
  void showChampionHelpLayer(Text key) override { CommonHelpLayer::showChampionHelpLayer(key); }
  void ShowCapHelp() override { ModalManager::getInstance()->AddModalLayer(engine::Create<CapHelpLayer>()); }
};

}  // namespace

void WireScripts(LaunchSteps& /*steps*/) {
  auto& scripts = engine::Immortal<Scripts>();
  Port<ScriptPort>::Wire(&scripts);
  Port<ChampionScriptPort>::Wire(&scripts);
  Port<ChampionResultPort>::Wire(&scripts);
  Port<ScriptDataPort>::Wire(&engine::Immortal<DataForScripts>());
  Port<ScriptScreensPort>::Wire(&engine::Immortal<ScreensForScripts>());
}
