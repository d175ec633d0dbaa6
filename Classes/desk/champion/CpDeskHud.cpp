// What stands around the table, and how score, hit points and time reach it.
#include <fmt/format.h>

#include <algorithm>

#include "Tool/AnimatePacker.h"
#include "data/UserDocData.h"
#include "desk/champion/CpGameDesk.h"
#include "desk/champion/hud/BossPanel.h"
#include "desk/champion/hud/CpDeskUserLayer.h"
#include "desk/champion/hud/HudLayout.h"
#include "desk/champion/hud/PuzzlePanel.h"
#include "desk/champion/hud/ScorePanel.h"
#include "desk/champion/puzzle/MechanismPreview.h"
#include "desk/champion/puzzle/MechanismViews.h"
#include "desk/screen/DeskScreen.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "framework/tool/JxTool.h"
#include "rules/stage/rack/CHeroLightningLogic.h"

using namespace engine;

namespace {

// The number of steps aimed at when the score rolls; ScoreTailEndCallBack derives the step size
// from it.
constexpr int kRollSteps = 30;
// Offsets from the boss's head. The length of this list also caps the bombs in one volley.
constexpr Vec2 kBombOffsets[] = {{-70, -15}, {10, 30}, {80, -10}, {-10, -70}, {0, 0}};
constexpr int kBombAnimations = 4;

Ref<SpriteFrame> PlayerHead() {
  const UserDocInfo& player = UserDoc().getuserInfo();
  return JxTool::GetHeadWithId(static_cast<std::int64_t>(player.userId), static_cast<std::int8_t>(player.sex),
                               static_cast<std::int8_t>(player.headKind), player.face, true);
}

Ref<SpriteFrame> OpponentHead(const MapData& stage) {
  // The opponent has no account, so the id, sex and kind are 0 and the stage's lvNpc selects the
  // face.
  return JxTool::GetHeadWithId(0, 0, 0, static_cast<std::int8_t>(stage.lvNpc), false);
}

std::string SheetOf(std::string_view animation) {
  return fmt::format("NormalTex.bundle/AnimationRes/{}.plist", animation);
}

// One animation name yields both files: "BossBomb" has its frames in BossBomb.plist and its
// animations in BossBomb.xml.
std::string FileOf(std::string_view animation) { return std::string(animation) + ".xml"; }

constexpr char kChampionSheet[] = "NormalTex.bundle/MainGame/Champion.plist";
constexpr char kPuzzleSheet[] = "NormalTex.bundle/MainGame/MainGame_4.plist";

}  // namespace

// ---- Building

void CpGameDesk::AddHud() {
  addListFile(kChampionSheet);
  Screen().buttons.talk->SetVisible(false);
  for (Node* row : {Screen().solids.panel, Screen().stripes.panel}) row->SetVisible(IsMode(MapMode::Normal));
  // Created once and kept hidden; SendScoreSpark restarts it for each flight.
  hud_.scoreSpark = Add<ParticleEmitter>({.z = 60}, "OtherImage.bundle/Particle/DeskScore.plist");
  StopAndHide(hud_.scoreSpark);
  // Parent of the short-lived effects: bombs, flying numbers and the knock-out picture.
  hud_.passing = Add<Node>({.z = kOverlayZ});
  Node& ballLayer = *Screen().table.ballLayer;
  hud_.shadowBalls = ballLayer.Add<Node>();
  parts_.views = ballLayer.Add<MechanismViews>({.z = -1}, this);
  parts_.preview = ballLayer.Add<MechanismPreview>({.name = "Preview"}, this);

  // The mode decides which panels exist, and the others stay null; code shared between modes tests
  // hud_.score or hud_.boss for that reason. The player's layer must come before AddDuelHud, which
  // adds parts to it.
  if (IsMode(MapMode::Normal) || IsMode(MapMode::NewPuzzle))
    hud_.player = Add<CpDeskUserLayer>({.z = 40}, CpDeskUserLayer::Side::Player, PlayerHead());
  if (IsMode(MapMode::Normal)) AddDuelHud();
  if (IsMode(MapMode::Lightning) || IsMode(MapMode::Endless)) AddBossHud();
  if (IsMode(MapMode::NewPuzzle)) AddPuzzleHud();
}

void CpGameDesk::AddDuelHud() {
  addListFile(SheetOf("CpScoreGreen"));
  hud_.player->AddDuelParts(UserDoc().getuserInfo().ShownName(), false);
  hud_.score = Add<ScorePanel>({.z = 41}, Stage());
  hud_.opponent = Add<CpDeskUserLayer>({.z = 40}, CpDeskUserLayer::Side::Opponent, OpponentHead(Stage()));
  hud_.opponent->AddDuelParts(info_.GetNpcName(), info_.IsBoss());
  PlaceHelpAndCue(hud::At(58, 244), hud::At(-58, 244), 0.7F);
}

void CpGameDesk::AddBossHud() {
  hud_.boss =
      Add<BossPanel>({.z = 42}, Stage(), info_.GetNpcName(), OpponentHead(Stage()), [this] { DeskScoreEndCallBack(); });
  // Reset and written here so that the clock shows the full time before RunClock first updates it.
  clock_.Reset(Stage().total_time);
  hud_.boss->Clock().SetText(clock_.Text());
  PlaceHelpAndCue(hud::At(-290, 300), hud::At(-350, 300), 0.6F);
}

void CpGameDesk::AddPuzzleHud() {
  addListFile(kPuzzleSheet);
  hud_.puzzle = Add<PuzzlePanel>(
      {.z = 40}, [this] { BtPuzzleHelp(); }, [this] { BtPuzzleRollBack(); });
  Screen().buttons.cue->Place({.at = hud::At(176, hud::kHeadY + 6), .scale = 1});
}

void CpGameDesk::PlaceHelpAndCue(Vec2 help, Vec2 cue, float scale) {
  Add<Menu>({.z = 43})->Add<MenuItem>({.at = help, .name = "ModeHelp", .scale = scale}, "Cp_Help_Normal.png",
                                      "Cp_Help_Press.png", [this] { BtHelp(); });
  Screen().buttons.cue->Place({.at = cue, .scale = scale});
}

// A puzzle has its panel's animations, a duel its score's.
std::vector<std::string_view> CpGameDesk::AnimationNames(MapMode mode) {
  // Prefetching, loading and freeing all take their names from here, so an addition reaches all
  // three. The views point at string literals and stay valid after the return.
  std::vector<std::string_view> names{"CpHoleLuck", "CpBallLuck", "GameClear", "BossBomb"};
  if (mode == MapMode::NewPuzzle)
    names.insert(names.end(), {"CpStarRotation", "CpBoundry", "CpEventShow", "CpEventHide"});
  if (mode == MapMode::Normal) names.insert(names.end(), {"CpScoreGreen", "CpScoreRed", "CpScoreYellow"});
  return names;
}

// Works from the stage passed in, since it runs before a desk for that stage exists.
void CpGameDesk::PrefetchPictures(const MapData& stage) {
  DeskLayer::PrefetchPictures();
  const int equipped = UserDoc().GetCurEquipProp(PropItemType::Table);
  // The desk is built with the equipped table's cloth and then shows the stage's.
  for (const int table : {equipped, TableFor(stage)}) TextureCache::Get().Prefetch(ClothPicture(false, table));
  FrameCache::Get().PrefetchSheet(kChampionSheet);
  if (stage.mode == MapMode::NewPuzzle) FrameCache::Get().PrefetchSheet(kPuzzleSheet);
  for (const std::string_view name : AnimationNames(stage.mode)) FrameCache::Get().PrefetchSheet(SheetOf(name));
}

void CpGameDesk::V_LoadAllFrameAction() {
  DeskLayer::V_LoadAllFrameAction();
  for (const std::string_view name : AnimationNames(Stage().mode)) {
    // The sheet goes in before the animations that are built from its frames.
    addListFile(SheetOf(name));
    AnimatePacker::getInstance()->loadAnimations(FileOf(name));
  }
}

void CpGameDesk::V_UnLoadAllFrameAction() {
  DeskLayer::V_UnLoadAllFrameAction();
  for (const std::string_view name : AnimationNames(Stage().mode))
    AnimatePacker::getInstance()->freeAnimations(FileOf(name));
}

// ---- The score

void CpGameDesk::RestoreScoreInfo() {
  // Must come first: it sets hud_.shownScore, which the boss's hit points are drawn from below.
  ShowScore(TargetScore());
  UpLifeCount();
  if (hud_.boss) hud_.boss->SetHpNum(hud_.shownScore, true);
  UpPuzzleDataInfo();
  // Taken here for the share card, which reports these stored counts rather than the ones left at
  // the end.
  share_.targets = Rules().GetLeftTarget();
  share_.shots = Rules().GetLeftCue();
}

void CpGameDesk::ShowScore(std::int64_t score) {
  // The shown score is recorded even without a score panel, because the boss modes keep their
  // progress in it.
  const std::int64_t before = std::exchange(hud_.shownScore, score);
  if (!hud_.score) return;
  hud_.score->SetScoreNum(score, Rules().GetCurWinRound());
  hud_.score->RunScoreFullAction(before, score);
}

void CpGameDesk::V_DeskActionEnd() {
  // The spark waits for the queue to empty, so one flight covers a whole run of feats. Bombs do
  // not wait, since ThrowBombs looks through the queue itself.
  if (hud_.score && Feats().queue.empty()) SendScoreSpark();
  if (hud_.boss && Feats().shown.kind == DeskActionType::Score) ThrowBombs();
}

void CpGameDesk::SendScoreSpark() {
  // Cancels a flight still under way, whose closing call would otherwise start a second roll.
  hud_.scoreSpark->StopAllActions();
  // With nothing gained the flight is skipped, but the roll still runs because it leads to
  // DeskScoreEndCallBack.
  if (TargetScore() <= hud_.shownScore) return ScoreTailEndCallBack();
  RestartAt(hud_.scoreSpark, DesignCenter() + Vec2(280, 20));
  PlaySound("Sound.bundle/Cp_HeartMove.mp3");
  hud_.scoreSpark->RunAction(act::Sequence(act::MoveTo(0.6F, hud_.score->ScorePlace()), act::Delay(0.3F),
                                           act::Call([this] { ScoreTailEndCallBack(); })));
}

void CpGameDesk::ScoreTailEndCallBack() {
  hud_.scoreSpark->Stop();
  // The division rounds down and the rest adds steps: a gap of 1000 gives steps of 33 and takes 31
  // of them. The minimum of 1 keeps a gap under 30 moving.
  const std::int64_t step = std::max<std::int64_t>(std::abs(TargetScore() - hud_.shownScore) / kRollSteps, 1);
  CancelTimer(kRollTimer);
  Every(kRollTimer, 0.01F, [this, step] { ScoreRollTime(step); });
}

void CpGameDesk::ScoreRollTime(std::int64_t step) {
  // The clamp works in both directions and shortens the last step, so the score lands on the
  // target without passing it. If the two are already equal, the first tick ends the roll
  // silently.
  const std::int64_t change = std::clamp(TargetScore() - hud_.shownScore, -step, step);
  ShowScore(hud_.shownScore + change);
  if (change != 0) PlaySound("Sound.bundle/Cp_ScoreRoll.mp3");
  if (hud_.shownScore != TargetScore()) return;
  // Stopped before the closing call, so that the roll cannot report its end twice.
  CancelTimer(kRollTimer);
  DeskScoreEndCallBack();
}

// ---- The boss

void CpGameDesk::ThrowBombs() {
  // The feat on show comes first, so there is at least one hit and therefore always a last bomb.
  std::vector<std::int64_t> hits{Feats().shown.score};
  for (const DeskAction& action : Feats().queue) {
    if (action.score > 0) hits.push_back(action.score);
  }
  // Seven hits still make five bombs, started 0.4 seconds apart from 0 to 1.6. The last one
  // settles the remaining two through ShowHpLessAction.
  const int bombs = static_cast<int>(std::min(hits.size(), std::size(kBombOffsets)));
  for (int i = 0; i < bombs; ++i) {
    const Vec2 place = hud_.boss->HeadPlace() + kBombOffsets[i];
    // The hit is copied into the closure because the vector is gone by the time the bomb goes off.
    const auto explode = [this, i, place, hit = hits[i], last = i == bombs - 1] {
      BombEffectCallBack(i, place, hit, last);
    };
    // There are fewer animations than bombs, so the fifth bomb reuses BossBomb_4.
    const std::string animation = fmt::format("BossBomb_{}", std::min(i + 1, kBombAnimations));
    hud_.passing->Add<Sprite>({.at = place})
        ->RunAction(act::Sequence(act::Delay(0.4F * static_cast<float>(i)), act::Call(explode),
                                  AnimatePacker::getInstance()->getAnimate(animation), act::RemoveSelf()));
  }
  hud_.boss->Shake(bombs);
}

void CpGameDesk::BombEffectCallBack(int bomb, Vec2 place, std::int64_t hit, bool last) {
  PlaySound(fmt::format("Sound.bundle/Cp_Boss{}.mp3", bomb + 1));
  auto* number =
      hud_.passing->Add<DigitLabel>({.at = place, .z = 1, .anchor = anchor::kCenter}, fmt::format("/{}", hit),
                                    addImgFile("OtherImage.bundle/Num/Lightning_Less_Hp_Num.png"), Size(21, 29), '/');
  // The label is centred on its place, so half its width must fit before the right edge: a number
  // 100 wide in a design of 1000 stops at 950.
  number->SetX(std::min(place.x, DesignSize().width - number->GetWidth() / 2));
  number->RunAction(hud::FlyOffAfter(0.5F));
  ShowHpLessAction(hit, last);
}

// The last bomb also carries the feats for which there was none.
void CpGameDesk::ShowHpLessAction(std::int64_t hit, bool last) {
  // Earlier bombs are held at the target and the last one jumps to it. From 300 towards 500, hits
  // of 150 and 20 show 450 and then 500.
  hud_.shownScore = last ? TargetScore() : std::min(hud_.shownScore + hit, TargetScore());
  hud_.boss->SetHpNum(hud_.shownScore, !last);
}

bool CpGameDesk::ShowNpcHpEnd() {
  // The exchange stands last, so the flag is spent only when there is a boss and no result has
  // gone out. Later calls return false.
  if (!hud_.boss || run_.resultSent || std::exchange(run_.knockOutShown, true)) return false;
  // The wait grows with the feats still queued: three of them make 3.4 seconds.
  After(kKnockOutTimer, static_cast<float>(Feats().queue.size()) * 1.1F + 0.1F, [this] { DelayToShow(); });
  return true;
}

void CpGameDesk::DelayToShow() {
  const bool won = Rules().GetLastStar() > 0;
  // Tested again because the result may have been sent during the wait. A lost endless run shows
  // no picture.
  if (run_.resultSent || (!won && IsMode(MapMode::Endless))) return;
  PlaySound(won ? "Sound.bundle/Cp_KO.mp3" : "Sound.bundle/Cp_Timeover.mp3");
  const char* picture =
      won ? "OtherImage.bundle/OtherImg/CpGame_Ko.png" : "OtherImage.bundle/OtherImg/CpGame_TimeOver.png";
  hud_.passing->Add<Sprite>({.at = DesignCenter() + Vec2(500, 0), .z = 2}, addImgFile(picture))
      ->RunAction(act::Sequence(act::MoveTo(0.3F, DesignCenter() + Vec2(40, 0)), act::MoveTo(0.1F, DesignCenter())));
}

void CpGameDesk::UpLifeCount() {
  // Endless mode has a boss panel, so hud_.boss needs no check here.
  if (IsMode(MapMode::Endless)) hud_.boss->SetLives(Rules().GetLeftLife());
}

// ---- Lightning

void CpGameDesk::RunClock(float seconds) {
  // Ticks are cut down to whole seconds; at 60 ticks a second, 119 left would count as 1.
  clock_.Update(Rules().GetLeftTick() / static_cast<int>(HERO_ZONE::kHeroTicksPerSecond), seconds);
  hud_.boss->Clock().SetText(clock_.Text());
  if (Rules().UnMovingTickPass() != static_cast<int>(HERO_ZONE::HeroClockResult::TimeUp)) return;
  // The outcome is set and input is shut off before DeskScoreEndCallBack, so the stage already
  // counts as over when that runs.
  run_.outcome = StepOutcome::StageOver;
  I_RestoreTouchNode();
  Flags().touchEnabled = false;
  Screen().buttons.menu->SetEnabled(false);
  V_CleanGameScene();
  DeskScoreEndCallBack();
}

void CpGameDesk::ShowStepTime() {
  const int seconds = Rules().GetCurStepTime();
  if (seconds == 0) return;
  hud_.passing
      ->Add<Label>({.at = hud_.boss->Clock().GetPosition() + Vec2(50, 0)}, fmt::format("{:+}", seconds),
                   hud::Numerals(20, 2))
      ->RunAction(hud::FlyOffAfter(2));
}

void CpGameDesk::ShowShadowBalls() {
  if (!Rules().GetShadowBalls()) return;
  const Size size(Metrics().ballDiameter, Metrics().ballDiameter);
  for (const HERO_ZONE::HeroShadowBall& shadow : *Rules().GetShadowBalls()) {
    // Unused slots in the list hold kNone, which has no position or picture.
    if (shadow.ball == shadow.kNone) continue;
    // A cycle lasts 5.6 seconds: 2 of rest, three blinks in 0.6 and 3 more of rest. It repeats
    // until StopShadowAction removes the sprite.
    hud_.shadowBalls
        ->Add<Sprite>({.at = Rules().GetBallViewPos(shadow.ball), .size = size, .opacity = 120},
                      fmt::format("BallDeskLayer_BallInHole_{}.png", shadow.ball))
        ->RunAction(act::Forever(act::Delay(2), act::Blink(0.6F, 3), act::Delay(3)));
  }
  // The strip is restored only if there is a shadow ball to see. A list holding nothing but kNone
  // leaves it alone.
  if (!hud_.shadowBalls->GetChildren().empty()) I_RestoreBallInLine(false);
}

// The endless blinking runs on the sprites themselves, so removing them ends it.
void CpGameDesk::StopShadowAction() { hud_.shadowBalls->RemoveAllChildren(); }
