/*
 * Looks up attributes and elements for the stage reader and parses their text. Lookups pass
 * through Has and Text, which turn a null element or a missing attribute into an empty text; that
 * parses as no number, so callers choose their own fallback. The integer and float parsers share
 * ParseNumber, and the lists of elements share Siblings.
 */
#include "framework/stage/StageXml.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace stage_xml {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  // For blank text the search gives npos, which min turns into the full length, leaving an empty
  // view.
  text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
  // from_chars accepts a minus sign but not a plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number value{};
  // Parsing stops at the first character that does not fit, so "12px" gives 12. A number out of
  // range counts as none.
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) return std::nullopt;
  return value;
}

std::vector<const Element*> Siblings(const Element* first, const char* name) {
  std::vector<const Element*> found;
  // The pointers are borrowed from the document and are valid only as long as it is.
  for (const Element* element = first; element; element = element->NextSiblingElement(name)) found.push_back(element);
  return found;
}

}  // namespace

std::optional<std::int32_t> ParseInt(std::string_view text) {
  // Read wide, so that the upper half of the unsigned range keeps its bit pattern.
  const auto value = ParseNumber<std::int64_t>(text);
  if (!value) return std::nullopt;
  // Keeps the low 32 bits: "4294967295" becomes -1.
  return static_cast<std::int32_t>(*value);
}

std::optional<float> ParseFloat(std::string_view text) {
  const auto value = ParseNumber<float>(text);
  // from_chars also accepts "inf" and "nan", which are dropped here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string_view AfterComma(std::string_view text) {
  const auto comma = text.find(',');
  return comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
}

std::int32_t Truncate(float value) {
  using Limits = std::numeric_limits<std::int32_t>;
  // Clamped as double because float cannot hold 2147483647 exactly; it would round up to a value
  // whose cast overflows.
  return static_cast<std::int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

bool Has(const Element* element, const char* attribute) { return element && element->Attribute(attribute); }

std::string_view Text(const Element* element, const char* attribute) {
  return Has(element, attribute) ? element->Attribute(attribute) : "";
}

bool Is(const Element* element, const char* attribute, std::string_view word) {
  return EqualsIgnoringCase(Text(element, attribute), word);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // std::tolower is undefined for negative values, so the characters are taken as unsigned. Texts
  // of different length are never equal.
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::optional<std::int32_t> Int(const Element* element, const char* attribute) {
  return ParseInt(Text(element, attribute));
}

std::optional<float> Float(const Element* element, const char* attribute) {
  return ParseFloat(Text(element, attribute));
}

std::optional<MapItemPos> Point(const Element* element, const char* attribute) {
  const auto x = Float(element, attribute);
  const auto y = ParseFloat(AfterComma(Text(element, attribute)));
  if (!x || !y) return std::nullopt;
  return MapItemPos{*x, *y};
}

bool Flag(const Element* element, const char* attribute) {
  return Is(element, attribute, "true") || Int(element, attribute).value_or(0) != 0;
}

const Element* Child(const Element* element, const char* name) {
  return element ? element->FirstChildElement(name) : nullptr;
}

std::vector<const Element*> Children(const Element* element, const char* name) {
  return Siblings(Child(element, name), name);
}

std::vector<const Element*> Stages(const tinyxml2::XMLDocument& document) {
  return Siblings(document.FirstChildElement("stage"), "stage");
}

}  // namespace stage_xml
