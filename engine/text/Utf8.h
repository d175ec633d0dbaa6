#pragma once

#include <string>
#include <string_view>

namespace engine {

// Each byte that is not part of a well-formed sequence becomes U+FFFD, so any input is safe to show.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
