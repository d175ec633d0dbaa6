// The table view's feats, shown one after another, and the pocket effects of cues.
#include "Tool/AnimatePacker.h"
#include "desk/feats/SnookerShow.h"
#include "desk/ports/CueEffectPort.h"
#include "desk/view/DeskLayer.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/FrameRun.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

constexpr int kScoreZ = 49;
constexpr int kClearanceZ = 100;
constexpr int kShowZ = 1000;
constexpr int kPocketEffectZ = 10000;
constexpr int kGreatCount = 4;
// The timer's name is shared by WeakDeskAction, which sets it, and HideFeat, which cancels it.
constexpr char kNextFeat[] = "NextFeat";

const char* PictureOf(DeskActionType kind) {
  switch (kind) {
    case DeskActionType::Combo:
      return "Desk_Stick.png";
    case DeskActionType::NumberRun:
      return "Desk_Combo.png";
    case DeskActionType::LuckBall:
      return "Desk_LuckBall.png";
    case DeskActionType::LuckHole:
      return "Desk_LuckHole.png";
    case DeskActionType::MultiBall:
      return "Desk_DoubleKill.png";
    case DeskActionType::DoubleLuck:
      return "Desk_DoubleLuck.png";
    default:
      // Null means that the kind has no picture. WeakDeskAction uses this to choose a plain wait
      // instead of the panel.
      return nullptr;
  }
}

struct ScoreLook {
  const char* digits;
  const char* sound;
};

ScoreLook LookOf(const DeskAction& action) {
  // A loss comes first, so a negative score gets the minus strip and no sound whatever its kind.
  if (action.score < 0) return {"OtherImage.bundle/Num/Desk_Score_Num-.png", nullptr};
  const bool counted = action.kind == DeskActionType::Combo || action.kind == DeskActionType::NumberRun;
  // Combos and number runs must reach a count of 4 for the big look; a run of 3 gets the small
  // one. Of the other kinds, a plain Score is small and the rest are big at any count.
  if (counted ? action.count >= kGreatCount : action.kind != DeskActionType::Score) {
    return {"OtherImage.bundle/Num/Desk_Score_Num_Ex.png", "Sound.bundle/Cp_BigScore.mp3"};
  }
  return {"OtherImage.bundle/Num/Desk_Score_Num.png", "Sound.bundle/Cp_SmallScore.mp3"};
}

// The labels run from the units upwards. With three labels, 12 puts "2" in the first and "1" in
// the second and hides the third, so there are no leading zeros. A count of 0 hides them all, and
// digits beyond the last label are dropped.
void ShowCount(std::span<DigitLabel* const> digits, int count) {
  for (DigitLabel* digit : digits) {
    digit->SetVisible(count > 0);
    if (count > 0) digit->SetText(std::to_string(count % 10));
    count /= 10;
  }
}

void PlayOnce(Node& parent, Vec2 place, const char* animation, int loops) {
  auto* sprite = parent.Add<Sprite>({.at = place, .z = kClearanceZ + 1});
  sprite->RunAction(act::Sequence(AnimatePacker::getInstance()->getAnimate(animation, loops), act::RemoveSelf()));
}

}  // namespace

void DeskLayer::I_AddDeskAction(const DeskAction& action) {
  feats_.queue.push_back(action);
  // While a feat is on screen the new one just waits in the queue; DeskActionEndCallBack will
  // fetch it.
  if (!feats_.idle) return;
  HideFeat();
  WeakDeskAction();
}

void DeskLayer::I_ShowComboCue(int run) {
  // Here kSeatOnTurn stands in place of a run length and asks for the present run of the player on
  // turn.
  if (run == PoolBaseEx::kSeatOnTurn) run = rules_.GetComboCur(PoolBaseEx::kSeatOnTurn);
  // A run of one is no combo and queues nothing, yet V_ShowCombAction below is still told of it.
  if (run > 1) I_AddDeskAction({DeskActionType::Combo, run, rules_.GetCpActionScore(DeskActionType::Combo, run)});
  V_ShowCombAction(run);
}

// Takes one feat from the queue and starts it. Each of the three branches must end in
// DeskActionEndCallBack, since that alone sets idle again; a branch without it would leave the
// queue standing.
void DeskLayer::WeakDeskAction() {
  if (feats_.queue.empty()) return;
  feats_.idle = false;
  feats_.shown = feats_.queue.front();
  feats_.queue.pop_front();
  if (feats_.shown.kind == DeskActionType::Clearance) {
    ShowClearance();
  } else if (PictureOf(feats_.shown.kind)) {
    ShowFeatImage(feats_.shown);
  } else {
    After(kNextFeat, 0.5F, [this] { DeskActionEndCallBack(); });
  }
  // The score runs beside the feat on a node of its own and does not hold up the queue.
  if (feats_.shown.score != 0 && !IsRackMode(mode_)) ShowFeatScore(feats_.shown);
}

void DeskLayer::ShowFeatImage(const DeskAction& action) {
  const DeskScreen::Feats& feats = screen_.feats;
  feats.image->SetPicture(JxTool::GetResOtherType(PictureOf(action.kind)));
  ShowCount(feats.digits, action.count);
  feats.panel->SetVisible(true);
  feats.image->SetScale(1.6F);
  // The picture shrinks to 0.9, swells to 1.2 and settles at 1, then rests, so the next feat can
  // start after 0.76 seconds.
  feats.image->RunAction(act::Sequence(act::ScaleTo(0.16F, 0.9F), act::ScaleTo(0.04F, 1.2F), act::ScaleTo(0.16F, 1),
                                       act::Delay(0.4F), act::Call([this] { DeskActionEndCallBack(); })));
  feats.combo->SetPicture("");
  feats.combo->RunAction(act::Sequence(act::Delay(0.1F), AnimatePacker::getInstance()->getAnimate("CueComob")));
}

void DeskLayer::ShowClearance() {
  const Vec2 center = DesignCenter();
  auto* banner = Add<Sprite>({.at = center + Vec2(-480, 0), .z = kClearanceZ},
                             addImgFile(JxTool::GetResOtherType("OtherImage.bundle/OtherImg/GameClear.png")));
  PlaySound("Sound.bundle/Cp_Timeover.mp3");
  // The lines and points start once the banner has come to rest at the centre. The end is reported
  // after 1.9 seconds (0.3 + 0.1 + 1.2 + 0.3), when the banner has faded, so the next feat does
  // not overlap it.
  banner->RunAction(act::Sequence(act::MoveTo(0.3F, center + Vec2(40, 0)), act::MoveTo(0.1F, center),
                                  act::Call([this] { DeskActionClearMoveCallBack(); }), act::Delay(1.2F),
                                  act::FadeOut(0.3F), act::Call([this] { DeskActionEndCallBack(); }),
                                  act::RemoveSelf()));
}

void DeskLayer::DeskActionClearMoveCallBack() {
  const bool chinese = GameConfig::getInstance()->getappLanguage() == Language::SimplifiedChinese;
  // These sprites are children of the layer and not of the banner, so they neither move nor fade
  // with it and have to remove themselves. The offsets depend on the language.
  PlayOnce(*this, DesignCenter() + Vec2(-58, chinese ? 16 : 4), "GameClear_Line", 1);
  PlayOnce(*this, DesignCenter() + (chinese ? Vec2(-184, -30) : Vec2(-284, -20)), "GameClear_Point", 2);
}

void DeskLayer::ShowFeatScore(const DeskAction& action) {
  constexpr Vec2 kRise{0, 60};
  const ScoreLook look = LookOf(action);
  if (look.sound) PlaySound(look.sound);
  // The clearance's banner would cover it.
  const Vec2 start(280, action.kind == DeskActionType::Clearance ? -150 : -60);
  // The strip's first cell, '/', is the sign.
  auto* score = Add<DigitLabel>({.at = DesignCenter() + start, .z = kScoreZ, .anchor = anchor::kCenter, .scale = 0.1F},
                                fmt::format("/{}", std::abs(action.score)), addImgFile(look.digits), Size(38, 60), '/');
  score->RunAction(act::Sequence(act::Spawn(act::ScaleTo(0.2F, 1), act::MoveBy(0.2F, kRise)), act::ScaleTo(0.1F, 0.8F),
                                 act::Delay(0.3F), act::Spawn(act::FadeOut(0.3F), act::MoveBy(0.3F, kRise)),
                                 act::RemoveSelf()));
}

// Ends whatever would still report the shown feat's end, the timer or the picture's sequence, so
// that DeskActionEndCallBack cannot come twice for one feat. A clearance banner is not touched.
void DeskLayer::HideFeat() {
  CancelTimer(kNextFeat);
  screen_.feats.combo->StopAllActions();
  screen_.feats.image->StopAllActions();
  screen_.feats.panel->SetVisible(false);
}

void DeskLayer::DeskActionEndCallBack() {
  HideFeat();
  feats_.idle = true;
  V_DeskActionEnd();
  // V_DeskActionEnd runs with idle set, so a feat added from there starts at once and clears it.
  // The second test keeps another feat from being started on top of that one.
  if (feats_.idle) WeakDeskAction();
}

bool DeskLayer::I_ShowCueInHoleAction(int cueId, int pocket) {
  // In degrees, by pocket index. The range check below must come before the lookup.
  constexpr std::array<float, kPocketCount> kRotations = {0, 45, 135, 180, 225, 315};
  CueEffectPort* effects = Port<CueEffectPort>::Get();
  if (!effects || pocket < 0 || pocket >= kPocketCount) return false;
  const CueHoleAtt effect = effects->GetCueHoleAtt(cueId);
  // False tells the caller that nothing was shown: no port, no such pocket, or a cue without an
  // effect.
  if (effect.effectId == 0) return false;

  // A reference into the store, so the frames built on first use are kept and later pots with the
  // same effect reuse them.
  Ref<Animation>& frames = effects_.pocketEffects[effect.effectId];
  if (!frames) {
    frames = FrameRun(fmt::format("CueHoleEffect_{0}/CueHoleEffect_{0} (%d).png", effect.effectId), 1,
                      effect.frameCount, 0.05F);
  }
  auto* sprite = Add<Sprite>({.at = rules_.GetPocketMark(pocket).position,
                              .z = kPocketEffectZ,
                              .scale = effect.scale * (IsSidePocket(pocket) ? 0.8F : 1),
                              .rotation = kRotations[static_cast<std::size_t>(pocket)]});
  sprite->RunAction(act::Sequence(act::Animate(frames), act::RemoveSelf()));
  return true;
}

SnookerShow& DeskLayer::GetSnookerShow() {
  // Made when first needed and then kept, so that all snooker shows share one layer.
  if (!effects_.snooker) effects_.snooker = Add<SnookerShow>({.z = kShowZ});
  return *effects_.snooker;
}

void DeskLayer::I_ShowSnookerScoreAction() {
  const int points = rules_.GetSnCurScore(PoolBaseEx::kSeatOnTurn);
  // The exchange stores the new break and hands over the old one, which ShowBreak needs to see a
  // threshold being crossed. With 48 stored and 55 now, it gets 48 and 55.
  GetSnookerShow().ShowBreak(std::exchange(snooker_.lastBreak, points), points,
                             TableCenter() + Vec2(340, 40) * metrics_.scale);
}

void DeskLayer::I_ShowSnookerPrefect147() {
  if (rules_.GetSnHavePerfect147()) GetSnookerShow().ShowMaximumBreak();
}
