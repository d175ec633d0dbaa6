/*
 * Builds the score plate on the desk and writes its numbers. Build must run first, since the other
 * methods use the nodes it makes. The plate starts hidden and SetVisible shows it whole; the
 * numbers hang on a node of their own, which HideNumbers and ShowGames switch.
 */
#include "desk/online/ScoreBlock.h"

#include "desk/screen/ByLayout.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

constexpr int kBlockZ = 39;
constexpr Color kGamesColor{185, 188, 194};
constexpr Color kPointsColor{180, 200, 250};

void SetFramePoints(Label& label, int points) {
  // Three digits get the smaller font: 99 is drawn at 20, 100 at 18.
  label.SetFontSize(points > 99 ? 18 : 20);
  label.SetText(std::to_string(points));
}

}  // namespace

void ScoreBlock::Build(Node& desk, bool snooker) {
  root_ = desk.Add<Node>({.at = DesignCenter() + Vec2(0, ByLayout<float>{260, 268, 288}()),
                          .z = kBlockZ,
                          .scale = ByLayout<float>{1, 0.9F, 1}(),
                          .visible = false});
  root_->Add<Sprite>({}, snooker ? "Desk_VS_Score_Snooker.png" : "Desk_VS_ScoreNewBg.png");
  numbers_ = root_->Add<Node>();
  numbers_->Add<Sprite>({.at = {0, -17}}, "Desk_VS_ScoreNewDian.png");
  // Without snooker the points are built but hidden, so SetPoints has labels to write to in both
  // games.
  Node* frame = numbers_->Add<Node>({.visible = snooker});
  frame->Add<Sprite>({.at = {0, 24}}, "Desk_VS_Score_Point.png");
  for (const int side : {0, 1}) {
    // Side 0 goes left and side 1 right: the games stand at x -20 and 20.
    const int sign = side == 0 ? -1 : 1;
    games_[side] = numbers_->Add<Label>(
        {.at = {sign * 20, -17}, .name = side == 0 ? "LeftGames" : "RightGames", .color = kGamesColor}, "0",
        kNumberFont, 26.0F);
    points_[side] = frame->Add<Label>(
        {.at = {sign * 22, 24}, .name = side == 0 ? "LeftPoints" : "RightPoints", .color = kPointsColor}, "0",
        kNumberFont, 20.0F);
  }
}

void ScoreBlock::SetVisible(bool visible) { root_->SetVisible(visible); }

void ScoreBlock::HideNumbers() { numbers_->SetVisible(false); }

void ScoreBlock::ShowGames(int left, int right) {
  games_[0]->SetText(std::to_string(left));
  games_[1]->SetText(std::to_string(right));
  numbers_->SetVisible(true);
}

void ScoreBlock::SetPoints(int left, int right) {
  SetFramePoints(*points_[0], left);
  SetFramePoints(*points_[1], right);
}
