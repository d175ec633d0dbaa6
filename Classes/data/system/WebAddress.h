#pragma once

#include <fmt/format.h>

#include "framework/config/GameConfig.h"
#include "framework/config/WebApi.h"

// The web API's main page: with a query for a GET, without one for a POST.
inline std::string InterfaceAddress(std::string_view query = {}) {
  return GameConfig::getInstance()->GetHostURL(
      fmt::format("{}{}{}", webapi::kInterfacePath, query.empty() ? "" : "?", query));
}

// What follows `prefix` in a request's mark; nothing for another kind of mark.
inline std::optional<std::string> MarkArguments(const std::string& mark, std::string_view prefix) {
  if (!mark.starts_with(prefix)) return std::nullopt;
  return mark.substr(prefix.size());
}
