/*
 * Shows a puzzle's counts, stars and buttons. Init builds all nodes and must come before the
 * setters. SetStars and AddStar share starsShown_, the index of the next star to pop in.
 */
#include "desk/champion/hud/PuzzlePanel.h"

#include <fmt/format.h>

#include "desk/champion/hud/HudLayout.h"

using namespace engine;
using hud::At;
using hud::kHeadY;

void PuzzlePanel::Init(Handler<MenuItem> help, Handler<MenuItem> rollBack) {
  targets_ = AddBadge(At(-270, kHeadY - 26), "Cp_Gray_Bg.png", {26, 12}, 20, "TargetsLeft");
  Add<Sprite>({.at = At(-270, kHeadY + 12)}, "Desk_Aim_Ball_Bg.png");
  Add<Sprite>({.at = At(-270, kHeadY + 12)}, "Desk_Aim_1Ball_Big.png");
  shots_ = AddBadge(At(-195, kHeadY - 26), "Cp_Gray_Bg.png", {23, 12}, 20, "ShotsLeft");
  Add<Sprite>({.at = At(-195, kHeadY + 12)}, "Cp_Cue.png");

  const Vec2 slots[] = {At(-56, 256), At(0, 280), At(56, 256)};
  // Each gold star lies hidden on a grey one in the same slot, so showing it is enough to fill the
  // slot.
  for (std::size_t i = 0; i < stars_.size(); ++i) {
    Add<Sprite>({.at = slots[i]}, "Cp_Star_Gray.png");
    stars_[i] = Add<Sprite>({.at = slots[i], .visible = false}, "Cp_Star.png");
  }

  buttons_ = Add<Menu>();
  buttons_->Add<MenuItem>({.at = At(264, kHeadY + 6), .name = "PuzzleHelp"}, "Cp_Help_Normal.png", "Cp_Help_Press.png",
                          std::move(help));
  buttons_->Add<MenuItem>({.at = At(352, kHeadY + 6), .name = "RollBack"}, "Cp_RollBack_Normal.png",
                          "Cp_RollBack_Press.png", "Cp_RollBack_Disable.png", std::move(rollBack));
  rollBacks_ = AddBadge(At(382, kHeadY + 36), "Cp_Red_Bg.png", {11, 13}, 16, "RollBacksLeft");
}

// The first teaching bubble's rings then stand on the counts, and the bubble below the stars.
Vec2 PuzzlePanel::CountsPlace() { return At(-292, kHeadY + 12); }

Label* PuzzlePanel::AddBadge(Vec2 place, std::string_view picture, Vec2 textPlace, float size, std::string_view name) {
  // The label is a child of the picture, so textPlace counts in the picture's own coordinates and
  // not in the panel's.
  return Add<Sprite>({.at = place}, picture)->Add<Label>({.at = textPlace, .name = name}, "", hud::Numerals(size));
}

void PuzzlePanel::SetCounts(int targets, int shots, int rollBacks) {
  targets_->SetText(fmt::format("x{}", targets));
  shots_->SetText(fmt::format("x{}", shots));
  rollBacks_->SetText(std::to_string(rollBacks));
}

void PuzzlePanel::SetStars(int stars) {
  starsShown_ = stars;
  for (int i = 0; i < std::ssize(stars_); ++i) {
    // Stopping the actions keeps a star that still waits in AddStar from appearing later. The
    // scale is reset because such a star may have been left at 0.1.
    stars_[i]->StopAllActions();
    stars_[i]->Place({.scale = 1, .visible = i < stars});
  }
}

bool PuzzlePanel::AddStar() {
  if (starsShown_ >= std::ssize(stars_)) return false;
  // The count rises before the animation starts, so a second call within the delay takes the next
  // star.
  Node& star = *stars_[starsShown_++];
  star.SetScale(0.1F);
  star.RunAction(act::Sequence(act::Delay(0.8F), act::Show(), act::ScaleTo(0.3F, 1)));
  return true;
}

void PuzzlePanel::SetButtonsEnabled(bool enabled) { buttons_->SetEnabled(enabled); }
