// What the table view does with a potted ball: the strip, the luck marks and the players' rows of icons.
#include "Tool/AnimatePacker.h"
#include "desk/view/DeskLayer.h"
#include "desk/view/NodeMoves.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"
#include "rules/stage/mechanism/CHeroMechanisms.h"

using namespace engine;

namespace {

// Marks a ball that enters the strip without having dropped into a pocket; real pockets count from
// 0.
constexpr int kNoPocket = -1;
constexpr int kWideDropPace = 4;
constexpr int kAnnouncementZ = 100;
constexpr char kBlackBallShow[] = "BlackBallShow";

// Keeps a ball from being listed twice if it is reported again.
void AddOnce(std::vector<int>& balls, int ball) {
  if (std::ranges::count(balls, ball) == 0) balls.push_back(ball);
}

// Of 1 to 15.
std::vector<int> BallsOffTable(const PoolBaseEx& rules, bool withBlack) {
  std::vector<int> balls;
  const CPoolBase* table = rules.GetKqGameBase();
  // The table is tested in the loop condition, so a missing one gives an empty list.
  for (int ball = kFirstSolid; table && ball < kPoolBallCount; ++ball) {
    if (!table->IsBallOnPool(ball) && (withBlack || ball != kEightBall)) balls.push_back(ball);
  }
  return balls;
}

void PopIn(Sprite* icon, int ball, ActionRef then = nullptr) {
  icon->SetPicture(FormatText("BallDeskLayer_BallInHole_%d.png", ball));
  // Made visible at once, while still small. AddBallToUserHoleInfo relies on this, as it looks for
  // the first hidden icon.
  icon->Place({.scale = 0.1F, .visible = true});
  icon->RunAction(act::Sequence(act::ScaleTo(0.3F, 1), then));
}

void PlayAtPocket(Sprite* sprite, const char* animation, Vec2 pocket) {
  sprite->Place({.at = pocket, .scale = 1.2F, .visible = true});
  sprite->RunAction(act::Sequence(AnimatePacker::getInstance()->getAnimate(animation), act::Hide()));
}

// Both rows fill from the middle of the screen outwards.
void LayOutSlots(UserBallInhole& row, bool left) {
  for (std::size_t slot = 0; slot < row.slots.size(); ++slot) {
    // With 7 slots, slot 0 of the left row lies at 6 pitches and slot 6 at 0, while the right row
    // starts with slot 0 at 0.
    const float x = UserBallInhole::kSlotPitch * static_cast<float>(left ? row.slots.size() - 1 - slot : slot);
    for (Sprite* part : {row.slots[slot], row.covers[slot], row.icons[slot]}) part->SetX(x);
  }
}

}  // namespace

void DeskLayer::BallToHole(bool firstShot, bool isTarget, int pocket, int ball) {
  AddBallToLine(ball, pocket);
  const bool byUser = V_IsUserOnStep();
  // A wrong ball potted by the user, or the cue ball potted by anyone, resets next. Another
  // player's other pots leave it alone.
  if ((byUser && !isTarget) || ball == kCueBall) targets_.next = 0;
  // The effect is tried only for a target and only if the setting has one. When it does play, the
  // luck animations are held back, but the marks are still collected.
  const bool cueEffectPlayed =
      isTarget && GameConfig::getInstance()->HasCueEffect() && I_ShowCueInHoleAction(equipment_.cueId, pocket);
  if (byUser && isTarget) {
    targets_.next = static_cast<std::uint16_t>(ball);
    CollectLuck(pocket, ball, !cueEffectPlayed);
  }
  // The icon rows serve versus 8-ball only, and the cue ball and the black belong to neither
  // group.
  if (IsSnooker() || !V_IsVsMode() || ball == kCueBall || ball == kEightBall) return;
  if (firstShot) AddOnce(potted_.onBreak, ball);
  AddOnce(ball < kEightBall ? potted_.solids : potted_.stripes, ball);
  AddBallToUserHoleInfo(ball);
}

void DeskLayer::CollectLuck(int pocket, int ball, bool animate) {
  const DeskScreen::Luck& luck = screen_.luck;
  const Vec2 center = rules_.GetHoleInfo(pocket).center;
  // Pocket and ball are checked separately, so one pot can collect both. Each index is then set to
  // kNoLuck, which prevents a second collection.
  if (pocket == targets_.luckPocket) {
    StopAndHide(luck.pocketMarker);
    if (animate) PlayAtPocket(luck.pocketAnimation, "CpHoleLuck", center);
    targets_.luckPocket = DeskTargets::kNoLuck;
  }
  if (ball == targets_.luckBall) {
    // The same sprite marks the ball and then plays the effect at the pocket, so it has to be
    // stopped before it is used again.
    StopAndHide(luck.ballAnimation);
    StopAndHide(luck.ballParticle);
    if (animate) PlayAtPocket(luck.ballAnimation, "CpBallLuck", center);
    targets_.luckBall = DeskTargets::kNoLuck;
  }
}

// ---- The strip

void DeskLayer::InitStrip() {
  strip_.SetRail({.layout = screen_.table.stripLayout,
                  .screenCenter = DesignCenter(),
                  .tableScale = metrics_.scale,
                  .exists = screen_.table.strip->IsVisible()});
}

void DeskLayer::AddBallToLine(int ball, int pocket) {
  if (ball == (IsSnooker() ? kFirstColour : kFirstSolid)) teaching_.targetPotted = true;
  if (pocket == kNoPocket) {
    strip_.RollIn(ball);
  } else {
    // A random pace from 0 to kFastestPace; from kWideDropPace on, the ball takes the wide curve.
    const int pace = static_cast<int>(lrand48() % (PocketStrip::kFastestPace + 1));
    strip_.Drop(ball, rules_.GetBallViewPos(ball), rules_.GetHoleBezier(pocket, pace >= kWideDropPace), pace);
  }
  // Takes out balls that are back on the table. The ball just added would go too if the table
  // still counted it, so a pot has to be registered there first.
  for (int other = 0; other < kPoolBallCount; ++other) {
    if (rules_.GetKqGameBase()->IsBallOnPool(other)) strip_.Remove(other);
  }
}

void DeskLayer::UpBallInLine() {
  strip_.Step();
  const bool railHidden = !screen_.table.strip->IsVisible();
  // At most one ball leaves per call, and none while it is still dropping. With the rail hidden
  // any ball leaves; otherwise only the cue ball does, and only outside the teaching stages.
  const auto leaves = std::ranges::find_if(strip_.Balls(), [&](const BallInLine& entry) {
    if (entry.state == BallInLine::State::Dropping) return false;
    return railHidden || (entry.ball == kCueBall && teaching_.teachStage == 0);
  });
  if (leaves == strip_.Balls().end()) return;
  // Copied first, because the entry that leaves points to is gone after Remove.
  const int ball = leaves->ball;
  strip_.Remove(ball);
  if (ball == kCueBall) {
    // This is the change that FinishShot put off after a scratch. RestoreHandPos needs the ball to
    // be in hand already, so it comes second.
    state_.ChangeDeskState();
    state_.RestoreHandPos();
  }
}

void DeskLayer::I_RestoreBallInLine(bool full) {
  if (IsSnooker()) return;
  if (!full) return RestoreBallToLine();
  strip_.Clear();
  // The black is left out here, whereas RestoreBallToLine may keep it.
  for (const int ball : BallsOffTable(rules_, false)) AddBallToLine(ball, kNoPocket);
}

void DeskLayer::RestoreBallToLine() {
  if (IsSnooker()) return strip_.Clear();
  // In versus play the black is listed only if the strip already holds it; otherwise it is listed
  // whenever it is off the table.
  std::vector<int> balls = BallsOffTable(rules_, !V_IsVsMode() || strip_.Find(kEightBall));
  std::erase_if(balls, [this](int ball) { return !BelongsInStrip(ball); });
  // Balls already in the strip come first and new ones queue behind them, each part in order of
  // number. If 5 is in the strip and 2, 5 and 9 are off the table, the line is 5, 2, 9.
  std::ranges::stable_partition(balls, [this](int ball) { return strip_.Find(ball) != nullptr; });
  strip_.LineUp(balls);
}

// A puzzle's spare balls, and those that a mechanism hides, are off the table without having been potted.
bool DeskLayer::BelongsInStrip(int ball) {
  // Outside puzzles the pointer stays null, and every ball belongs.
  const CHeroMechanisms* mechanisms = mode_ == GameRealMode::Puzzle ? rules_.GetHeroMechanisms() : nullptr;
  return !mechanisms || (puzzle_.roles.contains(ball) && !mechanisms->IsVirtualOnPool(ball));
}

// ---- The rows of icons

void DeskLayer::HideBallIcons() {
  for (UserBallInhole* row : {&screen_.solids, &screen_.stripes}) {
    for (Sprite* icon : row->icons) StopAndHide(icon);
    row->panel->RemoveChildByName(kBlackBallShow);
  }
}

void DeskLayer::RestoreUserBallInfo() {
  // Emptied first, since the balls are then added without a check for duplicates. The list of
  // balls potted on the break is not filled again.
  potted_ = {};
  HideBallIcons();
  if (IsSnooker()) return;
  for (const int ball : BallsOffTable(rules_, false)) {
    (ball < kEightBall ? potted_.solids : potted_.stripes).push_back(ball);
    AddBallToUserHoleInfo(ball);
  }
}

void DeskLayer::AddBallToUserHoleInfo(int ball) {
  // Until the groups are decided a pot is only remembered in potted_, from which I_ShowWhoIsSingle
  // fills the rows later.
  if (rules_.GetWhoIsSingle() == PoolBaseEx::kOpenTable || !V_IsVsMode() || !flags_.groupsDecided) return;
  UserBallInhole& row = ball < kEightBall ? screen_.solids : screen_.stripes;
  // The first hidden icon is the next free slot; a full row takes no more balls.
  const auto icon = std::ranges::find(row.icons, false, &Node::IsVisible);
  if (icon == row.icons.end()) return;
  // Filling the last slot starts the show of the black ball. The row can be captured by reference
  // because it is part of screen_, not a local.
  PopIn(*icon, ball, *icon == row.icons.back() ? act::Call([this, &row] { ShowBlackBallAction(row); }) : nullptr);
}

void DeskLayer::ShowBlackBallAction(UserBallInhole& row) {
  float delay = 0;
  for (Sprite* icon : row.icons) {
    // The icons shrink one after another, each 0.05 seconds behind the one before. Of 7, the last
    // starts at 0.3 and is hidden at 0.5 seconds.
    icon->RunAction(act::Sequence(act::Delay(delay), act::ScaleTo(0.2F, 1, 0.1F), act::Hide()));
    delay += 0.05F;
  }
  const Sprite* middle = row.icons[row.icons.size() / 2];
  auto* show = row.panel->Add<Sprite>({.at = middle->GetPosition(), .z = middle->GetZ() + 1, .name = kBlackBallShow},
                                      "BlackBall (1).png");
  show->RunAction(act::Sequence(AnimatePacker::getInstance()->getAnimate("BlackBall"), act::Hide(),
                                act::Call([this, &row] { ShowLastBlackBallAction(row); }), act::RemoveSelf()));
}

void DeskLayer::ShowLastBlackBallAction(UserBallInhole& row) {
  // The icon may still be running its shrinking action, whose final hide would make the black
  // disappear again.
  row.icons.front()->StopAllActions();
  PopIn(row.icons.front(), kEightBall);
}

bool DeskLayer::I_ShowWhoIsSingle(bool solidsOnLeft, bool fromStatus) {
  if (rules_.GetWhoIsSingle() == PoolBaseEx::kOpenTable || !V_IsVsMode()) return false;
  if (fromStatus) {
    // From a stored status the side follows from the rules and the argument is ignored; no banner
    // is shown then.
    solidsOnLeft = rules_.GetWhoIsSingle() == 0;
  } else if (!IsSnooker()) {
    I_ShowDeskTipAction(solidsOnLeft);
  }
  for (UserBallInhole* row : {&screen_.solids, &screen_.stripes}) {
    // The stripes take whichever side the solids do not.
    const bool left = (row == &screen_.solids) == solidsOnLeft;
    row->panel->SetPosition(BallRowPosition(left, rules_.HasStageLogic()));
    if (!rules_.HasStageLogic()) LayOutSlots(*row, left);
  }
  // The rows are emptied and filled again from potted_, so balls potted before the groups were
  // decided appear now, and a repeated call does not double them.
  HideBallIcons();
  for (const int ball : potted_.solids) AddBallToUserHoleInfo(ball);
  for (const int ball : potted_.stripes) AddBallToUserHoleInfo(ball);
  V_UpdatePlayerInfo();
  return true;
}

void DeskLayer::I_ShowDeskTipAction(bool solids) {
  const std::string picture = JxTool::GetResOtherType(solids ? "Desk_User_Solids.png" : "Desk_User_Stripes.png");
  auto* banner = Add<Sprite>({.at = {DesignCenter().x, -320}, .z = kAnnouncementZ}, picture);
  // The banner is on show for 0.4 + 2 + 0.6 = 3 seconds and then removes itself, so nothing has to
  // keep track of it.
  banner->RunAction(act::Sequence(act::MoveTo(0.4F, DesignCenter() + Vec2(0, -30)), act::Delay(2), act::FadeOut(0.6F),
                                  act::RemoveSelf()));
}
