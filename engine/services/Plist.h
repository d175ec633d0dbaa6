#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/Value.h"

// XML property lists. <date> and <data> are read as their text.
namespace engine {

// Nothing when the text is not a whole, well-formed property list.
std::optional<Value> ParsePlist(std::string_view xml);
std::string FormatPlist(const Value& root);

// Reads a file through the search paths. A missing file gives an empty value silently, since only the caller knows
// whether that is a fault; a corrupt one gives an empty value and is reported once.
Value LoadPlist(std::string_view name);
// Replaces the file atomically.
bool SavePlist(const std::string& path, const Value& root);

}  // namespace engine
