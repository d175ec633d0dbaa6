/*
 * Plays the entrance of the result panel as a chain of numbered steps, then counts down to its
 * closing. RunStep does one step, raises iStep and books itself again, until the last step sets
 * bCountShown, which lets CloseTick show the count. A final adds the badge and the prize count to
 * the chain, and its winner also gets cup stars and fireworks. At the end of the count StopCoins
 * ends the coin shower and its sound, and ReturnToBracket hands the screen back.
 */
#include <cstdlib>

#include "engine/particles/ParticleEmitter.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/FrameRun.h"
#include "framework/ui/UiKit.h"
#include "lobby/knockout/EightBalance.h"
#include "lobby/knockout/EightMatchLayer.h"
#include "lobby/knockout/EightMatchView.h"

using namespace engine;

namespace {

constexpr char kPrizeCount[] = "prize";
constexpr char kSecondRoll[] = "second roll";
constexpr char kFireworks[] = "fireworks";
constexpr char kClose[] = "close";
constexpr char kCoinRoll[] = "Sound.bundle/Coinsroll.mp3";
constexpr int kLastStep = 8;

Ref<Action> Looping(std::string_view pattern, int frames) {
  return act::Forever(act::Animate(FrameRun(pattern, 1, frames, 0.08f)));
}

}  // namespace

// The pause before the following step is held in next, and 0 goes on without a wait of its own. In
// a final, step 6 comes about 1.8 s after step 1: 1 s for the winner mark and 0.8 s for the badge.
// Step 3 has no work and passes through the default.
void EightBalance::RunStep() {
  float next = 0;
  switch (iStep) {
    case 1:
      DropWinnerMark();
      next = 1;
      break;
    case 2:
      if (IsWinMatch() && balanceInfo.bSelfClear) Part("EightBalance_Image_ClearBg").SetVisible(true);
      UpdateTipBox();
      break;
    case 4: {
      Node& experience = Part("EightBalance_Label_addExp");
      // MoveTo takes a full target, so the present x is kept to make the text rise straight up. It
      // fades in the first second of the second move, and is gone at about y = 200.
      const float x = experience.GetX();
      experience.SetVisible(true);
      experience.RunAction(
          act::Sequence(act::MoveTo(2, {x, 100}), act::Spawn(act::MoveTo(2, {x, 300}), act::FadeOut(1))));
      break;
    }
    case 5:
      if (!IsFinal()) break;
      {
        Node& badge = Part("EightBalance_VS_Icon");
        badge.Place({.at = {badge.GetX(), DesignSize().height}, .visible = true});
        badge.RunAction(
            act::Sequence(act::Ease(ease::BackOut, act::MoveTo(0.2f, {badge.GetX(), 45})), act::Call([this] {
                            StartWinnerLights();
                            StartCupStars();
                            StartWinnerLights();
                          })));
      }
      // Longer than the 0.2 s fall of the badge, so it has landed before the prizes start.
      next = 0.8f;
      break;
    case 6:
      if (IsFinal()) StartPrizes();
      break;
    case 7:
      if (IsFinal() && IsWinMatch()) Every(kFireworks, 0.8f, [this] { Firework(); });
      break;
    case kLastStep:
      // Returning here neither raises iStep nor books another call, which ends the chain.
      bCountShown = true;
      return;
    default:
      break;
  }
  ++iStep;
  After(next, [this] { RunStep(); });
}

void EightBalance::DropWinnerMark() {
  Node& mark = Part("EightBalance_Winer_Icon");
  const float x = IsWinMatch() ? -190 : 270;
  mark.Place({.at = {x, DesignSize().height + 50}, .visible = true});
  if (IsWinMatch()) {
    Part<ImageView>("EightBalance_HeadFrame_Left").SetPicture("nb_headframe_bg_y.png");
    PlaySound("Sound.bundle/win.mp3");
    mark.RunAction(act::Sequence(act::Delay(0.2f), act::Ease(ease::BackOut, act::MoveTo(0.2f, {x, 222})),
                                 act::Call([this] { StartHeadLights(); })));
  } else {
    PlaySound("Sound.bundle/lose.mp3");
    mark.RunAction(act::Sequence(act::Delay(0.2f), act::Ease(ease::BackOut, act::MoveTo(0.2f, {x, 222}))));
  }
}

void EightBalance::StartHeadLights() {
  addListFile("NormalTex.bundle/OtherEffect/HeadLights.plist");
  Node& frame = Part("EightBalance_HeadFrame_Left");
  frame.Add<Sprite>({.at = frame.GetContentCenter(), .z = -1, .name = "HeadLights", .scale = 2}, "HeadLight (1).png")
      ->RunAction(Looping("HeadLight (%d).png", 30));
}

void EightBalance::StartWinnerLights() {
  Node& lights = Part("EightBalance_Win_Lights");
  lights.SetVisible(IsFinal());
  lights.RunAction(act::Forever(act::RotateBy(5, 360)));
}

void EightBalance::StartCupStars() {
  if (!IsWinMatch()) return;
  addListFile("NormalTex.bundle/OtherEffect/CupStars.plist");
  Part("EightBalance_Center")
      .Add<Sprite>({.at = {40, 150}, .z = 10, .name = "CupStars", .scale = 1.3f}, "CupStar (1).png")
      ->RunAction(Looping("CupStar (%d).png", 30));
}

void EightBalance::StartPrizes() {
  Every(kPrizeCount, 0.1f, [this] { CountPrize(); });
  const Vec2 at = DesignCenter() - Vec2(0, 150);
  pFireParticle = Add<ParticleEmitter>({.at = at, .z = 1, .name = "PrizeShower"},
                                       "OtherImage.bundle/Particle/EightMatchGold.plist");
  if (IsWinMatch()) pFireParticle->SetScaleX(-1);
  iCoinSoundId = GameConfig::getInstance()->PlayEffect(kCoinRoll);
  After(kSecondRoll, 1, [this] { iCoinSoundId = GameConfig::getInstance()->PlayEffect(kCoinRoll); });
}

// One tick of the count: the same step goes onto the shown prize and off the pool. The last step
// may overshoot, so both ends are set exactly: with a total of 1000 and a step of 300 the prize
// reads 300, 600, 900, then 1000 instead of 1200, and the timer stops.
void EightBalance::CountPrize() {
  const std::int64_t total = std::abs(iPrizeTotal);
  const std::int64_t step = PrizeStep(iPrizeTotal);
  iShownPrize += step;
  iPoolLeft -= step;
  if (iShownPrize >= total) {
    iShownPrize = total;
    iPoolLeft = 0;
    CancelTimer(kPrizeCount);
    for (const char* name : {"EightBalance_Prop_Title", "EightBalance_Image_Coin", "EightBalanceLabel_WinCoin"})
      Part(name).SetVisible(false);
  }
  Part<Label>("EightBalance_Label_CoinLeft").SetText("+" + JxTool::MoneyToString(iShownPrize, " "));
  Part<Label>("EightBalanceLabel_WinCoin").SetText(JxTool::MoneyToString(iPoolLeft, " "));
}

void EightBalance::Firework() {
  addListFile("NormalTex.bundle/OtherEffect/FireEffcts.plist");
  const Vec2 panel = DesignCenter() - Vec2(480, 320);
  const int across = std::abs(std::rand()), up = std::abs(std::rand());
  // The remainders keep the burst inside the panel: x runs from 270 to 669 and y from 150 to 449,
  // measured from the panel's corner.
  auto* fire = Add<Sprite>({.at = panel + Vec2(270 + across % 400, 150 + up % 300),
                            .z = 3,
                            .name = "Firework",
                            .scale = 2.6f,
                            .color = colFire[static_cast<std::size_t>(std::rand() % 5)]},
                           "Fire_1.png");
  // The 18 frames last 0.9 s and a new burst comes every 0.8 s, so two overlap briefly; without
  // RemoveSelf they would pile up.
  fire->RunAction(act::Sequence(act::Animate(FrameRun("Fire_%d.png", 1, 18, 0.05f)), act::RemoveSelf()));
  PlaySound(FormatText("Sound.bundle/sfx_firework_%d.mp3", std::rand() % 4));
}

// The count also runs while it is hidden, and is cut to 3 once it may be shown. From 5 at that
// moment the label reads 3, 2, 1, 0, and the tick that shows 0 closes the panel.
void EightBalance::CloseTick() {
  if (bCountShown) {
    iCloseCount = std::min(iCloseCount, 3);
    pCountLabel->SetVisible(true);
    pMsgLabel->SetVisible(true);
    pCountLabel->SetText(FormatText("%d", iCloseCount));
    pMsgLabel->SetPosition({pCountLabel->GetX() - pCountLabel->GetWidth(), pCountLabel->GetY()});
  }
  if (iCloseCount > 0) {
    --iCloseCount;
    return;
  }
  CancelTimer(kClose);
  StopCoins();
  ReturnToBracket();
}

// May be called when no shower or sound was started. The exchange empties iCoinSoundId, so a
// second call does not stop the same sound again, and cancelling the timer keeps a pending second
// roll from starting after the stop.
void EightBalance::StopCoins() {
  if (pFireParticle) {
    if (auto* shower = dynamic_cast<ParticleEmitter*>(pFireParticle.Get())) shower->Stop();
    pFireParticle->SetVisible(false);
  }
  if (iCoinSoundId) GameConfig::getInstance()->StopEffect(*std::exchange(iCoinSoundId, std::nullopt));
  CancelTimer(kSecondRoll);
}

void EightBalance::ReturnToBracket() {
  if (EightMatchLayer* layer = EightMatchLayer::Running()) {
    // From here on the layer no longer counts as showing a result, so a closed room connection can
    // lead it to the login scene again.
    layer->SetMode(EGameLayerType::Entering);
    layer->ShowBracket();
  }
  HideLayerDown();
}
