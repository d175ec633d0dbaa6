/*
 * Shows the score over two bars that fill one after the other, and sparkles when a star's mark is
 * crossed. Init reads the marks and builds the nodes, so it comes before SetScoreNum and
 * RunScoreFullAction. SetScoreNum redraws from the values it is given, while RunScoreFullAction
 * compares two scores.
 */
#include "desk/champion/hud/ScorePanel.h"

#include <fmt/format.h>

#include "Tool/AnimatePacker.h"
#include "desk/champion/hud/HudLayout.h"
#include "engine/render/ProgressNode.h"

using namespace engine;

float StarBarPercent(std::int64_t score, std::int64_t from, std::int64_t to) {
  // This test comes first so that the division is reached only with from < score < to, and never
  // divides by zero. From 100 to 400, a score of 250 gives 50 and 399 gives 99, as the division
  // rounds down.
  if (score >= to) return 100;
  return score <= from ? 0 : static_cast<float>((score - from) * 100 / (to - from));
}

void ScorePanel::Init(const MapData& stage) {
  star2_ = stage.star2;
  star3_ = stage.star3;
  if (stage.total_round > 1) AddRounds();
  Add<Sprite>({.at = ScorePlace(), .z = 10}, "Desk_Cp_Score_Bg.png");
  AddBar(1)->SetVisible(false);
  secondStar_ = AddBar(2);
  thirdStar_ = AddBar(3);
  sparkle_ = Add<Sprite>({.at = ScorePlace() + Vec2(4, 0), .z = 14, .visible = false}, "CpScoreGreen (1).png");
  score_ = Add<Label>({.at = ScorePlace(), .z = 15, .name = "Score"}, "0", hud::Numerals(24, 2));
}

Vec2 ScorePanel::ScorePlace() const { return hud::At(0, 289); }

void ScorePanel::AddRounds() {
  const Vec2 place = hud::At(0, 242);
  Add<Sprite>({.at = place}, "Desk_VS_CpScore.png");
  Add<Sprite>({.at = place, .z = 1, .size = {62, 30}}, "Desk_VS_Score_Point.png");
  wins_ = Add<Label>({.at = place - Vec2(16, 0), .z = 1, .name = "RoundsWon"}, "0", hud::Numerals(24));
  losses_ = Add<Label>({.at = place + Vec2(16, 0), .z = 1, .name = "RoundsLost"}, "0", hud::Numerals(24));
}

ProgressNode* ScorePanel::AddBar(int number) {
  // A higher number lies further in front, so the third star's bar grows over the second's.
  auto* bar = Add<ProgressNode>({.at = ScorePlace(), .z = 10 + number}, fmt::format("Desk_Cp_Score_Ing{}.png", number));
  bar->SetBar();
  return bar;
}

void ScorePanel::SetScoreNum(std::int64_t score, PoolBaseEx::Rounds rounds) {
  score_->SetText(std::to_string(score));
  secondStar_->SetPercent(StarBarPercent(score, 0, star2_));
  thirdStar_->SetPercent(StarBarPercent(score, star2_, star3_));
  // The labels exist only for a stage of more than one round; wins_ stands for both.
  if (!wins_) return;
  wins_->SetText(std::to_string(rounds.won));
  losses_->SetText(std::to_string(rounds.played - rounds.won));
}

void ScorePanel::RunScoreFullAction(std::int64_t before, std::int64_t now) {
  // True only for the change that crosses the mark, so later points above it do not start the
  // sparkle again.
  const auto passes = [&](std::int64_t mark) { return before < mark && now >= mark; };
  if (passes(star3_) || passes(star2_)) {
    AnimatePacker& animations = *AnimatePacker::getInstance();
    sparkle_->StopAllActions();
    sparkle_->SetVisible(true);
    // The third star goes first: a change that crosses both marks gets the endless red sparkle,
    // not the yellow one that plays once.
    if (passes(star3_)) {
      sparkle_->RunAction(act::Forever(animations.getAnimate("CpScoreRed")));
    } else {
      sparkle_->RunAction(act::Sequence(animations.getAnimate("CpScoreYellow"), act::Hide()));
    }
  } else if ((before >= star3_ && now < star3_) || now <= 0) {
    StopAndHide(sparkle_);
  }
}
