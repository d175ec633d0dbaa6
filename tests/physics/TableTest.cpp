/*
 * Tests what a table offers its callers: answers to bad input, the power meter, its geometry,
 * reports of pots, respotting, endless racks and the binary records. The tests set up a layout,
 * call the table's public methods and look at where the balls lie. For the records, a refused
 * input must leave the table as it was, so a snapshot or the last accepted record is compared
 * afterwards.
 */
#include "physics/table/ByteRecords.h"
#include "tests/physics/TestTable.h"

namespace test {
namespace {

constexpr float kFootSpot = kHalfLength / 2;

TEST(Table, AnswersBadIndicesNeutrally) {
  const auto table = RackedPool();
  float matrix[4][4];
  table->GetBallWPos(-1, &matrix);
  EXPECT_TRUE(matrix[2][2] == 1 && matrix[2][1] == 0);
  // Pool balls are numbered 0 to 15 and pockets 0 to 5, so 16 and 6 are the first bad values.
  EXPECT_EQ(table->BallPoint(16), VectorF2{});
  EXPECT_EQ(table->GetBallInWhichHole(16), -1);
  EXPECT_EQ(table->GetHoleBallRecentIndex(6), 0);
  EXPECT_EQ(table->GetBallInHoleCount(-1), 0);
  EXPECT_FALSE(table->IsBallPosValid(16) || table->SetBallStatic(16, true) || table->SetBallStatic(kCueBall, true));
  EXPECT_FALSE(table->GetHoleInfo(6, nullptr) || table->GetBoundaryInfo(-1, nullptr));
}

TEST(Table, ThePowerMeterRisesHoldsAndFalls) {
  const auto table = RackedPool();
  const struct {
    // The meter has phases 0 to 280, so the steps to the wrap are 281 less the phase. 0.5 gives
    // 281 - 217 = 64 and a power of 65 / 130. Phases 129 to 151 hold full power, 2 lands on 140
    // within them, and negative settings choose the falling side.
    float set, power;
    int stepsToWrap;
  } cases[] = {{0, 1.F / 130, 281}, {0.5F, 0.5F, 217}, {1, 1, 152}, {2, 1, 141}, {-1, 1, 130}, {-0.001F, 1.F / 130, 1}};
  for (const auto& c : cases) {
    table->SetHitPercent(c.set);
    EXPECT_NEAR(table->GetHitPercent(), c.power, 1e-6) << c.set;
    // Starts at 1 because the call that reports the wrap ends the loop without being counted
    // there.
    int steps = 1;
    while (!table->NextHitPercent()) ++steps;
    EXPECT_EQ(steps, c.stepsToWrap) << c.set;
  }
}

TEST(Table, RefusesAnImpossibleCue) {
  const auto table = PoolWith({{kCueBall, 1, 2}});
  // A quarter turn upwards is already too steep, and 0.8^2 + 0.7^2 = 1.13 lies outside the unit
  // circle of hit points.
  EXPECT_FALSE(table->SetUpperAngle(1.5707964F) || table->SetUpperAngle(-0.1F) || table->SetHitPoint(0.8F, 0.7F));
  // Aimed at the cue ball's own place, the cue has no direction. The hit is refused and the table
  // must still be ready for another.
  Aim(*table, {1, 2}, 1);
  EXPECT_FALSE(table->DoCueHit(1));
  EXPECT_TRUE(table->IsCueBallReady());
}

TEST(Table, DescribesItsShape) {
  const PoolTablePtr pool(GetPoolBaseObject2());
  // The shape follows the units it is set up with: for a width of 1.27 the cushion's straight edge
  // is at 0.635.
  pool->InitPool(2.54F, 1.27F, 0.02875F);
  BoundaryInfo cushion;
  HoleInfo pocket;
  ASSERT_TRUE(pool->GetBoundaryInfo(0, &cushion) && pool->GetHoleInfo(1, &pocket));
  EXPECT_LT(Distance(cushion.points[0], {0.0465F, 0.685F}), 1e-4);
  EXPECT_LT(Distance(cushion.points[2], {1.1932F, 0.635F}), 1e-4);
  EXPECT_LT(Distance({pocket.x, pocket.radius}, {1.27423F, 0.05244F}), 1e-4);

  BoundaryInfoEx rounded;
  ASSERT_TRUE(RackedSnooker()->GetBoundaryInfo(0, &cushion) && RackedSnooker()->GetBoundaryInfoEx(0, &rounded));
  EXPECT_LT(Distance(cushion.points[1], {33.552F, 232}), 0.01);
  EXPECT_LT(Distance(cushion.points[2], {438.04F, 232}), 0.01);
  // Points 1 and 2 are where the rounding begins and ends, so both lie one radius from the centre
  // of the arc.
  for (const int end : {1, 2}) {
    EXPECT_NEAR(Distance(rounded.points[end], {rounded.arcs[0].x, rounded.arcs[0].y}), rounded.arcs[0].radius, 0.01);
  }
}

TEST(Table, ReportsAPotInItsStepAndInItsShot) {
  const auto table = PoolWith({{kCueBall, 0, 5}, {9, 0, 11}});
  Aim(*table, {0, 11}, 0.2F, -0.6F);
  ASSERT_TRUE(table->DoCueHit(1));
  int contacts = 0, pots = 0;
  while (table->Next()) {
    int balls = 0, cushions = 0, pocketed = 0, inFirstPocket = 0;
    // These counts belong to the step just made and have to be read before the next one; the
    // totals are summed here.
    table->GetSoundInfo(&balls, &cushions, &pocketed);
    table->GetHoleBallInfo(&inFirstPocket, 1);
    EXPECT_EQ(inFirstPocket, pocketed);
    contacts += balls;
    pots += pocketed;
  }
  EXPECT_EQ(std::pair(contacts, pots), std::pair(1, 1));
  char potted[2] = {};
  // Unlike the step counts, this list covers the whole shot and is still there after it has ended.
  EXPECT_EQ(table->GetLastHoleBalls(potted, 2), 1);
  EXPECT_EQ(potted[0], 9);
  EXPECT_EQ(table->GetBallInWhichHole(9), 0);
  EXPECT_EQ(table->GetHoleBallRecentIndex(0), 9);

  // The masks name groups. Ball 9 belongs to neither solids nor black and stays in its pocket
  // until the stripes are asked for.
  table->GetBallOut({OutBallInfo::kSolids | OutBallInfo::kBlack});
  EXPECT_FALSE(table->IsBallOnPool(9));
  table->GetBallOut({OutBallInfo::kStripes});
  EXPECT_TRUE(LiesAt(*table, 9, {kFootSpot, 0}));
  // Bringing the ball back also takes it off the list of the shot's pots.
  EXPECT_EQ(table->GetLastHoleBalls(nullptr, 0), 0);
}

TEST(Table, RespotsBehindWhatIsInTheWay) {
  const auto table = PoolWith({});
  table->GetBallOut(OutBallInfo::OfBalls(1 << 3 | 1 << 9));
  EXPECT_TRUE(LiesAt(*table, 3, {kFootSpot, 0}));
  // Ball 3 has taken the spot, so 9 goes two radii and a small gap away from it, towards the
  // middle of the table.
  EXPECT_TRUE(LiesAt(*table, 9, {kFootSpot - 2 * kRadius - 0.0242F, 0}));
}

TEST(Table, AFixedBallStaysWhenHit) {
  for (const auto& table :
       {PoolWith({{kCueBall, -10, 0}, {1, 15, 0}}), SnookerWith({{kCueBall, -10, 0}, {1, 15, 0}})}) {
    table->SetBallStatic(1, true);
    Aim(*table, {15, 0}, 0.15F);
    Play(*table);
    EXPECT_TRUE(LiesAt(*table, 1, {15, 0}));
    EXPECT_LT(table->BallPoint(kCueBall).x, 12);
  }
}

TEST(Endless, AFullRackHasItsCornerBalls) {
  const auto table = RackedPool();
  ASSERT_TRUE(table->ResetGameForEndLessMode(true, nullptr));
  // Rows of touching balls are the root of 3 times the radius apart, and the fifth row is four of
  // them behind the spot. Its five balls are two radii apart, so the corners lie at plus and minus
  // four radii.
  const float backRow = kFootSpot + 4 * 1.732F * kRadius;
  EXPECT_TRUE(LiesAt(*table, 1, {backRow, 4 * kRadius}, 0.03F));
  EXPECT_TRUE(LiesAt(*table, 5, {backRow, -4 * kRadius}, 0.03F));
  const auto before = BallBlock(*table);
  // With the full rack still on the table this kind of restart is refused and changes nothing.
  EXPECT_FALSE(table->ResetGameForEndLessMode(false, nullptr));
  EXPECT_EQ(BallBlock(*table), before);
}

TEST(Endless, RacksAroundTheLastBalls) {
  // A ball clear of the rack stays. A survivor inside it moves to the foot spot, and a cue ball
  // inside it to the spot at the other end, or to the centre if the survivor blocks that one.
  const struct {
    VectorF2 cue, survivor, cueAfter, survivorAfter;
  } cases[] = {
      {{-5, 5}, {0, 9}, {-5, 5}, {0, 9}},
      {{-5, 5}, {19, 0}, {-5, 5}, {kFootSpot, 0}},
      {{14, 0}, {19, 0}, {-kFootSpot, 0}, {kFootSpot, 0}},
      {{19, 0}, {-kFootSpot, 1}, {0, 0}, {-kFootSpot, 1}},
  };
  for (const auto& c : cases) {
    const auto table = PoolWith({{kCueBall, c.cue.x, c.cue.y}, {6, c.survivor.x, c.survivor.y}});
    ASSERT_TRUE(table->ResetGameForEndLessMode(false, nullptr));
    EXPECT_TRUE(LiesAt(*table, kCueBall, c.cueAfter));
    EXPECT_TRUE(LiesAt(*table, 6, c.survivorAfter, 0.03F));
    // A null buffer asks for the size needed, which shows here that all the pool balls are back on
    // the table.
    EXPECT_EQ(table->SaveBalls(nullptr, 0), kSavedBallsHeaderSize + kPoolBallCount * kSavedBallSize);
  }
}

TEST(Snooker, RespotsOnTheHighestFreeSpotAndThenBesideItsOwn) {
  const auto table = RackedSnooker();
  const VectorF2 black = table->BallPoint(kSnookerBlack), pink = table->BallPoint(20);
  // Status 1 takes a ball off the table, which frees the pink's spot.
  table->SetBallStatus(20, 1);
  table->SetBallStatus(kSnookerBlack, 1);
  // Ball 1 blocks the black's own spot, so the black has to take the next highest, the pink's.
  Put(*table, {1, black.x + 1, 0});
  table->GetBallOut(OutBallInfo::OfBalls(1 << kSnookerBlack));
  EXPECT_TRUE(LiesAt(*table, kSnookerBlack, pink));

  // By now the pink finds no free spot, so it goes as near as it can to its own, with a gap of 0.1
  // to the black.
  table->GetBallOut(OutBallInfo::OfBalls(1 << 20));
  EXPECT_TRUE(LiesAt(*table, 20, {pink.x - 2 * kSnookerViewSize.ballRadius - 0.1F, 0}));

  table->GetBallOut({OutBallInfo::kDecider});
  EXPECT_TRUE(LiesAt(*table, kCueBall, {-454.03F, 0}, 0.01F));
  EXPECT_TRUE(LiesAt(*table, kSnookerBlack, {454.03F, 0}, 0.01F));
}

TEST(Records, APeerReplaysAShotFromThem) {
  const auto table = RackedPool(), peer = PoolWith({});
  Put(*table, {kCueBall, -20, 1});
  table->SetBallStatic(4, true);
  Aim(*table, {15, 0}, 0.9F, 0.3F);
  table->SetUpperAngle(0.2F);
  const auto balls = BallBlock(*table), shot = Record(*table, &CPoolBase::PackageHitParams);
  // The sizes are written out because they are part of the format: 16 balls of 156 bytes make
  // 2496. A block of another length is refused.
  ASSERT_TRUE(peer->RestoreBalls(balls.data(), 2496) && peer->RestoreHitParams(shot.data(), 52));
  // The two records must carry everything that shapes the shot, including the fixed ball 4, or the
  // step counts would differ.
  EXPECT_EQ(Play(*peer), Play(*table));
  EXPECT_EQ(BallBlock(*peer), BallBlock(*table));
}

TEST(Records, AShotOutOfRangeIsRefused) {
  const auto table = RackedPool();
  const auto accepts = [&](const KQBASE::PoolHitParams& shot, unsigned length = kHitParamsSize) {
    return table->RestoreHitParams(wire::Write(shot).data(), length);
  };
  const CDNumber zero, one(1), two(2);
  // This accepted shot is the state that the refusals below must not disturb, as the last line
  // checks.
  EXPECT_TRUE(accepts({.phase = 280}));
  EXPECT_FALSE(accepts({}, kHitParamsSize - 1));
  for (const KQBASE::PoolHitParams& shot :
       std::initializer_list<KQBASE::PoolHitParams>{{.phase = 281},
                                                    {.aim = {two, zero, zero}},
                                                    {.aim = {zero, -one, zero}},
                                                    {.aim = {zero, zero, one}},
                                                    {.aim = {CDNumber(NAN), zero, zero}},
                                                    {.elevation = two},
                                                    {.hitPoint = {one, zero}}}) {
    EXPECT_FALSE(accepts(shot));
  }
  EXPECT_EQ(Record(*table, &CPoolBase::PackageHitParams), wire::Write(KQBASE::PoolHitParams{.phase = 280}));
}

TEST(Records, BallsThatAreNowhereAreRefusedWhole) {
  for (const auto& table : {RackedPool(), RackedSnooker()}) {
    auto block = BallBlock(*table);
    // Moved after the block was taken, so applying even the sound balls of a refused block would
    // show.
    Put(*table, {1, 0, 3});
    const auto before = BallBlock(*table);
    const auto size = static_cast<unsigned>(block.size());
    EXPECT_FALSE(table->RestoreBalls(block.data(), size - 1));
    // Byte 7 is the top byte of the 64-bit number, and 0x80 there sets the NaN bit. It is in the
    // last ball so that all the others have passed by then.
    block[size - kPackagedBallSize + 7] = 0x80;  // the last ball's x
    EXPECT_FALSE(table->RestoreBalls(block.data(), size));
    EXPECT_EQ(BallBlock(*table), before);
  }
}

TEST(Records, ABrokenOrientationIsFoundAndFixed) {
  const auto table = RackedPool();
  auto block = BallBlock(*table);
  // The position takes the first 24 bytes, so this is the top byte of the first number after it,
  // and 0x20 sets the infinity bit.
  block[24 + 7] = 0x20;
  ASSERT_TRUE(table->RestoreBalls(block.data(), 2496));
  // IsHasException answers false while the broken number is in place and true once it has been
  // repaired.
  EXPECT_FALSE(table->IsHasException());
  table->FixException();
  EXPECT_TRUE(table->IsHasException());
}

TEST(Records, RestoringRevivesARackedGameOnlyWithItsBlack) {
  const auto table = RackedPool();
  const auto revives = [&](const wire::Bytes& block) {
    // Ends the game first, so that a running game afterwards can come from nothing but the
    // restore.
    table->EndGame();
    return table->RestoreBalls(block.data(), 2496) && !table->IsGameEnd();
  };
  const auto withoutBlack = BallBlock(*PoolWith({{1, 0, 0}}));
  EXPECT_TRUE(revives(BallBlock(*table)));
  EXPECT_FALSE(revives(withoutBlack));
  // Endless mode has no need of the black, so the block refused a moment ago now revives the game.
  table->ResetGameForEndLessMode(true, nullptr);
  EXPECT_TRUE(revives(withoutBlack));
}

TEST(Records, ALayoutLoadsOnlyWhenSound) {
  const auto source = PoolWith({{kCueBall, -5, 0}, {3, 4, 4}}), table = RackedPool();
  source->SetBallStatic(3, true);
  const auto loads = [&](const wire::Bytes& layout) {
    return table->LoadBalls(layout.data(), static_cast<unsigned>(layout.size()), nullptr);
  };
  const auto layout = Record(*source, &CPoolBase::SaveBalls);
  ASSERT_TRUE(loads(layout));
  EXPECT_EQ(Record(*table, &CPoolBase::SaveBalls), layout);

  using Entry = KQBASE::PoolSavedBalls;
  EXPECT_FALSE(loads(wire::Write(0x40000000U)));  // 20 times this is 0 in 32 bits
  // Ball 3 is still fixed, so the refused layout has not cleared the one loaded before.
  EXPECT_TRUE(table->IsBallStatic(3));
  // Ball 3 is listed twice, at different places, so the repeated number alone must cause the
  // refusal.
  EXPECT_FALSE(loads(wire::Write(2U, Entry{3}, Entry{3, 0, {KQBASE::kHalf, {}}})));
  // Two different balls at the same default place overlap.
  EXPECT_FALSE(loads(wire::Write(2U, Entry{3}, Entry{4})));
  EXPECT_FALSE(loads(wire::Write(1U, Entry{16})));
}

}  // namespace
}  // namespace test
