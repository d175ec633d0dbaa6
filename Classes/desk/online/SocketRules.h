/*
 * Lets the table connection reach the rules through the TableRules interface by passing each call
 * on to one PoolBaseEx, which picks the client that answers.
 */
#pragma once

#include "desk/rules/PoolBaseEx.h"
#include "net/ports/TableDesk.h"

// A rules holder as the table connection sees it.
class SocketRules final : public TableRules {
 public:
  // Keeps a reference, not a copy: the rules holder must outlive this object.
  explicit SocketRules(PoolBaseEx& rules) : rules_(rules) {}

  CPoolBase* GetKqGameBase() override { return rules_.GetKqGameBase(); }
  bool GetVirCueOnTable() override { return rules_.GetVirCueOnTable(); }
  rules::Equipment GetEquipment(int seat) override { return rules_.EquipmentOf(seat); }
  // The result of the step is dropped here; the connection gets none.
  void Step(int seat, const MPLOGIC_JKQ::JkqStepPackage& step) override { rules_.Step(seat, step); }
  void Step(int seat, const MPLOGIC_SKQ::SkqStepPackage& step) override { rules_.Step(seat, step); }

  MPLOGIC_JKQ::JkqEndReason GetEndResult() override { return rules_.GetEndResult(); }
  bool GetBPerfectHit(int seat) override { return rules_.GetBPerfectHit(seat); }
  MPLOGIC_SKQ::SkqEndReason GetSnEndReason() override { return rules_.GetSnEndReason(); }
  int GetSnMaxScore(int seat) override { return rules_.GetSnMaxScore(seat); }

 private:
  PoolBaseEx& rules_;
};
