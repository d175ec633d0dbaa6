#pragma once

#include <optional>

class PropCatalogue;

// The table prop of a seat's cloth index; nothing for index 0.
std::optional<int> TableOfCloth(int index);

// Which of the two players' tables is played on: the dearer, and at a tie the left player's.
int ChooseTable(int left, std::optional<int> right, const PropCatalogue& catalogue);
