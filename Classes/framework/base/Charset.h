#pragma once

#include <string>
#include <string_view>

// The servers keep names and notices in GBK; the screen shows UTF-8. A text that cannot be converted as a whole gives
// an empty one. Safe on any thread.
namespace charset {

std::string Utf8ToGbk(std::string_view text);
std::string GbkToUtf8(std::string_view text);
std::string Utf8ToGb18030(std::string_view text);
std::string Gb18030ToUtf8(std::string_view text);

}  // namespace charset
