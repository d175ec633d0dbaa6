// Which balls the table view draws, and where.
#include "desk/balls/BallPainter.h"
#include "desk/view/DeskLayer.h"
#include "engine/render/Sprite.h"
#include "framework/base/FormatText.h"

using namespace engine;

namespace {

bool IsEditor(DeskLayer& desk) { return desk.Puzzle().editing && desk.GetName() == "PuzzleEditGameDesk"; }

}  // namespace

// The desk passes itself as the resource pool. This must run before the first DrawBall, which uses
// painter_ without a check.
void DeskLayer::InitMeshObj() { painter_ = std::make_unique<BallPainter>(*this, metrics_, rules_.GetBallRadius()); }

void DeskLayer::Draw(Renderer& renderer, const Affine& toWorld) {
  // The null check covers IsBallDrawn and DrawBall too, since both dereference the game base.
  if (flags_.ballsShown && rules_.GetKqGameBase()) {
    // The cue ball comes last, since in hand it passes over the others.
    const int count = rules_.GetAllBallCount();
    // With 16 balls the places 1 to 16 give balls 1 to 15 and then 0. A count of zero skips the
    // loop, so the remainder is never taken by zero.
    for (int place = 1; place <= count; ++place) {
      if (IsBallDrawn(place % count)) DrawBall(renderer, toWorld, place % count);
    }
  }
  V_OnDraw();
}

// The tests run from the strongest reason to the weakest: editor and mark rules first, then the
// table, then the strip. A ball on the table never consults the strip, and a cue ball in neither
// place still shows while in hand outside the teaching stages.
bool DeskLayer::IsBallDrawn(int ball) {
  if (IsEditor(*this) && mode_ == GameRealMode::Puzzle && !puzzle_.roles.contains(ball)) return false;
  if (puzzle_.editing && puzzle_.shownAsMarks.contains(ball)) return false;
  const CPoolBase& table = *rules_.GetKqGameBase();
  if (table.IsBallOnPool(ball)) return !puzzle_.notDrawn.contains(ball);
  if (const BallInLine* entry = strip_.Find(ball)) return entry->IsShown();
  return ball == kCueBall && table.IsCueBallInHand() && teaching_.teachStage == 0;
}

void DeskLayer::DrawBall(Renderer& renderer, const Affine& toWorld, int ball) {
  const CPoolBase& table = *rules_.GetKqGameBase();
  BallPainter::Ball look{.index = ball,
                         .position = rules_.GetBallViewPos(ball),
                         .orientation = rules_.GetBallViewWpos(ball),
                         .scale = metrics_.scale};
  if (const auto role = puzzle_.roles.find(ball); mode_ == GameRealMode::Puzzle && role != puzzle_.roles.end()) {
    look.role = role->second;
  }
  const bool onTable = table.IsBallOnPool(ball);
  // The strip entry replaces the position but builds on the rest: its roll is applied after the
  // ball's own orientation, and its scale multiplies the desk's. A desk scale of 0.8 and an entry
  // scale of 0.5 draw the ball at 0.4.
  if (const BallInLine* entry = onTable ? nullptr : strip_.Find(ball)) {
    look.position = entry->position;
    look.orientation = Compose(look.orientation, entry->roll);
    look.scale *= entry->scale;
    look.inPocket = entry->state == BallInLine::State::Dropping;
  }
  painter_->Draw(renderer, toWorld, look);
  if (onTable && IsEditor(*this)) painter_->DrawMarks(renderer, toWorld, look, table.IsBallPosValid(ball));
}

// Changes the set alone; the sprites follow when UpdateRoleMarks runs. The cue ball is refused, so
// it cannot be hidden this way.
void DeskLayer::SetPuzzleBallShow(int ball, bool show) {
  if (ball == kCueBall) return;
  if (show) {
    puzzle_.shownAsMarks.erase(ball);
  } else {
    puzzle_.shownAsMarks.insert(ball);
  }
}

void DeskLayer::UpdateRoleMarks() {
  for (int ball = 0; ball < kPoolBallCount; ++ball) {
    Sprite* mark = screen_.roleMarks[static_cast<std::size_t>(ball)];
    const auto role = puzzle_.roles.find(ball);
    mark->SetVisible(role != puzzle_.roles.end() && puzzle_.shownAsMarks.contains(ball));
    // A visible mark implies that the role was found, which is what makes role->second valid
    // below.
    if (!mark->IsVisible()) continue;
    mark->SetPicture(FormatText("Desk_Aim_%dBall_Big.png", static_cast<int>(role->second)));
    mark->SetPosition(rules_.GetBallViewPos(ball));
  }
}
