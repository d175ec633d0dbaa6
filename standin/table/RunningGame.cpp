/*
 * Drives one game as a chain of turns. The referee rules on each move, Carry announces the ruling
 * and either ends the game or calls BeginTurn, and BeginTurn sets the alarm for the case that
 * nobody moves. A robot's turn and a turn taken from a slow player run alike: a plan is made in
 * the background and then played step by step through the same referee. One alarm serves clock,
 * planning and plan steps, so setting it for one of them drops the others.
 */
#include "standin/table/RunningGame.h"

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

using MPMSG::MsgGAM;

// Seconds.
constexpr double kIntro = 7;         // the players are shown to each other before they see the table
constexpr double kStroke = 1.2;      // the cue's swing and the verdict's display, around the run of the balls
constexpr double kGrace = 2;         // a player's clock starts later than ours
constexpr double kRobotThought = 1;  // before a robot's first move
constexpr double kRobotMove = 0.4;
constexpr double kRobotBackswing = 0.9;
constexpr std::uint32_t kClockTolerance = 2;

// What a test sets up is meant for the game of a person: in a knockout the robots' games come first as often as not.
std::unique_ptr<Referee> MakeReferee(Venue& venue, int breaker, bool seatsAPerson) {
  // A prepared layout is moved out of the settings and so serves a single game, while a prepared
  // breaker stays in force for later ones.
  const GameSetup setup{
      .seed = static_cast<int>(venue.settings.random() >> 1),
      .breaker = seatsAPerson ? venue.settings.breaker.value_or(breaker) : breaker,
      .pocketCall = venue.rules.pocketCall,
      .simple = venue.rules.simple,
      .cues = venue.host.Cues(),
      .layout = seatsAPerson ? std::exchange(venue.settings.nextLayout, {}) : std::vector<BallPlace>{}};
  const bool snooker = venue.rules.game == TableGameKind::Snooker;
  return (snooker ? MakeSnookerReferee : MakeEightBallReferee)(setup, venue.settings.meddling);
}

}  // namespace

RunningGame::RunningGame(Venue& venue, Audience& audience, std::array<bool, rules::kSeatCount> robots, int breaker)
    : venue_(venue),
      audience_(audience),
      referee_(MakeReferee(venue, breaker, !robots[0] || !robots[1])),
      alarm_(venue.scheduler) {
  for (int seat = 0; seat < rules::kSeatCount; ++seat)
    seats_[seat] = {.robot = robots[seat], .gameSeconds = venue.settings.gameClock};
  audience_.Announce({.kind = MsgGAM::Kind::Start, .clock = ClockSeconds(0), .data = referee_->StartBlock()});
  BeginTurn(kIntro);
}

MsgGAM RunningGame::ResumeMessage() const {
  return {.kind = MsgGAM::Kind::Resume, .clock = ClockSeconds(Elapsed()), .data = referee_->StartBlock()};
}

std::optional<MPMSG::MsgSSY> RunningGame::GameClocks() const {
  if (!venue_.rules.knockout) return std::nullopt;
  MPMSG::MsgSSY clocks{.tolerance = kClockTolerance, .seatMask = 0b11};
  for (int seat = 0; seat < rules::kSeatCount; ++seat) {
    // The running turn is charged to gameSeconds only when it ends, so its elapsed part is taken
    // off here. With 300 seconds in hand and 12.4 gone, 288 is sent.
    const double left = seats_[seat].gameSeconds - (seat == turn_.seat ? Elapsed() : 0);
    clocks.seconds.push_back(static_cast<std::int32_t>(std::lround(std::max(left, 0.0))));
  }
  return clocks;
}

void RunningGame::OnStep(int seat, wire::ByteView package) {
  // Late steps from the player would get mixed up with the plan that is now being played for them.
  if (turn_.takenOver && seat == turn_.seat) return;
  const std::optional<Ruling> ruling = referee_->Play(seat, package);
  if (!ruling) return;
  // Only the player's own moves come through here. Those of a deputy go straight to Carry and
  // leave the row of time-outs unbroken.
  if (ruling->newTurn) seats_[seat].timeOuts = 0;
  Carry(*ruling);
}

void RunningGame::OnItem(int seat, const rules::ItemStep& item) {
  if (const auto ruling = referee_->Equip(seat, item)) Carry(*ruling);
}

void RunningGame::OnAutoPlay(int seat) {
  // Treated like an expired clock, so it also counts towards the time-outs that lose the game.
  if (!IsOver() && seat == turn_.seat && !turn_.takenOver) OnClockOut();
}

void RunningGame::Forfeit(int seat) {
  if (!IsOver()) Carry(referee_->DeclareDead(seat));
}

void RunningGame::Carry(const Ruling& ruling) {
  // After a shot the new clock travels with the status, and the steps before it carry kNoClock.
  // Without a status the steps bring the clock themselves.
  const std::uint16_t newClock = ruling.newTurn && !IsOver() ? ClockSeconds(0) : MsgGAM::kNoClock;
  const bool isShot = !ruling.status.empty();
  for (const SeatStep& step : ruling.steps)
    audience_.Announce(
        {MsgGAM::Kind::Step, static_cast<std::uint8_t>(step.seat), isShot ? MsgGAM::kNoClock : newClock, step.package});
  if (isShot) audience_.Announce({.kind = MsgGAM::Kind::Status, .clock = newClock, .data = ruling.status});

  const double delay = isShot ? ruling.seconds + kStroke : 0;
  if (IsOver()) {
    alarm_.Cancel();
    audience_.OnGameOver(referee_->Winner(), Paced(delay));
  } else if (ruling.newTurn) {
    // Must precede BeginTurn, which overwrites both the seat and the start that this charge is
    // computed from.
    seats_[turn_.seat].gameSeconds -= Elapsed();
    BeginTurn(delay);
  }
}

// When both seats are asked at once, a robot answers first.
void RunningGame::BeginTurn(double delay) {
  const bool second = referee_->IsOnStep(1) && (!referee_->IsOnStep(0) || seats_[1].robot);
  turn_ = {.seat = second ? 1 : 0, .start = venue_.scheduler.Now() + Paced(delay)};
  if (const auto clocks = GameClocks()) audience_.Announce(*clocks);
  const Seat& seat = seats_[turn_.seat];
  if (seat.robot) return alarm_.Set(Paced(delay + kRobotThought), [this] { TakeOver(); });
  // Applies when the game clock is the tighter one: with a turn clock of 30 seconds and 12 left
  // for the game, the alarm comes after 12 and loses the game instead of calling a deputy. Only
  // the delay and the grace are paced, not the clocks.
  if (venue_.rules.knockout && seat.gameSeconds < venue_.settings.turnClock)
    return alarm_.Set(Paced(delay + kGrace) + seat.gameSeconds, [this] { Forfeit(turn_.seat); });
  alarm_.Set(Paced(delay + kGrace) + venue_.settings.turnClock, [this] { OnClockOut(); });
}

void RunningGame::OnClockOut() {
  // If three time-outs lose, the first two are played by a deputy and the third forfeits.
  if (++seats_[turn_.seat].timeOuts >= venue_.settings.timeOutsThatLose)
    Forfeit(turn_.seat);
  else
    TakeOver();
}

void RunningGame::TakeOver() {
  turn_.takenOver = true;
  const auto planner =
      referee_->PlanTurn(Skill(), static_cast<std::uint32_t>(venue_.settings.random()), seats_[turn_.seat].robot);
  // The background work writes to this shared vector and not to turn_, because dropping the alarm
  // does not stop work already handed over, which may then outlast the game.
  const auto plan = std::make_shared<std::vector<wire::Bytes>>();
  alarm_.SetAfterWork([planner, plan] { *plan = planner(); },
                      [this, plan] {
                        turn_.plan.assign(plan->begin(), plan->end());
                        PlayNextStep();
                      });
}

// A plan that does not end in a shot would stall the table, so it loses the game.
void RunningGame::PlayNextStep() {
  const auto ruling = turn_.plan.empty() ? std::nullopt : referee_->Play(turn_.seat, turn_.plan.front());
  if (!ruling) return Forfeit(turn_.seat);
  turn_.plan.pop_front();
  // Set before Carry, which may replace it with the next turn's alarm or cancel it at the end of
  // the game; the other way round it would overwrite them. A plan of three steps waits 0.4 seconds
  // after the first and 0.9 after the second, before the shot.
  alarm_.Set(Paced(turn_.plan.size() == 1 ? kRobotBackswing : kRobotMove), [this] { PlayNextStep(); });
  Carry(*ruling);
}

// Whoever lets the clock run out gets a poor deputy.
HERO_ZONE::CHeroAIParam RunningGame::Skill() const {
  if (!seats_[turn_.seat].robot) return {.RobotIQ = 300, .SmartRate = 0};
  if (const auto skill = venue_.settings.robotSkill)
    return {.RobotIQ = 1000, .SmartRate = static_cast<std::int16_t>(*skill), .UseHitPoint = 1};
  const int tier = venue_.rules.tier;
  // Tier 0 gives 600, 400 and 3, tier 4 gives 1000, 880 and 11.
  return {.RobotIQ = static_cast<std::int16_t>(600 + 100 * tier),
          .SmartRate = static_cast<std::int16_t>(400 + 120 * tier),
          .UseHitPoint = tier >= 2,
          .MaxComboToFool = static_cast<std::uint8_t>(3 + 2 * tier)};
}

// A turn's start may lie ahead while balls still run; until then nothing has elapsed.
double RunningGame::Elapsed() const { return std::max(venue_.scheduler.Now() - turn_.start, 0.0); }

double RunningGame::Paced(double seconds) const {
  return seconds * venue_.settings.pace * (audience_.IsAnyoneLooking() ? 1 : venue_.settings.knockoutPace);
}

std::uint16_t RunningGame::ClockSeconds(double elapsed) const {
  const double left = std::ceil(venue_.settings.turnClock - elapsed);
  // Rounded up and kept below kNoClock, which stands for no clock at all. Of 30 seconds with 12.4
  // elapsed 18 are shown, and an overrun clock shows 1.
  return static_cast<std::uint16_t>(std::clamp(left, 1.0, MsgGAM::kNoClock - 1.0));
}

}  // namespace standin
