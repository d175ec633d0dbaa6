#pragma once

#include <string_view>

inline constexpr char kInGameMenuTag[] = "Modal_Tag_GameFunc";

// Implemented by the window that is registered under kInGameMenuTag.
class MenuRowsPort {
 public:
  // Enables or disables the switch of that row.
  virtual void SetSliderCorrelation(std::string_view row, bool enabled) = 0;

 protected:
  ~MenuRowsPort() = default;
};
