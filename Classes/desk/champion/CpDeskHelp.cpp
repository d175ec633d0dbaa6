// The help windows, the teaching bubbles, and the picture for the share card.
#include <fmt/format.h>

#include "data/UserDocData.h"
#include "desk/champion/CpGameDesk.h"
#include "desk/champion/hud/PuzzlePanel.h"
#include "desk/champion/puzzle/MechViewInfo.h"
#include "desk/champion/puzzle/PuzzleLessons.h"
#include "desk/ports/ChampionPorts.h"
#include "engine/render/RenderTexture.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "framework/base/Port.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

// At scale 1; SharePuzzleResult multiplies it by the desk's scale.
constexpr Size kTablePicture{972, 539};

std::string LessonText(int step, const MapData& stage) {
  const std::string text = Loc(fmt::format("KEY_CHANPIONTEACH_DLG{}", step));
  if (step != puzzle_step::kCounts) return text;
  // The shots stand for "%d" and the targets for "%u", in whichever order the language has them.
  return text.find("%d") < text.find("%u") ? FormatText(text, stage.total_cue, stage.target_ball)
                                           : FormatText(text, stage.target_ball, stage.total_cue);
}

}  // namespace

// True means that the help port exists, not that a window opened: in puzzle mode nothing is shown
// and closed is not called.
bool CpGameDesk::ShowModeHelp(Callback closed) {
  auto* help = Port<ChampionHelpPort>::Get();
  if (!help) return false;
  if (IsMode(MapMode::Normal)) help->ShowNormalHelpLayer(closed, info_.IsBoss());
  if (IsMode(MapMode::Lightning)) help->ShowLightningHelp(closed);
  if (IsMode(MapMode::Endless)) help->ShowEndLessHelp(closed);
  return true;
}

void CpGameDesk::ShowGameHelpLayer() {
  // The game starts when the window closes, or at once when there is no port to show one.
  if (!ShowModeHelp(WhileAlive(this, [this] { StarGameCallBack(); }))) StarGameCallBack();
}

void CpGameDesk::BtHelp() {
  // The empty callback keeps help opened during play from starting the game again.
  ShowModeHelp([] {});
}

void CpGameDesk::BtPuzzleHelp() {
  PlayButtonSound();
  if (auto* help = Port<ChampionHelpPort>::Get()) help->ShowDecodeHelp();
}

// ---- Teaching bubbles

void CpGameDesk::getPuzzleHelpIndex() {
  // The record of shown lessons is kept per user, so accounts on one device are taught separately.
  const std::string key = fmt::format("HelpIndex_{}", UserDoc().getuserInfo().userId);
  const bool hasFixedBall = getBallIndex(PuzzleBallType::Fixed) != PoolBaseEx::kNoBall;
  PuzzleLessons lessons = ChoosePuzzleLessons(Stage(), hasFixedBall, Settings::Get().GetString(key));
  // Saved before the first bubble appears, so the record does not depend on the player finishing
  // the lessons.
  Settings::Get().Save(key, lessons.shown);
  // Replacing the whole struct also resets the step index and the remembered point and bubble.
  guide_ = {.steps = std::move(lessons.steps)};
}

void CpGameDesk::ShowPuzzleHelpLayer() {
  // Checked before the lessons are chosen, so that none is recorded without a way to show it.
  // ShowGuideStep relies on this check when it uses the port.
  if (!Port<ChampionHelpPort>::Get()) return;
  getPuzzleHelpIndex();
  ShowGuideStep();
}

void CpGameDesk::ShowGuideStep() {
  // The old bubble goes before the end test, so the last one is removed as well when the steps run
  // out. The sequence advances through PuzzleGuideCallBack, which the guide layer triggers.
  if (guide_.bubble) guide_.bubble->RemoveFromParent();
  if (guide_.index >= guide_.steps.size()) return;
  DrawTechHead(guide_.steps[guide_.index]);
  Port<ChampionHelpPort>::Get()->ShowPuzzleGuideLayer(static_cast<int>(guide_.index),
                                                      WhileAlive(this, [this] { PuzzleGuideCallBack(); }));
}

void CpGameDesk::PuzzleGuideCallBack() {
  ++guide_.index;
  ShowGuideStep();
}

void CpGameDesk::DrawTechHead(int step) {
  // Stored before the bubble is built, and kept as the fallback for a later step that finds no
  // ball.
  guide_.point = GuidePoint(step);
  guide_.bubble = GetParent()->Add<TeachBubble>({.z = 1, .name = "TeachBubble"},
                                                addImgFile("OtherImage.bundle/OtherImg/Champion_Teach_dlg.png"),
                                                LessonText(step, Stage()), guide_.point, step == puzzle_step::kCounts);
}

Vec2 CpGameDesk::GuidePoint(int step) {
  if (step == puzzle_step::kCounts) return PuzzlePanel::CountsPlace() + Vec2(40, -70);
  // Steps from kStar on are mechanism types shifted by kStar, so kStar + 2 points at type 2. Steps
  // up to kFixed are ball roles.
  if (step >= puzzle_step::kStar)
    return getMechanismsPos(Rules(), static_cast<HeroMechanismType>(step - puzzle_step::kStar));
  const int ball = step <= puzzle_step::kFixed ? getBallIndex(static_cast<PuzzleBallType>(step)) : PoolBaseEx::kNoBall;
  return ball == PoolBaseEx::kNoBall ? guide_.point : Rules().GetBallViewPos(ball);
}

// ---- The share card

void CpGameDesk::StartScreenshot() {
  if (!Rules().IsInGame()) return;
  if (!again_) {
    // The picture is rendered between hiding and showing, so it contains no cue or aiming line.
    // The lessons start afterwards for the same reason: their bubbles hang on the parent node that
    // is rendered.
    showCueAndUniqueHitPercentPanel(false);
    GetDeskImage();
    After(0.8F, [this] { showCueAndUniqueHitPercentPanel(true); });
  }
  if (IsMode(MapMode::NewPuzzle)) ShowPuzzleHelpLayer();
}

void CpGameDesk::GetDeskImage() {
  const std::string path = Files::Get().WritablePath() + "screenShot.jpg";  // not a resource
  const auto picture = Create<RenderTexture>(DesignSize(), 1.0F);
  picture->Render(*GetParent());
  // The path changes only after a successful save, so the share card is not pointed at a file that
  // failed to write.
  if (picture->Save(path)) share_.screenshotPath = path;
}

// Works through opacity, which leaves the visible flags of these nodes as other code set them.
void CpGameDesk::showCueAndUniqueHitPercentPanel(bool show) {
  const int opacity = show ? kOpaque : 0;
  for (NineSlice* segment : Screen().aim.segments) segment->SetOpacity(opacity);
  Screen().aim.ghostBall->SetOpacity(opacity);
  Screen().cue.stick->SetOpacity(opacity);
  show ? RestartCueEffect() : StopCueEffect();
  // The state is asked again because play may have left aiming by the time the delayed call
  // restores the view.
  I_HitPercentPanel(show && State().GetCurDeskState() == DeskStateType::Aiming);
}

void CpGameDesk::SharePuzzleResult(bool success, const std::string& title, const std::string& text,
                                   const std::string& link) {
  auto* share = Port<PuzzleSharePort>::Get();
  if (!share) return;
  // Scene heights count from the bottom and the picture's from the top: a centre at 300 in a
  // height of 640 becomes 340.
  const Vec2 centerFromTop(TableCenter().x, DesignSize().height - TableCenter().y);
  share->ShowDecodeShare({share_.screenshotPath, Rect::Around(centerFromTop, kTablePicture * Metrics().scale), success,
                          title, text, link, share_.targets, share_.shots});
}
