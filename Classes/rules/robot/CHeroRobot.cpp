/*
 * Queues a turn without searching: perhaps a pocket call, a random placement if the cue ball is
 * off the table, then a random shot.
 */
#include "rules/robot/CHeroRobot.h"

namespace HERO_ZONE {

void CHeroRobot::CreateBlindActions(CPoolBase& table, bool anywhere, bool specify) {
  CleanAllActions();
  TryAddRandomSpecifyAction(specify);
  if (!table.IsBallOnPool(kCueBall)) AddPoint(CHeroActionElem::Type::Place, finder_.PlaceAtRandom(table, anywhere));
  AddShot(RandomShot(table, DrawPower()).record);
}

}  // namespace HERO_ZONE
