/*
 * Finds the player's language and gives its code. DeviceLanguage takes a locale name from the
 * deployment or the environment, and LanguageOfLocale compares it with a table of prefixes; a name
 * that matches none means English.
 */
#include "framework/config/Language.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "framework/base/Deployment.h"

namespace {

// The first that matches counts.
constexpr std::pair<std::string_view, Language> kLocalePrefixes[] = {
    {"zh_TW", Language::TraditionalChinese},
    {"zh_HK", Language::TraditionalChinese},
    {"zh_MO", Language::TraditionalChinese},
    {"zh", Language::SimplifiedChinese},
    {"pt", Language::Portuguese},
    {"ru", Language::Russian},
    {"ja", Language::Japanese},
    {"ar", Language::Arabic},
};

std::string UserLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    // An empty variable is passed over like an unset one. If none is left, the empty result
    // matches no prefix.
    if (locale && *locale) return locale;
  }
  return {};
}

}  // namespace

const char* LanguageCode(Language language) {
  switch (language) {
    case Language::SimplifiedChinese:
      return "zh-CN";
    case Language::Russian:
      return "ru";
    case Language::Japanese:
      return "jp";
    case Language::Portuguese:
      return "pt";
    case Language::Arabic:
      return "ar";
    case Language::TraditionalChinese:
      return "zh-TW";
    default:
      return "en";
  }
}

Language LanguageOfLocale(std::string_view locale) {
  std::string name(locale);
  // The table is written with underscores, so "zh-TW" must become "zh_TW" to meet its own entry
  // before the bare "zh".
  std::ranges::replace(name, '-', '_');
  for (const auto& [prefix, language] : kLocalePrefixes) {
    if (name.starts_with(prefix)) return language;
  }
  return Language::English;
}

Language DeviceLanguage() { return LanguageOfLocale(Deployment::Text("device.language", UserLocale())); }
