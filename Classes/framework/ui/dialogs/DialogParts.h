// What message boxes, waiting dialogs and toasts share.
#pragma once

#include "engine/render/NineSlice.h"
#include "framework/config/Shortcuts.h"

inline std::string DialogText(std::string_view keyOrText, bool plain) {
  return plain ? std::string(keyOrText) : Loc(keyOrText);
}

// It goes behind the dialog's other children.
inline void AddDialogBackground(engine::Node& dialog, engine::Vec2 center, engine::Size size) {
  dialog.Add<engine::NineSlice>({.at = center, .z = -1}, "Common_Bg_Common.png", size, engine::Rect(39, 39, 140, 140));
}
