// The angle tutorial's stage script.
#include "desk/controls/HitSetPragmaLayer.h"
#include "framework/ui/UiKit.h"
#include "teach/senior/SeniorTeachDesks.h"
#include "teach/senior/SeniorTeachTalkLayer.h"

using namespace engine;

namespace {

// The numbers go unchanged to the picker through the cast to AngelStage in TellControls, so a
// change here needs the same change there. No stage may be 0, which StageAfterStrike returns to
// stay where it is.
enum SeniorTeachAngelStage : std::uint8_t {
  kNone = 220,
  kRack = 221,
  kTurnAim = 222,
  kOpenPicker = 223,
  kPickSpin = 224,
  kReopenPicker = 225,
  kSwapPlanes = 226,
  kRaiseCue = 227,
  kCurveShot = 228,
  kWatch = 229,
};

constexpr char kPrefix[] = "SeniorTeachAngelMsg_";
// The picker sets the elevation as it tells of it, and the shot follows a moment later.
constexpr TeachStageName kStageNames[] = {{"0", kRack},     {"1", kTurnAim},      {"2", kOpenPicker},
                                          {"3", kPickSpin}, {"4", kReopenPicker}, {"5", kSwapPlanes},
                                          {"6", kRaiseCue}, {"7", kCurveShot, 1}};
// Offsets from the table's centre, one for each layout; ball 10 stands at x 413 in the first two
// and at 388 in the third.
constexpr TeachBallSpot kBalls[] = {
    {kCueBall, {{151.87F, -85.32F}, {143.87F, -85.32F}, {151.87F, -101.32F}}},
    {1, {{245, -145}, {245, -145}, {245, -145}}},
    {10, {{413, -200}, {413, -200}, {388, -185}}},
};
constexpr Vec2 kFirstAim{413, -193};
constexpr Vec2 kRotateLine{310, -150};
constexpr Vec2 kLoopFrom{50, 0};
constexpr Vec2 kLoopTo{340, 0};
constexpr Vec2 kBesideCueBall{200, 1};

// The desk keeps only a reference to this, and the spans point at the arrays above, so all of it
// needs static storage. With ownsTouches false a touch goes straight to DeskLayer, and
// StageAfterTouch is not asked.
constexpr SeniorTeachScript kScript{.name = SeniorTeachAngelDesk::kName,
                                    .prefix = kPrefix,
                                    .noStage = kNone,
                                    .firstStage = kRack,
                                    .stageNames = kStageNames,
                                    .rack = kBalls,
                                    .forcePercent = 90,
                                    .spinPercent = 85,
                                    .narrowBelow = 450,
                                    .wide = 530,
                                    .textWidth = 510,
                                    .tipRestY = 120,
                                    .ownsTouches = false};

}  // namespace

SeniorTeachAngelDesk::SeniorTeachAngelDesk() : SeniorTeachDesk(kScript) {}

Ref<Scene> SeniorTeachAngelDesk::scene() { return MakeSeniorTeachScene(Create<SeniorTeachAngelDesk>(), kName); }

Ref<SeniorTeachTalkLayer> SeniorTeachAngelDesk::MakeTalkLayer() { return SeniorTeachTalkLayer3::create(); }

// A case that breaks ends with a new tip; one that returns does not. EnterStage has already
// stopped the finger and the ring, so a case starts only the hints it needs.
void SeniorTeachAngelDesk::SetUpStage(std::uint8_t stage) {
  switch (stage) {
    case kRack:
      Rack(true);
      AimAt(kFirstAim);
      break;
    case kTurnAim:
      // The line the cue must turn onto starts at the cue ball, wherever the layout puts the table.
      ShowLine(Marks().dottedLine, CueBallPoint(), 0);
      ShowLine(Marks().rotateLine, TableCenter() + kRotateLine, 0);
      TraceLoop(TableCenter() + kLoopFrom, TableCenter() + kLoopTo);
      break;
    case kOpenPicker:
      Marks().rotateLine->SetVisible(false);
      Marks().dottedLine->SetVisible(false);
      // This offset counts from the cue ball and not from the table's centre: 200 in x and 1 in y,
      // an aim that is almost level.
      I_SetAimerPos(CueBallPoint() + kBesideCueBall, true);
      PointAtButton();
      break;
    case kPickSpin:
      // The button stays locked while the spin is picked; PointAtButton unlocks it again for
      // kReopenPicker.
      Screen().panels.hitPragma->SetMenuEnable(false);
      return HideTip();
    case kReopenPicker:
      PointAtButton();
      break;
    case kSwapPlanes:
      return ButtonDone();
    case kRaiseCue:
    case kWatch:
      return HideTip();
    case kCurveShot:
      PointAtPowerBar();
      break;
    default:
      return;
  }
  ShowTip();
}

const char* SeniorTeachAngelDesk::TipKey(std::uint8_t stage) const {
  switch (stage) {
    case kRack:
      return "KEY_SENIORTEACH_ANGEL_TIPSTR_0";
    case kTurnAim:
      return "KEY_SENIORTEACH_ANGEL_TIPSTR_1";
    case kOpenPicker:
      return "KEY_SENIORTEACH_ANGEL_TIPSTR_2";
    case kReopenPicker:
      return "KEY_SENIORTEACH_ANGEL_TIPSTR_4";
    case kCurveShot:
      return "KEY_SENIORTEACH_LOWCUE_TIPSTR_4";
    default:
      return nullptr;
  }
}

// kWatch has no entry in kStageNames, so a strike in kCurveShot is the way into it. A strike in
// another stage gives 0, and AfterShot then does nothing when the balls stop.
std::uint8_t SeniorTeachAngelDesk::StageAfterStrike(std::uint8_t stage) { return stage == kCurveShot ? kWatch : 0; }

void SeniorTeachAngelDesk::AfterShot(std::uint8_t stage) {
  if (stage == kWatch) ShowEndTalk();
}

void SeniorTeachAngelDesk::TellControls(std::uint8_t stage) {
  State().Gates().angelGate = stage;
  Screen().panels.hitPragma->TeachStages().angel = static_cast<AngelStage>(stage);
}
