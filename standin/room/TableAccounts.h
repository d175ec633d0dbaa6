/*
 * Declares the TableHost that answers from the World; it keeps no copy of its own, so each call
 * looks at the accounts and the catalogue as they are then.
 */
#pragma once

#include "standin/table/TableHost.h"

namespace standin {

struct World;

// The tables' view of the accounts and the catalogue.
class TableAccounts final : public TableHost {
 public:
  explicit TableAccounts(World& world) : world_(world) {}

  MPMSG::GameUserInfoEx CardOf(UserId user, TableGameKind game) override;
  std::vector<UserId> RobotIds() override;
  bool Admit(UserId user, const RoomRules& room, bool payWithGems) override;
  MPMSG::MsgRLA Settle(UserId user, const Settlement& settlement) override;
  rules::CueTable Cues() override;
  std::optional<int> StarOf(UserId user, std::uint16_t prop) override;
  void WearCue(UserId user, std::uint16_t cue) override;

 private:
  // Must outlive this object, which does not own it.
  World& world_;
};

}  // namespace standin
