#pragma once

#include "physics/field/Playfield.h"
#include "physics/stage/MechanismChecks.h"
#include "physics/step/CBallSet.h"
#include "physics/step/CCollEvent.h"
#include "physics/step/CCollHelper.h"

namespace KQBASE {

/// The fixed step of both tables and of every prediction. Within a step balls move in straight lines from one contact
/// to the next; friction and gravity are applied once, at its end. A step allocates nothing.
class Stepper {
 public:
  /// Both must outlive the stepper.
  Stepper(const Playfield& field, CCollEvent& event, int ballCount);

  /// Advances the balls of `set` by `dt`. Those that leave the table leave the set.
  void NextAllInternal(CBallSet& set, CDNumber dt);

 private:
  void RunContacts(CBallSet& set);
  CollInfo NextContact(int& instantCount);
  void PassContact(CBallSet& set, const CollInfo& contact);
  void Respond(const CollInfo& contact);
  void RespondToBall(int who, int whom);
  void ApplyFriction(const CBallSet& set);

  void MoveAllInternal(CBallSet& set, CDNumber dt, CDNumber after);
  bool MoveOrLeave(CBallSet& set, int position, CDNumber dt);
  bool Leaves(CBallSet& set, int position, CDNumber dt);

  void CollisionAllInternal(int index, const CBallSet& set, bool recheck);
  void SearchBalls(int index, const CBallSet& set);
  void SearchCushions(int index, const Vector3& end);
  void SearchBed(int index, const Vector3& end);

  // Whether only a track moves the ball.
  bool IsHeld(int index) const { return field_.tuning.holdsFixedBalls && event_.IsStatic(index); }

  const Playfield& field_;
  CCollEvent& event_;
  MechanismChecks mechanisms_;
  CCollHelper contacts_;
  CDNumber remaining_;
  std::array<CDNumber, kMaxBallCount> frictionTime_;  // from each ball's last contact to the end of the step
};

}  // namespace KQBASE
