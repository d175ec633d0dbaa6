#pragma once

#include <functional>

#include "engine/text/Label.h"

// Keeps a label showing the player's coins or gems with their digit groups: whenever the document announces a change,
// and each time the label comes on stage, so that a window opened over it or one it was hidden behind cannot leave it
// with an old figure. Owned by the label; it goes with it.
namespace balance {

enum class Figure { Coins, Gems };

// `rewritten`, when given, runs after each rewrite, for a window that lays itself out by the label's width.
void Follow(engine::Label& label, Figure figure, std::function<void()> rewritten = {});
// The text that a followed label shows.
std::string Shown(Figure figure);

}  // namespace balance
