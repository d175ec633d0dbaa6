#pragma once

#include "rules/stage/logic/CHeroBaseLogic.h"
#include "rules/stage/record/CHeroRecord.h"

namespace HERO_ZONE {

// A stage logic that keeps a play record. In check mode the recording operations do nothing.
class HeroRecordedLogic : public CHeroBaseLogic, public CHeroRecord {
 protected:
  bool OnIsWinner() const override = 0;
  void OnReset() override;
  void OnResetStatus(bool full) override;

  // Whether the stage is of this logic's mode and has a name, which becomes the record's.
  bool LoadIdentity(const tinyxml2::XMLElement* stage);

  // Where new nodes go.
  virtual HeroNodeList& OpenNodes() { return record_.nodes; }
  // Where a node goes that arises while the balls run, so that a replay meets it before the shot.
  virtual HeroNodeList::iterator BeforeRunningShot() { return FindLastShot(OpenNodes(), false); }

  void RecordStart(int breaker);
  // An item or a span of time.
  void RecordAside(const HeroCheckNode& node);
  // With the pending pocket call and placement before it.
  void RecordHit(const HeroCheckNode& node);
  // Gives the last hit the table's check number, once the verdict has made all its changes to the table.
  void ModifyLastHitNode();
  void ForgetLastHit() { lastHit_.Release(); }

  // Ends the table's game and enters the stage score in the record.
  virtual void EndGame();
  void TakeLostCueBallInHand();

 private:
  CHeroCheckNodeRef lastHit_;
};

}  // namespace HERO_ZONE
