#pragma once

#include <string>
#include <string_view>

#include "framework/base/FormatText.h"

// What every screen asks of GameConfig, in short.

// The key's text in the current language.
std::string Loc(std::string_view key);

// The same with its places filled: see FormatText.
std::string Loc(std::string_view key, const auto& first, const auto&... more) {
  return FormatText(Loc(key), first, more...);
}

// The current language's font file.
std::string LocFont();

// An effect, once, if sound is on.
void PlaySound(std::string_view path);
void PlayButtonSound();
