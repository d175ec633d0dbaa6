/*
 * Judges a finished shot and writes the outcome into the rule state. Run first collects fouls,
 * points and balls to put back, then asks the helper about the position, and only then books the
 * result and works out the ball on, the repeats and the winner. The steps share the Verdict's
 * fields, and the later ones rely on the earlier ones having run.
 */
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "rules/common/TableAccess.h"
#include "rules/snooker/CSkqPoolStatus.h"

namespace MPLOGIC_SKQ {
namespace {

using rules::OtherSeat;

constexpr int kLeastPenalty = 4;
constexpr std::uint8_t kBothSeats = 0b11;

int PenaltyFor(int ball) { return std::max(ColourValue(ball), kLeastPenalty); }

}  // namespace

// The judging of one shot.
class CSkqPoolStatus::Verdict {
 public:
  Verdict(CSkqPoolStatus& status, const CSnookerInfo& shot, CSkqPoolHelper& table)
      : state_(status),
        shot_(shot),
        table_(table),
        shooter_(status.whoIsTurn),
        first_(shot.firstContact),
        lowest_(status.ballOnType == SkqBallOn::ColoursInOrder ? table.GetMinColorBallIndex() : kNoBall),
        penalty_(BasePenalty()) {}

  void Run() {
    state_.respotMask = 0;
    JudgeCueBall();
    JudgePots();
    state_.redsLeft -= shot_.redsPocketed;
    // Asked before booking, because the answer can still add a foul.
    const SkqDeskStatus position = winner_ ? SkqDeskStatus::Open : AskServer();
    Book();
    NextBallOn();
    // Stored only now, since Foul() needs the status the shooter faced. CountRepeats may replace
    // it afterwards.
    state_.deskStatus = position;
    CountRepeats();
    Conclude();
  }

 private:
  bool IsFoul() const { return state_.foulResult != 0; }
  bool Scored() const { return pottedOn_ && !IsFoul(); }
  std::int64_t Lead() const {
    return std::int64_t{state_.seats[shooter_].score} - state_.seats[OtherSeat(shooter_)].score;
  }
  void Respot(int colour) { state_.respotMask |= 1 << (colour - kFirstColour); }

  int BasePenalty() const {
    switch (state_.ballOnType) {
      case SkqBallOn::Red:
        return state_.HasFreeBall() ? kLeastPenalty : PenaltyFor(first_);
      case SkqBallOn::AnyColour:
        return first_ != 0 && !IsColour(first_) ? kBlackValue : PenaltyFor(first_);
      default:
        // The dearer of the ball on and the ball hit first: with blue on, hitting pink first costs
        // 6. With a free ball, only the ball on sets the price.
        return PenaltyFor(state_.HasFreeBall() ? lowest_ : std::max(lowest_, first_));
    }
  }

  void JudgeCueBall() {
    state_.cueInHand = shot_.cuePocketed != 0;
    state_.foulResult = state_.cueInHand ? kFoulScratch : 0;
    if (first_ == 0)
      state_.foulResult |= kFoulNoContact;
    else if (!state_.IsTarget(first_, lowest_, kNoBall))
      state_.foulResult |= kFoulWrongFirstBall;
  }

  void JudgePots() {
    if (state_.ballOnType == SkqBallOn::ColoursInOrder && state_.colorsLeft <= 1) return JudgeLastBlack();
    // Reds are scored before the colours, because a free ball adds its point to theirs.
    if (state_.ballOnType == SkqBallOn::Red && shot_.redsPocketed > 0) Score(shot_.redsPocketed);
    if (state_.ballOnType == SkqBallOn::AnyColour && shot_.redsPocketed > 0) state_.foulResult |= kFoulWrongPot;
    if (shot_.coloursPocketed > 0) JudgeColours();
  }

  // lowest_ is kNoBall unless the colours go in order, so before that stage each potted colour
  // comes back. The fate of the lowest one waits until all are judged, as another ball in the same
  // shot may make it a foul.
  void JudgeColours() {
    bool lowestPotted = false;
    for (const int ball : rules::PottedBalls(table_)) {
      if (!IsColour(ball)) continue;
      JudgeColour(ball);
      if (ball == lowest_)
        lowestPotted = true;
      else
        Respot(ball);
    }
    if (lowestPotted && IsFoul()) Respot(lowest_);
    if (lowestPotted && !IsFoul()) --state_.colorsLeft;
  }

  // The ball hit first counts as the nominated one, and a free ball is worth as much as the ball on.
  void JudgeColour(int colour) {
    if (!state_.IsTarget(colour, lowest_, first_)) {
      state_.foulResult |= kFoulWrongPot;
      penalty_ = std::max(penalty_, PenaltyFor(colour));
    } else if (state_.ballOnType == SkqBallOn::Red) {
      // A free ball is worth one like a red: two reds and the free ball make 3.
      Score(points_ + 1);
    } else {
      // Score replaces the points instead of adding. With yellow on and green as the free ball,
      // potting either or both gives 2.
      Score(ColourValue(state_.ballOnType == SkqBallOn::AnyColour ? colour : lowest_));
    }
  }

  void Score(int points) {
    points_ = points;
    pottedOn_ = true;
  }

  void JudgeLastBlack() {
    const bool potted = shot_.coloursPocketed > 0;
    if (potted) Score(kBlackValue);
    // The lead as it will be after booking, which has not happened yet.
    const std::int64_t lead = Lead() + (IsFoul() ? -penalty_ : points_);
    const bool withinReach = std::abs(lead) <= kBlackValue;
    // Play goes on when the foul only brings the scores closer: a lead of 10 becomes 3 and the
    // black returns. A lead of 3 would become -4, which ends the frame.
    if (IsFoul() && withinReach && std::abs(Lead()) >= kBlackValue) {
      if (potted) Respot(kSnookerBlack);
      return;
    }
    if (potted) --state_.colorsLeft;
    // Without a foul, a potted black settles the frame unless it levels the scores, and a missed
    // one leaves it open while 7 points can still catch up.
    if (!IsFoul() && (potted ? lead == 0 : withinReach)) return;
    state_.endResult = Scored() ? SkqEndReason::LastBlack : SkqEndReason::DecidedOnBlack;
    // The lead cannot be 0 here: a foul that levels the scores began at a lead of 7 and has
    // returned above.
    winner_ = lead > 0 ? shooter_ : OtherSeat(shooter_);
  }

  SkqDeskStatus AskServer() {
    const SkqDeskStatus code = table_.CalcPoolStatus(Scored());
    if (code == SkqDeskStatus::FoulCalled) state_.foulResult |= kFoulCalled;
    const bool snookered = code == SkqDeskStatus::FoulCalled || code == SkqDeskStatus::Snookered;
    // A snooker gives a free ball only after a foul; otherwise the next player simply has to play
    // out of it.
    return snookered && IsFoul() ? SkqDeskStatus::FreeBall : code;
  }

  void Book() {
    if (Scored()) return state_.Success(points_, shot_.redsPocketed);
    if (!IsFoul()) return state_.Miss();
    state_.seats[OtherSeat(shooter_)].score += penalty_;
    state_.Foul();
    // Foul() has already passed the turn, so whoIsTurn is the opponent, who wins by the third
    // miss.
    if (!winner_ && state_.lastResult == SkqResultType::FrameOver) winner_ = state_.whoIsTurn;
  }

  void NextBallOn() {
    // Potting the last red still earns a free choice of colour; the order of the colours starts
    // after that one. A foul can also take the last red off, so it checks redsLeft too.
    if (state_.ballOnType == SkqBallOn::Red && Scored())
      state_.ballOnType = SkqBallOn::AnyColour;
    else if (state_.ballOnType == SkqBallOn::AnyColour || (state_.ballOnType == SkqBallOn::Red && IsFoul()))
      state_.ballOnType = state_.redsLeft == 0 ? SkqBallOn::ColoursInOrder : SkqBallOn::Red;
    if (Scored() && !winner_ && state_.colorsLeft == 0 && Lead() == 0) RespotBlackAfterTie();
  }

  void RespotBlackAfterTie() {
    state_.Break(shooter_);
    state_.whoIsTurn = state_.blackFirst;
    // Swapped so that the other seat starts if the black has to be respotted once more.
    state_.blackFirst = OtherSeat(state_.blackFirst);
    state_.lastResult = SkqResultType::RespottedBlack;
    state_.colorsLeft = 1;
    state_.cueInHand = state_.config.respotInPlace == 0;
    if (state_.cueInHand)
      Respot(kSnookerBlack);
    else
      state_.respotMask = 0;
  }

  void CountRepeats() {
    const bool fouledAgain = IsFoul() && state_.repeatMode != SkqRepeatMode::None;
    // Counts fouls made in replayed shots. At the limit the opponent gets the cue ball in hand on
    // an open table.
    state_.repeatCount = fouledAgain ? state_.repeatCount + 1 : 0;
    state_.repeatMode = SkqRepeatMode::None;
    if (!fouledAgain || winner_ || state_.repeatCount < state_.config.repeatLimit) return;
    state_.cueInHand = true;
    state_.deskStatus = SkqDeskStatus::Open;
  }

  void Conclude() {
    if (winner_) {
      // Overrides the turn that booking left, as a finished frame keeps its winner there.
      state_.whoIsTurn = *winner_;
      state_.lastResult = SkqResultType::FrameOver;
    } else if (table_.CalcRequestInterrupt()) {
      state_.requestFlag |= kBothSeats;
    }
  }

  CSkqPoolStatus& state_;
  const CSnookerInfo& shot_;
  CSkqPoolHelper& table_;
  // A copy, because booking changes whoIsTurn while later steps still need the shooter.
  const std::int8_t shooter_;
  const int first_;
  // Fixed before the shot is judged, since the helper derives it from colorsLeft, which a pot
  // lowers. It must precede penalty_, whose initialiser reads it.
  const int lowest_;
  int penalty_;
  int points_ = 0;
  bool pottedOn_ = false;
  std::optional<std::int8_t> winner_;
};

void CSkqPoolStatus::Step(const CSnookerInfo& shot, CSkqPoolHelper& table) {
  if (rules::IsSeat(whoIsTurn)) Verdict(*this, shot, table).Run();
}

}  // namespace MPLOGIC_SKQ
