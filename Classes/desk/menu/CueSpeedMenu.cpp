/*
 * Lets the player pick one of three speeds and keeps the picked button down. Init stores the
 * handler, adds the buttons from slow to fast and marks the present choice. A tap moves the mark
 * through ShowChoice before the handler hears of it. Speeds are compared by their place in the
 * row, which PlaceOf derives from the tag.
 */
#include "desk/menu/CueSpeedMenu.h"

#include "framework/ui/UiKit.h"

using namespace engine;

void CueSpeedMenu::Init(int selectedPlace, Handler<MenuItem> onChosen) {
  onChosen_ = std::move(onChosen);
  AddButton(CueSpeed::Slow, "KEY_LMD_LOW");
  AddButton(CueSpeed::Middle, "KEY_LMD_MID");
  AddButton(CueSpeed::Fast, "KEY_LMD_HIGHT");
  // The buttons must all be in by now, since this spaces out those present.
  AlignHorizontally(26);
  ShowChoice(selectedPlace);
}

void CueSpeedMenu::AddButton(CueSpeed speed, std::string_view textKey) {
  auto* button = Add<MenuItem>({.tag = static_cast<int>(speed)}, "Common_cuespeed_A.png", "Common_cuespeed_B.png",
                               [this, speed](MenuItem& sender) {
                                 ShowChoice(PlaceOf(speed));
                                 onChosen_(sender);
                               });
  for (const auto state : {MenuItem::State::Normal, MenuItem::State::Selected})
    button->GetImage(state)->SetScaleX(1.2f);
  button->Add<Label>({.at = {55.2, 25}, .z = 1, .color = color::kBlack}, Loc(textKey), LocFont(), 19);
}

void CueSpeedMenu::ShowChoice(int place) {
  for (MenuItem* button : GetItems()) {
    const bool chosen = PlaceOf(static_cast<CueSpeed>(button->GetTag())) == place;
    // The chosen button is disabled, so tapping it again does nothing and one choice always
    // stands.
    button->SetEnabled(!chosen);
    button->SetSelected(chosen);
  }
}
