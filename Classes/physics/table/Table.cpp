#include "physics/table/Table.h"

#include "physics/contact/Detection.h"

namespace KQBASE {

Table::Table(int ballCount, const Playfield& unsized)
    : field_(unsized), stepper_(field_, *this, ballCount), pocketedInShot_(ballCount) {
  SetBalls({balls_.data(), ballCount});
  for (int i = 0; i < ballCount; ++i) balls_[i].RandomWPos(nullptr);
  lastBallInPocket_.fill(-1);
}

void Table::InitPool(float viewLength, float viewWidth, float viewRadius) {
  InitPoolEx(viewLength, viewWidth, viewRadius, 0);
}

void Table::BeginRack() {
  isGameEnded_ = false;
  SetMovingCount(0);
  if (CPoolStage* stage = GetPoolStage()) stage->Clear();
  InitCueHit();
  PlaceBall(kCueBall, {});
}

void Table::FinishRack(int* seed) {
  for (CPoolBall& ball : OwnBalls()) {
    ball.Restart(BallStatus::OnTable);
    ball.RandomWPos(seed);
  }
  balls_[kCueBall].SetOnPool(false);
  lastBallInPocket_.fill(-1);
}

bool Table::IsCueBallInHand() const { return !isGameEnded_ && !IsBallOnPool(kCueBall) && IsStopped(); }

bool Table::IsCueBallReady() const { return !isGameEnded_ && IsBallOnPool(kCueBall) && IsStopped(); }

void Table::Reset() {
  for (CPoolBall& ball : OwnBalls()) ball.Restart(BallStatus::NotInPlay);
  SetMovingCount(0);
  cue_ = {.aim = cue_.aim};
  if (CPoolStage* stage = GetPoolStage()) stage->Reset();
  isGameEnded_ = true;
}

Table::ViewPosition* Table::GetBallPos(int ball, ViewPosition* out) const {
  const Vector3 position = Balls().Has(ball) ? balls_[ball].position : field_.OnCloth({});
  (*out)[0] = field_.ToView(position.x);
  (*out)[1] = field_.ToView(position.y);
  (*out)[2] = field_.ToView(position.z - field_.radius);
  return out;
}

void Table::GetBallWPos(int ball, float (*out)[4][4]) const {
  const Matrix16 orientation = Balls().Has(ball) ? balls_[ball].orientation : Matrix16::Identity();
  for (std::size_t i = 0; i < orientation.elements.size(); ++i)
    (*out)[i / 4][i % 4] = GetFloat(orientation.elements[i]);
}

void Table::SetBallPos(int ball, float x, float y) {
  if (Balls().Has(ball)) PlaceBall(ball, field_.FromView({x, y}));
}

void Table::SetBallStatus(int ball, int inPocket) {
  if (Balls().Has(ball)) balls_[ball].SetOnPool(inPocket == 0);
}

bool Table::SetBallStatic(int ball, bool on) {
  if (ball == kCueBall || !Balls().Has(ball)) return false;
  balls_[ball].isFixed = on;
  return true;
}

std::optional<int> Table::GetOverlappedBallIndex(int ball) const {
  for (int other = 0; other < GetBallCount(); ++other) {
    if (other != ball && IsBallOnPool(other) && detect_ball_static(field_, PointOf(ball), PointOf(other))) return other;
  }
  return std::nullopt;
}

bool Table::IsBallPosValid(int ball) const {
  return Balls().Has(ball) && field_.HasRoomAt(PointOf(ball)) && !GetOverlappedBallIndex(ball);
}

bool Table::IsCuePosValid(int anywhere) const {
  return (anywhere != 0 || IsInBaulk(PointOf(kCueBall))) && IsBallPosValid(kCueBall);
}

void Table::GetBallOut(OutBallInfo info) {
  if (info.Groups() != 0) {
    ReturnPocketedBalls(info.Groups());
    if (info.Groups() & OutBallInfo::kFloor) ReturnFloorBalls();
    return;
  }
  for (int ball = 0; ball < GetBallCount(); ++ball) {
    if (info.BallMask() >> ball & 1) GetBallFromHole(ball);
  }
}

void Table::ReturnPocketedBalls(unsigned groups) {
  for (int position = 0; position < pocketedInShot_.size();) {
    const int ball = pocketedInShot_[position];
    if (ball != kCueBall && IsInGroups(ball, groups)) {
      GetBallFromHole(ball);
      pocketedInShot_.erase(position);
    } else {
      ++position;
    }
  }
}

void Table::ReturnFloorBalls() {
  if (balls_[kCueBall].status == BallStatus::OnFloor) balls_[kCueBall].SetOnPool(false);
  for (int ball = kCueBall + 1; ball < GetBallCount(); ++ball) {
    if (balls_[ball].status == BallStatus::OnFloor) GetBallFromHole(ball);
  }
}

bool Table::IsHasException() const {
  return std::ranges::all_of(
      OwnBalls(), [](const CPoolBall& ball) { return IsFinite(ball.position) && ball.orientation.IsFinite(); });
}

void Table::FixException() {
  for (CPoolBall& ball : OwnBalls()) {
    if (!ball.orientation.IsFinite()) ball.orientation = Matrix16::Identity();
  }
}

bool Table::GetHoleInfo(int pocket, HoleInfo* info) const {
  if (pocket < 0 || pocket >= kPocketCount) return false;
  const CPoolHole& hole = field_.pockets[pocket];
  *info = {field_.ToView(hole.centre.x), field_.ToView(hole.centre.y), field_.ToView(sqrt(hole.radiusSquared))};
  return true;
}

bool Table::GetBoundaryInfo(int cushion, BoundaryInfo* info) const {
  if (cushion < 0 || cushion >= kCushionCount) return false;
  *info = field_.Outline(cushion);
  return true;
}

bool Table::GetBoundaryInfoEx(int cushion, BoundaryInfoEx* info) const {
  if (cushion < 0 || cushion >= kCushionCount) return false;
  *info = field_.DrawingForm(cushion);
  return true;
}

}  // namespace KQBASE
