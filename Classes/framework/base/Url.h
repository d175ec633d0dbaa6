#pragma once

#include <string>
#include <string_view>

// Form encoding of one value.
namespace url {

// Letters, digits and "-._~" stay, a space becomes "+", every other byte "%XX".
std::string Encode(std::string_view text);
// A "%" that two hexadecimal digits do not follow stands for itself.
std::string Decode(std::string_view text);

}  // namespace url
