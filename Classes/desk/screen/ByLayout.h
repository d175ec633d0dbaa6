/*
 * Chooses among three values by the screen's shape, asking GameConfig afresh at each use, so
 * nothing here remembers a layout.
 */
#pragma once

#include "framework/config/GameConfig.h"

inline DeskLayoutType DeskLayout() { return GameConfig::getInstance()->getdeskLayoutType(); }
inline bool IsTallLayout() { return DeskLayout() == DeskLayoutType::Tall; }

// A value that depends on the screen's shape.
template <class T>
struct ByLayout {
  T standard, wide, tall;

  const T& operator()() const { return IsTallLayout() ? tall : DeskLayout() == DeskLayoutType::Wide ? wide : standard; }
};
