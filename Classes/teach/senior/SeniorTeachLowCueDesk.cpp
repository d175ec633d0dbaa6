// The low-cue tutorial's stage script.
#include "desk/controls/HitSetPragmaLayer.h"
#include "framework/core/Notification.h"
#include "framework/ui/UiKit.h"
#include "teach/senior/SeniorTeachDesks.h"
#include "teach/senior/SeniorTeachTalkLayer.h"

using namespace engine;

namespace {

// The picker gets these numbers through a cast to LowCueStage, so both lists must agree. 0 must
// stay unused, as it means no change of stage.
enum SeniorTeachLowCueStage : std::uint8_t {
  kNone = 100,
  kRack = 101,
  kPlainShot = 102,
  kWatch = 103,
  kRerack = 104,
  kLine = 105,
  kOpenPicker = 106,
  kPickSpin = 107,
  kDrawShot = 108,
  kWatchDraw = 109,
};

constexpr char kPrefix[] = "SeniorTeachLowCueMsg_";
constexpr TeachStageName kStageNames[] = {{"0", kRack}, {"01", kPlainShot}, {"02", kWatch},   {"03", kRerack},
                                          {"1", kLine}, {"2", kOpenPicker}, {"3", kPickSpin}, {"4", kDrawShot}};
constexpr int kObjectBall = 3;
// Both balls share one y in each layout, 200 or 188, so the shot is straight and the cue ball can
// come back along the same line.
constexpr TeachBallSpot kBalls[] = {
    {kCueBall, {{-100, 200}, {-100, 200}, {-100, 188}}},
    {kObjectBall, {{408, 200}, {408, 200}, {393, 188}}},
};
// Out of sight until the next touch racks them again.
constexpr Vec2 kParkedCueBall{-100, 900};
// The same x as in the first layout's rack, with y raised from 200 to 900.
constexpr Vec2 kParkedObjectBall{408, 900};

// Kept by reference in the base, so it needs static storage. kWatchDraw has no stage name and is
// reached by the strike in kDrawShot.
constexpr SeniorTeachScript kScript{.name = SeniorTeachLowCueDesk::kName,
                                    .prefix = kPrefix,
                                    .noStage = kNone,
                                    .firstStage = kRack,
                                    .stageNames = kStageNames,
                                    .rack = kBalls,
                                    .forcePercent = 85,
                                    .spinPercent = 85,
                                    .narrowBelow = 450,
                                    .wide = 530,
                                    .textWidth = 510,
                                    .tipRestY = -130,
                                    .ownsTouches = true};

}  // namespace

SeniorTeachLowCueDesk::SeniorTeachLowCueDesk() : SeniorTeachDesk(kScript) {}

Ref<Scene> SeniorTeachLowCueDesk::scene() { return MakeSeniorTeachScene(Create<SeniorTeachLowCueDesk>(), kName); }

Ref<SeniorTeachTalkLayer> SeniorTeachLowCueDesk::MakeTalkLayer() { return SeniorTeachTalkLayer1::create(); }

void SeniorTeachLowCueDesk::SetUpStage(std::uint8_t stage) {
  switch (stage) {
    case kRack:
      Rack(true);
      // Moves on to kPlainShot by the desk's own notification, with no tip for the rack.
      return PushNotification(std::string(kPrefix) + "01", "");
    case kPlainShot:
      ShowPowerBar();
      PointAtPowerBar();
      break;
    case kRerack:
      // Brings back the two balls that AfterShot parked. PlaceBall is enough, as the exercise has
      // no others and the desk state is to go on.
      PlaceBall(kCueBall, SpotOf(kCueBall));
      PlaceBall(kObjectBall, SpotOf(kObjectBall));
      ShowCueArm();
      // Aims at the centre of the object ball, for a full hit.
      AimAt(SpotOf(kObjectBall));
      break;
    case kLine:
      ShowLine(Marks().dottedLine, TableCenter() + Vec2(0, 10), -90);
      // Returns without a tip, so the text of the stage before stays in the bar.
      return;
    case kOpenPicker:
      Strip().Clear();
      ShowPowerBar();
      Marks().dottedLine->SetVisible(false);
      PointAtButton();
      break;
    case kPickSpin:
      return ButtonDone();
    case kDrawShot:
      PointAtPowerBar();
      break;
    case kWatchDraw:
      HideTip();
      break;
    default:
      break;
  }
  // Stages with no case, such as kWatch, only change the tip.
  ShowTip();
}

const char* SeniorTeachLowCueDesk::TipKey(std::uint8_t stage) const {
  switch (stage) {
    case kPlainShot:
      return "KEY_SENIORTEACH_LOWCUE_TIPSTR_5";
    case kWatch:
      return "KEY_SENIORTEACH_LOWCUE_TIPSTR_6";
    case kRerack:
      return "KEY_SENIORTEACH_LOWCUE_TIPSTR_7";
    case kOpenPicker:
      return "KEY_SENIORTEACH_LOWCUE_TIPSTR_2";
    case kDrawShot:
      return "KEY_SENIORTEACH_LOWCUE_TIPSTR_4";
    case kWatchDraw:
      return "KEY_SENIORTEACH_LOWCUE_TIPSTR_8";
    default:
      return nullptr;
  }
}

// Its text takes three lines.
float SeniorTeachLowCueDesk::TipBarHeight(std::uint8_t stage) const { return stage == kRerack ? 106 : 86; }

std::uint8_t SeniorTeachLowCueDesk::StageAfterStrike(std::uint8_t stage) {
  // The watching stage starts at the strike and not when the balls stop. Its tip is up while they
  // roll, but the base refuses touches until then, so kRerack can't cut the shot short.
  if (stage == kPlainShot) return kWatch;
  if (stage == kDrawShot) return kWatchDraw;
  return 0;
}

void SeniorTeachLowCueDesk::AfterShot(std::uint8_t stage) {
  if (stage == kWatchDraw) return ShowEndTalk();
  // Clears the table once the plain shot is over; the next touch enters kRerack, which puts both
  // balls back on their spots.
  if (stage == kWatch) {
    PlaceBall(kCueBall, kParkedCueBall);
    PlaceBall(kObjectBall, kParkedObjectBall);
  }
}

// Two touches lead from 103 to 104 and then to 106. From there on, notifications and the strike
// move the script, and a touch changes nothing.
std::uint8_t SeniorTeachLowCueDesk::StageAfterTouch(std::uint8_t stage) {
  if (stage == kWatch) return kRerack;
  if (stage == kRerack) return kOpenPicker;
  return 0;
}

void SeniorTeachLowCueDesk::TellControls(std::uint8_t stage) {
  State().Gates().lowCueGate = stage;
  // The gate gets the plain number and the picker the same value as its own type; both must be
  // set, or they would disagree on the stage.
  Screen().panels.hitPragma->TeachStages().lowCue = static_cast<LowCueStage>(stage);
}
