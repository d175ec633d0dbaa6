#pragma once

#include <string_view>

// The numbers are stored in the settings. Any other number counts as English.
enum class Language : int {
  English = 0,
  SimplifiedChinese = 1,
  Russian = 7,
  Japanese = 9,
  Portuguese = 11,
  Arabic = 12,
  TraditionalChinese = 16,
};

// Its code in the dictionary and in the help containers: "en", "zh-CN", ...
const char* LanguageCode(Language language);

// From a locale's name, such as "pt_BR.UTF-8" or "zh-TW".
Language LanguageOfLocale(std::string_view locale);

// The deployment's "device.language", or else the user's locale.
Language DeviceLanguage();
