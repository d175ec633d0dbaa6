/*
 * Turns a seat's cloth index into a table prop and settles which of two tables is used, by
 * comparing their coin prices in the catalogue.
 */
#include "desk/online/ClothChoice.h"

#include "data/catalogue/PropCatalogue.h"
#include "rules/common/Equipment.h"

std::optional<int> TableOfCloth(int index) {
  return index >= 1 ? std::optional(rules::item::kDeskBase + index) : std::nullopt;
}

int ChooseTable(int left, std::optional<int> right, const PropCatalogue& catalogue) {
  if (!right) return left;
  if (left == prop::kFreeTable) return *right;
  const PropTypeInfoEX* leftTable = catalogue.GetPropInfo(left);
  const PropTypeInfoEX* rightTable = catalogue.GetPropInfo(*right);
  // If the catalogue lacks either table, the free one is used, even when the other is known.
  if (!leftTable || !rightTable) return prop::kFreeTable;
  return rightTable->coinPrice > leftTable->coinPrice ? *right : left;
}
