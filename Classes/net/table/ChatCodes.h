// The ids that table chat travels by.
#pragma once

namespace chat {

inline constexpr int kFirstPhrase = 1000;
inline constexpr int kLastPhrase = 1042;
inline constexpr int kEmoticonBase = 100;  // Plus the emoticon's number.

constexpr bool IsPhrase(int code) { return code >= kFirstPhrase && code <= kLastPhrase; }

// The numbers have gaps.
constexpr bool IsEmoticon(int code) {
  const int number = code - kEmoticonBase;
  return number == 2 || (number >= 4 && number <= 27 && number != 7);
}

constexpr bool IsValid(int code) { return IsPhrase(code) || IsEmoticon(code); }

}  // namespace chat
