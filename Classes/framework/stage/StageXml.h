#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/stage/MapData.h"

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}  // namespace tinyxml2

// The vocabulary of stage files and the reading of their attributes. A null element has no attributes and no children.
// Numbers are read from the start of the text, whatever follows them and whatever the locale.
namespace stage_xml {

using Element = tinyxml2::XMLElement;

// Indexed by the values of the matching enums.
inline constexpr std::array kModeNames = {"normal", "lightning", "new_puzzle", "N14-1"};
inline constexpr std::array kTrackNames = {"line", "arc"};
inline constexpr std::array kSwitchNames = {"push", "boundary", "hole", "double"};
inline constexpr std::array kResultNames = {"show", "teleport", "move"};

std::optional<std::int32_t> ParseInt(std::string_view text);
// Infinities and NaN do not count as numbers.
std::optional<float> ParseFloat(std::string_view text);
// What follows the first comma; empty without one.
std::string_view AfterComma(std::string_view text);
// Truncates towards zero and stops at the ends of the range.
std::int32_t Truncate(float value);

bool Has(const Element* element, const char* attribute);
// Empty when the attribute is absent.
std::string_view Text(const Element* element, const char* attribute);
// Whether the attribute is `word`, in any case.
bool Is(const Element* element, const char* attribute, std::string_view word);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

std::optional<std::int32_t> Int(const Element* element, const char* attribute);
std::optional<float> Float(const Element* element, const char* attribute);
// "x,y"; both numbers are needed.
std::optional<MapItemPos> Point(const Element* element, const char* attribute);
// "true" or a nonzero number.
bool Flag(const Element* element, const char* attribute);

// A null name stands for any name.
const Element* Child(const Element* element, const char* name);
std::vector<const Element*> Children(const Element* element, const char* name);
// The top-level "stage" elements.
std::vector<const Element*> Stages(const tinyxml2::XMLDocument& document);

// The enumerator whose entry in `names` is exactly the attribute's text.
template <class Enum>
std::optional<Enum> Named(const Element* element, const char* attribute, const auto& names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (Text(element, attribute) == names[i]) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

}  // namespace stage_xml
