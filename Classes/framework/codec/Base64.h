#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Base64 with the standard alphabet, "=" padding and no line breaks (RFC 4648).

/// Writes 4 * ceil(inputLength / 3) characters and a NUL, and stores their number without the NUL. Always returns 0.
int base64encode(char* output, std::size_t* outputLength, const void* input, std::size_t inputLength);

/// Writes at most 3 * inputLength / 4 bytes, stores their number and returns 0. Returns 1 for an invalid text.
int base64decode(void* output, std::size_t* outputLength, const char* input, std::size_t inputLength);

namespace codec {

std::string EncodeBase64(std::string_view bytes);

/// The bytes that `text` stands for, or nothing when it is not valid base64.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace codec
