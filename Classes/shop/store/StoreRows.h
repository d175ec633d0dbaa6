// The parts that the store's rows and the unlocked cues' rows are made of. Places are in the row background's points.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "data/catalogue/Props.h"
#include "framework/ui/controls/MenuItemSpriteEx.h"

namespace engine {
class Label;
class TableView;
}  // namespace engine

namespace store {

enum class RowButton { Buy, Use, Using };

RowButton ChooseRowButton(bool owned, bool equipped);

// `guided` shows the enabled look on a disabled button; `plainColours` keeps the standard button's text colours.
engine::Ref<MenuItemSpriteEx> MakeActionButton(RowButton kind, bool guided, bool plainColours,
                                               MenuItemSpriteEx::Callback callback, engine::Size size);
// The currency and the amount, side by side around `middle`.
engine::Node* AddPriceTag(engine::Node& button, bool gems, std::int64_t amount, float iconScale, engine::Vec2 middle,
                          float fontSize = 20);

// An invisible button over all but the right 150 points, which lets a drag scroll the list.
void AddTapArea(engine::Node& background, engine::TableView& list, std::function<void()> tapped);
void AddNameBar(engine::Node& background);
// Every name on the bar stands on the dark rim of cue names, whatever its colour.
engine::Label* SetRowName(engine::Node& background, std::string_view name, float x, engine::Color colour);
void AddCountBesideName(engine::Node& background, const engine::Label& name, std::int64_t count);
engine::Node* AddDarkBox(engine::Node& background);
void AddPropPicture(engine::Node& background, int propId, engine::Vec2 at);
// `left` is the middle of the box's left edge.
void AddDescription(engine::Node& background, std::string_view text, engine::Size box, engine::Vec2 left);
void AddSaleBadge(engine::Node& background, int discountTenths);
// A caption and a count, centred together 270 points from the right edge.
void AddCountPair(engine::Node& background, std::string_view key, std::int64_t count, float y);
// `box` is the lower left corner of the box.
// The attribute box of a cue row, by its bottom left corner.
inline constexpr engine::Size kCueBox{162, 82};
void AddCueAttributes(engine::Node& background, engine::Vec2 box, const CueAttributes& shown, bool worn);
void AddLevelStars(engine::Node& background, engine::Vec2 first, int level);
// Over the button of a cue that the player's level has not reached. `at` is the middle of its left edge.
void AddLockBox(engine::Node& background, engine::Vec2 at, int level);
// Draws the button's pictures `left` points in from its left edge, the button keeping its size, and takes its touches
// on them only: for a button that the row's layout sets over the end of a box beside it.
void NarrowFace(MenuItemSpriteEx& button, float left);
// Hides the price and the caption of a button that a lock box covers.
void HideFace(engine::MenuItem& button);
void AddExperience(engine::Node& background, float factor);
void AddExpiry(engine::Node& background, std::string_view date);

}  // namespace store
