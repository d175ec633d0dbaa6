#include "physics/table/ByteRecords.h"
#include "physics/table/Table.h"

namespace KQBASE {
namespace {

wire::ByteView ViewOf(const void* source, unsigned length) {
  return {static_cast<const std::uint8_t*>(source), source ? length : 0};
}

unsigned Deliver(const wire::Bytes& record, void* destination, unsigned length) {
  const auto size = static_cast<unsigned>(record.size());
  if (!destination) return length == 0 ? size : 0;
  if (length < size) return 0;
  std::ranges::copy(record, static_cast<std::uint8_t*>(destination));
  return size;
}

}  // namespace

unsigned Table::PackageHitParams(void* destination, unsigned length) const {
  return Deliver(wire::Write(cue_), destination, length);
}

bool Table::RestoreHitParams(const void* source, unsigned length) {
  const auto cue = wire::Read<PoolHitParams>(ViewOf(source, length));
  if (!cue || !cue->IsValid(field_)) return false;
  cue_ = *cue;
  return true;
}

unsigned Table::PackageBalls(void* destination, unsigned length) const {
  wire::Bytes block;
  for (const CPoolBall& ball : OwnBalls()) {
    wire::Append(
        block, PoolBallsPackage{ball.position, ball.orientation, static_cast<std::int8_t>(ball.status), ball.isFixed});
  }
  return Deliver(block, destination, length);
}

bool Table::RestoreBalls(const void* source, unsigned length) {
  wire::Reader reader(ViewOf(source, length));
  auto restored = balls_;
  for (int i = 0; i < GetBallCount(); ++i) {
    const auto entry = reader.Read<PoolBallsPackage>();
    if (!entry || !IsFinite(entry->position)) return false;
    restored[i].Restart(static_cast<BallStatus>(static_cast<std::int8_t>(entry->status)));
    restored[i].position = entry->position;
    restored[i].orientation = entry->orientation;
    restored[i].isFixed = i != kCueBall && entry->isFixed != 0;
  }
  balls_ = restored;
  SetMovingCount(0);
  OnBallsRestored();
  return true;
}

unsigned Table::SaveBalls(void* destination, unsigned length) const {
  const CBallSet onTable = CBallSet::OnPool(Balls());
  wire::Bytes layout = wire::Write(static_cast<std::uint32_t>(onTable.size()));
  for (const int ball : onTable) {
    wire::Append(layout, PoolSavedBalls{static_cast<std::uint16_t>(ball), balls_[ball].isFixed, PointOf(ball)});
  }
  return Deliver(layout, destination, length);
}

void Table::ClearForLayout() {
  for (CPoolBall& ball : OwnBalls()) {
    ball.Restart(BallStatus::InPocket);
    ball.position = field_.OnCloth({});
    ball.orientation = Matrix16::Identity();
  }
  SetMovingCount(0);
}

bool Table::LoadBalls(const void* source, unsigned length, int* seed) {
  wire::Reader reader(ViewOf(source, length));
  const auto count = reader.Read<std::uint32_t>();
  const auto entries = count ? reader.Take(std::uint64_t{*count} * kSavedBallSize) : std::nullopt;
  if (!entries) return false;
  ClearForLayout();
  int previous = -1;
  for (wire::Reader rest(*entries); const auto entry = rest.Read<PoolSavedBalls>();) {
    if (entry->ball <= previous || !Balls().Has(entry->ball)) return false;
    previous = entry->ball;
    PlaceBall(entry->ball, entry->point);
    if (!IsBallPosValid(entry->ball)) return false;
    balls_[entry->ball].SetOnPool(true);
    SetBallStatic(entry->ball, entry->isFixed != 0);
    balls_[entry->ball].RandomWPos(seed);
  }
  isGameEnded_ = false;
  OnLayoutLoaded();
  return true;
}

}  // namespace KQBASE
