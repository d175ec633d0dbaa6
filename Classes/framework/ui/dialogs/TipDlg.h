#pragma once

#include <string_view>

#include "engine/scene/Node.h"

enum class Tips_Type { Accept, Alert, Help, Info, Sad };

// A toast: it rises to the middle of the screen, stays a second and leaves by itself. It blocks nothing, and several
// may overlap. The text is a dictionary key unless `plain`.
class TipDlg : public engine::Node {
 public:
  // Null when no scene runs.
  static TipDlg* showTipDlg(std::string_view name, std::string_view text, Tips_Type type, engine::Vec2 offset = {},
                            bool plain = false);
  static TipDlg* showTipDlg(std::string_view name, std::string_view text, Tips_Type type, bool plain);
  // Takes the toasts of that name off the scene that holds `node` at once: those that a window raised about itself,
  // when it closes, so that they do not stay over what comes next.
  static void Withdraw(const engine::Node& node, std::string_view name);

  void Init(std::string_view shownText, Tips_Type type, engine::Vec2 offset);
};
