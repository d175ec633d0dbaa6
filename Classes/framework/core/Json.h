#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

// JSON from outside: web replies, notification payloads, results from Lua. None of these throws, whatever it is given.
namespace json {

// Null for a text that does not parse.
Json::Value Parse(std::string_view text);
// On one line, with UTF-8 left as it is.
std::string Write(const Json::Value& value);

// Null when there is no such member, or `object` is not an object.
const Json::Value& Member(const Json::Value& object, const char* name);
// Nothing unless the member is of that type.
std::optional<int> IntMember(const Json::Value& object, const char* name);
std::optional<std::string> TextMember(const Json::Value& object, const char* name);

}  // namespace json
