#pragma once

#include <optional>
#include <string_view>

#include "standin/web/WebServer.h"

namespace standin {

// What other people's servers would give: the social network's pictures, and the pages that the game sends the browser
// to. Nothing for any other path.
std::optional<WebReply> ServeOutsideWeb(std::string_view path);

}  // namespace standin
