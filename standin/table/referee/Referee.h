#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "physics/TableRecords.h"
#include "rules/common/Equipment.h"
#include "rules/robot/Tactics.h"

namespace standin {

// A ball that a test wants somewhere, in view units; without a place it is off the table.
struct BallPlace {
  int ball = 0;
  std::optional<VectorF2> at;
};

struct GameSetup {
  int seed = 0;
  int breaker = 0;
  int pocketCall = 0;
  bool simple = false;
  rules::CueTable cues;
  std::vector<BallPlace> layout;  // when not empty, the game starts in its course with only these balls
};

// What a test makes the referee do at the end of the next shot.
struct Meddling {
  std::optional<BallPlace> forgery;  // done after the verdict, so that the players' tables differ from the status
  bool question = false;             // snooker: ask whether to stop
};

struct SeatStep {
  int seat = 0;
  wire::Bytes package;
};

// What the table is to be told after a step was accepted.
struct Ruling {
  std::vector<SeatStep> steps;
  wire::Bytes status;    // after a shot
  double seconds = 0;    // for which the balls run on the players' screens
  bool newTurn = false;  // the clock starts again
};

// What a seat has achieved for its statistics.
struct Feats {
  bool perfectGame = false;  // 8-ball: won by clearing its group in one visit
  int highestBreak = 0;      // snooker
};

// The rules and physics of one game. Steps come and go as the packages of the wire.
class Referee {
 public:
  // Plans a turn on a copy of the game, so that it can run on any thread.
  using Planner = std::function<std::vector<wire::Bytes>()>;

  virtual ~Referee() = default;

  virtual wire::Bytes StartBlock() const = 0;
  // The game is waiting for this seat.
  virtual bool IsOnStep(int seat) const = 0;
  virtual bool IsOver() const = 0;
  // Of a game that is over; none for a draw.
  virtual std::optional<int> Winner() const = 0;
  virtual Feats FeatsOf(int seat) const = 0;

  // A step that a player sends; nothing when it is malformed or refused. A shot is played to rest and judged.
  virtual std::optional<Ruling> Play(int seat, wire::ByteView package) = 0;
  virtual std::optional<Ruling> Equip(int seat, const rules::ItemStep& item) = 0;
  virtual Ruling DeclareDead(int seat) = 0;

  // `mayConcede` is for a robot that plays its own game rather than a player's turn.
  virtual Planner PlanTurn(const HERO_ZONE::CHeroAIParam& skill, std::uint32_t seed, bool mayConcede) const = 0;
};

// `meddling` outlives the referee, which takes from it what it carries out.
std::unique_ptr<Referee> MakeEightBallReferee(const GameSetup& setup, Meddling& meddling);
std::unique_ptr<Referee> MakeSnookerReferee(const GameSetup& setup, Meddling& meddling);

// The data of RUL.
wire::Bytes EightBallRuleSet();

}  // namespace standin
