#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/services/AudioDevice.h"
#include "engine/text/Label.h"
#include "engine/widgets/Layout.h"
#include "framework/core/Notification.h"
#include "framework/ui/modal/ModalLayer.h"
#include "net/ports/MatchScreens.h"
#include "net/table/GameBalanceInfo.h"

struct ServerInfoEx;
struct UserDocBaseInfo;

// What the result panel shows, by the round and the result.
struct EightResultLook {
  std::string badge;  // the picture in the VS badge's place
  float badgeScale = 0.6f;
  bool badgeAtOnce = true;  // else it drops in with the prizes
  bool view = false, again = false, share = false, back = false;
  const char* message = "";
  bool messageGold = false;
  bool messageShown = true;
};
// `room` gives the city of the cup; null gives the first city's.
EightResultLook LookOfResult(bool final, bool won, const ServerInfoEx* room);
// How much the shown prize grows each tenth of a second.
std::int64_t PrizeStep(std::int64_t prize);

// The result of a knockout game, over the hidden bracket of the knockout's scene. A winner before the final is
// taken back to the bracket after a countdown; anyone else may view the bracket, sign up again or leave.
class EightBalance : public ModalLayerEx, public Notification {
 public:
  static engine::Ref<EightBalance> create(const GameBalanceInfo& result) {
    return engine::Create<EightBalance>(result);
  }

  explicit EightBalance(const GameBalanceInfo& result);
  ~EightBalance() override;
  bool Init();

  void OnNotification(const std::string& name, const engine::Value& value) override;
  // The back key of the knockout's scene.
  void BackToLobby();
  bool IsWinMatch() const;
  bool IsFinal() const { return balanceInfo.iMatchRound >= 2; }

 protected:
  // Takes its follow toast along: the next game starts under it.
  void OnExit() override;

 private:
  template <class T = engine::Node>
  T& Part(std::string_view name) const {
    return engine::Require<T>(*pRootWidget, name);
  }

  // ---- What it shows (EightBalance.cpp)
  void SetUpWidgets();
  void AddButton(const char* holder, const std::array<const char*, 2>& pictures, const char* key, const char* name);
  void ShowReason();
  void ApplyLook();
  void FillData();
  void ShowPlayer(const UserDocBaseInfo& user, const char* name, const char* head, const char* badge,
                  const char* level);
  void ShowPrizes();
  void UpdateTipBox();
  void PlaceBottomRow();

  // ---- The entry animation and the close (EightBalanceEntry.cpp)
  void RunStep();
  void DropWinnerMark();
  void StartHeadLights();
  void StartWinnerLights();
  void StartCupStars();
  void StartPrizes();
  void CountPrize();
  void Firework();
  void CloseTick();
  void StopCoins();
  void ReturnToBracket();

  // ---- Buttons (EightBalanceButtons.cpp)
  void menuCallBack(const std::string& button);
  void Follow() const;
  bool bCanAgain();
  void SignUpAgain();
  void Reconnect() const;
  void OnFollowed(const std::string& reply);

  engine::Widget* pRootWidget = nullptr;
  engine::Label* pCountLabel = nullptr;
  engine::Label* pMsgLabel = nullptr;
  GameBalanceInfo balanceInfo;
  engine::Weak<engine::Node> pFireParticle;
  std::array<engine::Color, 5> colFire;
  std::optional<engine::EffectId> iCoinSoundId;
  int iStep = 0;
  std::int64_t iShownPrize = 0;
  std::int64_t iPoolLeft = 0;
  std::int64_t iPrizeTotal = 0;
  int iCloseCount = 10;
  bool bTipSet = false;
  bool bCountShown = false;
  std::optional<std::string> pGemRoom;  // by name: a new room list replaces the records
};
