/*
 * Builds a JSON object from pairs of name and value and sends its text as a notification.
 */
#pragma once

#include <json/value.h>

#include <initializer_list>
#include <utility>

#include "framework/core/Notification.h"

using JsonMembers = std::initializer_list<std::pair<const char*, Json::Value>>;

inline std::string StyledJson(JsonMembers members) {
  Json::Value object;
  // A repeated name keeps its last value, and an empty list gives the text of a JSON null.
  for (const auto& [name, value] : members) object[name] = value;
  return object.toStyledString();
}

inline void PostJson(std::string_view name, JsonMembers members) { PushNotification(name, StyledJson(members)); }

// Notifications carry the low 32 bits of a user's id.
constexpr std::int32_t PostedId(std::uint64_t user) { return static_cast<std::int32_t>(user); }
