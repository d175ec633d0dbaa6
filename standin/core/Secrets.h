#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace standin {

// These draw on the system's entropy, never on the generator that tests seed.
std::string RandomHex(std::size_t digits);
std::uint64_t RandomKey();  // Never 0.

// A fresh salt and the salted hash, as one text.
std::string HashPassword(std::string_view digest);
// False for an empty hash.
bool PasswordMatches(std::string_view hash, std::string_view digest);

}  // namespace standin
