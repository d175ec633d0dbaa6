// What a table connection asks of the scene that shows its game.
#pragma once

#include <array>
#include <string>

#include "net/messages/GameMessages.h"
#include "rules/common/Seats.h"
#include "rules/eightball/JkqRecords.h"
#include "rules/eightball/JkqStep.h"
#include "rules/snooker/SkqStep.h"

class CPoolBase;

enum class ChatBubbleType { Phrase = 0, Emoticon = 1, WatcherArrived = 2, Text = 3, LongText = 4 };

// Seconds.
struct TableClocks {
  static constexpr float kStopped = -1;

  float m_fTurnTimeLeft = kStopped;
  std::array<float, rules::kSeatCount> m_fGameTime{};  // By seat. Only a knockout has these.
};

// The desk's rules client, of either game.
class TableRules {
 public:
  virtual CPoolBase* GetKqGameBase() = 0;
  virtual bool GetVirCueOnTable() = 0;
  virtual rules::Equipment GetEquipment(int seat) = 0;
  // The screen does not follow these.
  virtual void Step(int seat, const MPLOGIC_JKQ::JkqStepPackage& step) = 0;
  virtual void Step(int seat, const MPLOGIC_SKQ::SkqStepPackage& step) = 0;

  virtual MPLOGIC_JKQ::JkqEndReason GetEndResult() = 0;
  virtual bool GetBPerfectHit(int seat) = 0;
  virtual MPLOGIC_SKQ::SkqEndReason GetSnEndReason() = 0;
  // Of the seat on turn for rules::kNoSeat.
  virtual int GetSnMaxScore(int seat) = 0;

 protected:
  ~TableRules() = default;
};

// Any of these may unbind the desk, send, and turn the connection's cache on or flush it.
class TableDesk {
 public:
  virtual TableRules& GetTableRules() = 0;
  virtual TableClocks& Clocks() = 0;
  virtual bool V_IsUserOnStep() = 0;
  // The player shoots alone while the table waits for an opponent.
  virtual bool IsPractice() = 0;

  // The rule set is null in snooker.
  virtual void StartNetGame(const MPMSG::MsgGAM& message, const MPLOGIC_JKQ::CJkqRuler* ruler) = 0;
  virtual void DoStep(const MPMSG::MsgGAM& message) = 0;
  // The player's own shot, before it is sent.
  virtual void DoStep(int seat, const MPLOGIC_JKQ::JkqStepPackage& step) = 0;
  virtual void DoStep(int seat, const MPLOGIC_SKQ::SkqStepPackage& step) = 0;
  virtual void CheckStatus(const MPMSG::MsgGAM& message) = 0;
  // The result has come: end the rules' game and clear the table.
  virtual void EndNetGame() = 0;

  virtual void UpdataUserInfo() = 0;
  virtual void ShowRematchLayer() = 0;
  // `name` is GBK.
  virtual void ShowEmoticonAndChat(ChatBubbleType type, bool left, int index, const std::string& name,
                                   const std::string& text) = 0;
  virtual void I_ShowObserverTalk(MPMSG::UserId user, int code) = 0;

  // `losses` counts the closes and failed connects since the last connect.
  virtual void I_SocketClose(int losses) = 0;
  virtual void OtherRelogin() = 0;
  // True when the desk was watching a knockout, and is now on its way back to the bracket.
  virtual bool QuitEightMatchObserver() = 0;
  // The connection no longer reports to this desk.
  virtual void ForgetSocket() = 0;

 protected:
  ~TableDesk() = default;
};
