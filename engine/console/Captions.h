// Whether the texts on buttons fit them, in the language and on the screen of the moment.
#pragma once

#include <string>

namespace engine {

// A line for each caption of a visible button that reaches beyond the button's face. A caption is a label whose
// middle lies on a menu item or a widget button that holds it, or the title of a widget button. Its letters, every
// line as high as the line pitch, must keep kCaptionSideMargin from either end of the button, and a tenth of its height
// but no more than kCaptionLongestRim from its top and bottom, where the pictures of buttons have their rim, lip and
// shadow.
std::string DescribeCrampedCaptions();

inline constexpr float kCaptionSideMargin = 8;
inline constexpr float kCaptionRimShare = 0.1f;
inline constexpr float kCaptionLongestRim = 8;

}  // namespace engine
