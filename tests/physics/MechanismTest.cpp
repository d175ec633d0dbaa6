#include <cstring>
#include <functional>

#include "physics/CPoolMechanism.h"
#include "tests/physics/TestTable.h"

namespace test {
namespace {

// A mechanism that counts what it is told. It lives on the test's stack and must outlive its table.
struct Probe final : CPoolMechanism {
  // Holds what SaveState and RestoreState carry, so a prediction's changes to it are undone.
  // Counters that must survive a prediction belong outside it.
  struct State {
    int reached = 0;
    int toggled = 0;
    int pocketed = 0;
    bool isPending = false;
  };

  // Keeps the shape as raw bytes, so one probe type serves pockets, cushions and circles. The
  // shape must be trivially copyable.
  template <class Shape>
  Probe(int mechanismType, const Shape& area, int triggerFlags = 0)
      : type(mechanismType), flags(triggerFlags), shape(sizeof area) {
    std::memcpy(shape.data(), &area, sizeof area);
  }
  Probe() : Probe(MechanismType::kPocket, PocketShape{5}) {}
  // The table has to give back its references before the probe dies, so tests declare the probe
  // ahead of the table.
  ~Probe() { EXPECT_EQ(references, 0); }

  void Install(CPoolBase& table) {
    CPoolMechanism* self = this;
    EXPECT_TRUE(table.SetMechanism(&self, 1));
  }

  // Makes `ball` a fixed one that rides on a line.
  void Carry(CPoolBase& table, int ball, VectorF2 from, VectorF2 to) {
    // The last argument is the time for one pass in seconds: 16 units in 2 s is a speed of 8.
    track = PoolRef<CPoolTrack>::Adopt(table.GetTrackCreator()->Line(&from, &to, 2));
    Install(table);
    table.SetBallStatic(ball, true);
    track->BindBall(ball);
    track->TurnOn(true);
  }

  int AddRef() override { return ++references; }
  // The count starts at zero and reaching zero deletes nothing, because the test's stack owns the
  // probe.
  int Release() override { return --references; }
  void SetHelper(CPoolMechanismHelper* service) override { helper = PoolRef(service); }
  void Reset() override { state = {}; }
  int GetMechanismType() const override { return type; }
  int GetTriggerType() const override { return flags; }
  // The one track either moves the mechanism itself or is handed out as event track 0, never both;
  // isCarried decides.
  CPoolTrack* GetSelfTrack() override { return isCarried ? track.get() : nullptr; }
  CPoolTrack* GetEventTrack(int index, bool) override { return index == 0 && !isCarried ? track.get() : nullptr; }
  // A ball taken back out of the pocket cancels its fall, so this is a net count.
  void NotifyFallInHole(int, bool back) override { state.pocketed += back ? -1 : 1; }

  // With a null buffer it just reports the size. Room for a track is counted even without one, so
  // the size does not depend on the setup.
  unsigned SaveState(void* buffer, unsigned) const override {
    if (buffer) std::memcpy(buffer, &state, sizeof state);
    if (buffer && track) track->SaveState(static_cast<char*>(buffer) + sizeof state, CPoolTrack::kStateSize);
    return sizeof state + CPoolTrack::kStateSize;
  }

  // Must read the same layout that SaveState writes: first the state, then the track.
  void RestoreState(const void* buffer, unsigned) override {
    std::memcpy(&state, buffer, sizeof state);
    if (track) track->RestoreState(static_cast<const char*>(buffer) + sizeof state, CPoolTrack::kStateSize);
  }

  unsigned GetMechanismShape(void* buffer, unsigned) const override {
    std::memcpy(buffer, shape.data(), shape.size());
    return static_cast<unsigned>(shape.size());
  }

  void Trigger(int cause) override {
    if (cause == TriggerCause::kVacant) return;
    ++(cause == TriggerCause::kReached ? state.reached : state.toggled);
    state.isPending = true;
    // These two counters are outside the state, so they still tell after a prediction which
    // triggers ran with notification disabled.
    ++(helper->IsDisableNotify() ? silentTriggers : loudTriggers);
  }

  int TryTakeEffect() override {
    // The flag is cleared before the effect runs, so a trigger caused by the effect itself stays
    // pending for the next call.
    if (!std::exchange(state.isPending, false) || !effect) return 0;
    effect();
    return 1;
  }

  int type;
  int flags;
  wire::Bytes shape;
  std::function<void()> effect;
  PoolRef<CPoolMechanismHelper> helper;
  PoolRef<CPoolTrack> track;
  bool isCarried = false;
  State state;
  int silentTriggers = 0;
  int loudTriggers = 0;
  int references = 0;
};

VectorF2 PositionOf(const PoolRef<CPoolTrack>& track) {
  VectorF2 position;
  track->GetPos(&position);
  return position;
}

TEST(Track, GoesToAndFroAndOutlivesItsTable) {
  // The coordinates and times are sums of powers of two, so the positions on the line can be
  // compared exactly.
  const VectorF2 origin, end{10, 0};
  auto table = RackedPool();
  EXPECT_EQ(table->GetTrackCreator()->Line(&origin, &end, 0), nullptr);
  const auto line = PoolRef<CPoolTrack>::Adopt(table->GetTrackCreator()->Line(&origin, &end, 1));
  const auto arc = PoolRef<CPoolTrack>::Adopt(table->GetTrackCreator()->Arc(&end, 2, 0, 3.14159F, 1));
  table.reset();

  line->BindBall(1);
  line->Next(0.75F);
  // Reset returns to this point, 7.5, and not to the start of the line.
  line->ThisIsInitState();
  for (const float x : {10.F, 7.5F, 5.F, 2.5F, 0.F, 2.5F}) {
    line->Next(0.25F);
    EXPECT_EQ(PositionOf(line).x, x);
  }
  EXPECT_TRUE(line->Reset());
  EXPECT_EQ(PositionOf(line).x, 7.5F);

  // Three passes of 1 s and half of the fourth leave the arc at a quarter turn, straight above its
  // centre: (10, 0 + 2). No initial state was marked on it, so Reset fails.
  arc->Next(3.5F);
  EXPECT_LT(Distance(PositionOf(arc), {10, 2}), 1e-4);
  EXPECT_FALSE(arc->Reset());
}

TEST(Mechanism, HearsOfTheBallsThatReachIt) {
  using namespace MechanismType;
  using namespace TriggerFlag;
  // The shots go straight up at x = 0 into pocket 0, or right along y = 5 into cushion 1. That
  // contact lies within 1 of 5 but not of 7. The first circle's centre is 1.5 off the path with
  // radius 1, so the ball's edge enters it and its centre does not. The last circle is crossed
  // without a stop, which does not count as resting.
  struct {
    Probe probe;
    VectorF2 aim;
    int reached, toggled;
  } cases[] = {
      {{kPocket, PocketShape{0}}, {0, 15}, 1, 0},
      {{kPocket, PocketShape{3}}, {0, 15}, 0, 0},
      {{kCushion, CushionShape{1, 5, 1}}, {30, 5}, 0, 1},
      {{kCushion, CushionShape{1, 7, 1}}, {30, 5}, 0, 0},
      {{kCircle, CircleShape{1.5F, 10, 1}, kOnCrossing}, {0, 15}, 1, 0},
      {{kCircle, CircleShape{1.5F, 10, 1}, kOnCrossing | kByCentre}, {0, 15}, 0, 0},
      {{kCircle, CircleShape{0, 10, 1}, kOnResting}, {0, 15}, 0, 0},
  };
  for (auto& c : cases) {
    const auto table = PoolWith({{kCueBall, 0, 5}});
    c.probe.Install(*table);
    Aim(*table, c.aim, 0.1F);
    Play(*table);
    // A reach may be reported more than once in a shot, so just its presence is compared.
    EXPECT_EQ(c.probe.state.reached > 0, c.reached > 0) << "case " << &c - cases;
    EXPECT_EQ(c.probe.state.toggled, c.toggled) << "case " << &c - cases;
    EXPECT_EQ(c.probe.state.pocketed, !table->IsBallOnPool(kCueBall));
  }
}

TEST(Mechanism, OnATrackMeetsARestingBallBetweenShots) {
  Probe star(MechanismType::kCircle, CircleShape{0, 0, 1}, TriggerFlag::kOnCrossing | TriggerFlag::kWhileAtRest);
  const auto table = PoolWith({{kCueBall, 6, 0}});
  const VectorF2 centre{0, 0};
  // The arc runs from -2 to 2 radians in 2 s at radius 6, a speed of 12, and passes the ball at
  // angle 0 after 1 s. The edges meet 1 + kRadius earlier along the path.
  star.track = PoolRef<CPoolTrack>::Adopt(table->GetTrackCreator()->Arc(&centre, 6, -2, 2, 2));
  star.isCarried = true;
  star.Install(*table);
  star.track->TurnOn(true);
  int steps = 0;
  // Next returns false because no shot is open, yet the track still advances.
  for (; star.state.reached == 0 && steps < 100; ++steps) EXPECT_FALSE(table->Next());
  EXPECT_NEAR(steps * kTableStepSeconds, 1 - (1 + kRadius) / 12, kTableStepSeconds);
}

TEST(Mechanism, ACarriedBallKeepsTheShotOpenUntilItHasKnockedAnother) {
  Probe mover;
  const auto table = PoolWith({{kCueBall, -20, -10}, {1, 0, 0}, {2, 14, 1}});
  mover.Carry(*table, 1, {0, 0}, {16, 0});
  Aim(*table, {0, -10}, 0);
  const PoolTablePtr copy(table->NewPool());
  TryHitInfoEx predicted{{.rule = TryRule::None}, {}, copy.get()};
  table->TryDirectCueHitEx(&predicted, 1);
  // The prediction ran the track to the end of the shot and must have put it back.
  EXPECT_EQ(PositionOf(mover.track), VectorF2{});

  // The same weak shot takes 40 steps when the carried ball meets nothing, as the next test shows.
  EXPECT_GT(Play(*table), 100);
  EXPECT_GT(Distance(table->BallPoint(2), {14, 1}), 3);
  EXPECT_EQ(copy->BallPoint(2), table->BallPoint(2));
  EXPECT_TRUE(LiesAt(*table, 1, PositionOf(mover.track)));
}

TEST(Mechanism, ACarriedBallThatHitsNothingDoesNotDelayTheShot) {
  Probe mover;
  const auto table = PoolWith({{kCueBall, -20, -10}, {1, 0, 0}});
  mover.Carry(*table, 1, {0, 0}, {16, 0});
  Aim(*table, {0, -10}, 0);
  // The cue ball is at rest after 40 steps, and the shot ends there although the track is still on
  // its first pass.
  EXPECT_EQ(Play(*table), 40);
  // The look-ahead has not moved the track, which also ran in the step that found the table stopped.
  EXPECT_TRUE(LiesAt(*table, 1, {8 * 41 * kTableStepSeconds, 0}));
}

TEST(Mechanism, APredictionUsesItSilentlyAndLeavesItAsItWas) {
  Probe gate(MechanismType::kCircle, CircleShape{0, 0, 1}, TriggerFlag::kOnCrossing);
  gate.effect = [&] { gate.helper->SetBallOnPool(1, false); };
  const auto table = PoolWith({{kCueBall, -10, 0}, {1, 10, 0}});
  gate.Install(*table);
  Aim(*table, {10, 0}, 0.1F);
  const auto before = BallBlock(*table);
  const PoolTablePtr copy(table->NewPool());
  for (CPoolBase* privateTable : {static_cast<CPoolBase*>(nullptr), copy.get()}) {
    TryHitInfoEx info{{}, {}, privateTable};
    table->TryDirectCueHitEx(&info, 1);
    // Contact 0 means that ball 1 had left the table before the cue ball arrived.
    EXPECT_EQ(std::pair(info.verdict, int{info.firstContact}), std::pair(TryVerdict::NoSuccess, 0));
  }
  EXPECT_EQ(std::pair(gate.loudTriggers, gate.state.reached), std::pair(0, 0));
  EXPECT_EQ(BallBlock(*table), before);

  Play(*table);
  EXPECT_GT(gate.loudTriggers, 0);
  // Both predictions triggered the gate as often as the real shot did, so the silent count is
  // twice the loud one.
  EXPECT_EQ(gate.silentTriggers, 2 * gate.loudTriggers);
  EXPECT_EQ(BallBlock(*table), BallBlock(*copy));
}

TEST(Mechanism, APadThatTeleportsItsOwnBallGivesUp) {
  Probe pad(MechanismType::kCircle, CircleShape{3, 3, 1}, TriggerFlag::kOnResting);
  const VectorF2 onPad{3, 3};
  pad.effect = [&] { pad.helper->SetBallPos(1, &onPad); };
  const auto table = PoolWith({{1, 3, 3}});
  // Recorded before the pad is installed, so that loading it is what first sets the pad off.
  const auto layout = Record(*table, &CPoolBase::SaveBalls);
  pad.Install(*table);
  EXPECT_TRUE(table->LoadBalls(layout.data(), static_cast<unsigned>(layout.size()), nullptr));
  // Putting the ball back on the pad triggers the pad again, so the table has to cut the cycle
  // off, here after 256 rounds.
  EXPECT_EQ(pad.state.reached, 256);
}

TEST(Mechanism, ABallPutDownOnOthersSlidesFree) {
  // A freed ball keeps a gap of 1/128 radius: 2 + 1/128 radii from another ball's centre and 1 +
  // 1/128 from a cushion.
  constexpr float kApart = 2.0078125F * kRadius, kWall = kHalfLength - 1.0078125F * kRadius;
  const struct {
    std::vector<Placed> others;
    VectorF2 putDown, expected;
  } cases[] = {
      {{{1, 0, 0}}, {5, 5}, {5, 5}},
      {{{1, 0, 0}}, {0.3F, -0.4F}, {0.6F * kApart, -0.8F * kApart}},
      {{{1, 0, 0}}, {0, 0}, {kApart, 0}},
      {{{1, kWall, 0}}, {kWall + 0.5F, -0.1F}, {kWall, -kApart}},
      {{{1, 0, 1 - kHalfWidth}}, {0.1F, 0.5F - kHalfWidth}, {kApart, 1.0078125F * kRadius - kHalfWidth}},
      {{{1, -1, 0}, {2, 1, 0}}, {0, 0.1F}, {0, std::sqrt(kApart * kApart - 1)}},
  };
  // The second case moves along (0.3, -0.4) / 0.5 = (0.6, -0.8). Two equal centres give no
  // direction, and the ball goes along x. At a cushion it slides along the cushion. Between balls
  // at -1 and 1 it rises until both are kApart away, at the root of kApart squared less 1.
  for (const auto& c : cases) {
    Probe hand;
    const auto table = PoolWith(c.others);
    hand.Install(*table);
    hand.helper->SetBallPos(9, &c.putDown);
    hand.helper->SetBallOnPool(9, true);
    EXPECT_TRUE(LiesAt(*table, 9, c.expected)) << "case " << &c - cases;
  }
}

TEST(Mechanism, TakingAMovingBallEndsItsShot) {
  Probe hand;
  const auto table = PoolWith({{kCueBall, 0, 0}});
  hand.Install(*table);
  Aim(*table, {1, 0}, 0.5F);
  table->DoCueHit(1);
  hand.helper->SetBallOnPool(kCueBall, false);
  table->Next();
  EXPECT_TRUE(table->IsCueBallInHand());
}

}  // namespace
}  // namespace test
