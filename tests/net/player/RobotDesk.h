#pragma once

#include <json/value.h>

#include "desk/online/SocketRules.h"
#include "net/ports/MatchScreens.h"
#include "net/table/GameSocket.h"

namespace test {

// Stands where the online desk and the result screens are. A shot comes to rest at once, and a robot takes the turns.
class RobotDesk final : public TableDesk, public ResultScreenPort, public KnockoutScenePort {
 public:
  // Call it every frame.
  void JoinCurrentTable();
  // Does nothing unless it is the player's turn and no shot has been played in it.
  void PlayTurn();
  // Shoots at the table's centre.
  void Poke(float power);

  GameSocket* Socket() const { return socket_; }
  bool IsInGame() const { return inGame_; }
  // What has happened so far: see Main.cpp.
  Json::Value Report();
  int Count(const char* what) const { return tally_[what].asInt(); }

  TableRules& GetTableRules() override { return socketRules_; }
  TableClocks& Clocks() override { return clocks_; }
  bool V_IsUserOnStep() override { return inGame_ && socket_ && rules_.IsUserOnStep(socket_->GetOwnSeat()); }
  bool IsPractice() override { return false; }
  void StartNetGame(const MPMSG::MsgGAM& message, const MPLOGIC_JKQ::CJkqRuler* ruler) override;
  void DoStep(const MPMSG::MsgGAM& message) override;
  void DoStep(int seat, const MPLOGIC_JKQ::JkqStepPackage& step) override { Apply(seat, step); }
  void DoStep(int seat, const MPLOGIC_SKQ::SkqStepPackage& step) override { Apply(seat, step); }
  void CheckStatus(const MPMSG::MsgGAM& message) override;
  void EndNetGame() override;
  void UpdataUserInfo() override {}
  void ShowRematchLayer() override {}
  void ShowEmoticonAndChat(ChatBubbleType, bool, int, const std::string&, const std::string&) override {}
  void I_ShowObserverTalk(MPMSG::UserId, int) override {}
  void I_SocketClose(int) override { Add("losses"); }
  void OtherRelogin() override { Add("losses"); }
  bool QuitEightMatchObserver() override { return false; }
  void ForgetSocket() override { socket_ = nullptr; }

  engine::Ref<ModalLayerEx> create(const GameBalanceInfo& result, RoomType) override;
  engine::Ref<engine::Scene> scene(bool rejoining, bool watching) override;
  engine::Ref<engine::Scene> scene(const GameBalanceInfo& result) override;

 private:
  template <class Step>
  void Apply(int seat, const Step& step);
  template <class Game>
  void PlayPlan(typename Game::Client& game);
  void TakeClock(const MPMSG::MsgGAM& message);
  void Add(const char* what, std::int64_t amount = 1) { tally_[what] = tally_[what].asInt64() + amount; }

  PoolBaseEx rules_;
  SocketRules socketRules_{rules_};
  TableClocks clocks_;
  engine::Weak<GameSocket> socket_;
  bool inGame_ = false;
  bool turnIsNew_ = false;
  Json::Value tally_{Json::objectValue};
};

}  // namespace test
