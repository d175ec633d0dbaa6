/*
 * Finds texts in one dictionary, first by key and then by language code, and loads the two plist
 * files behind the texts and cue effects. Loading replaces the whole dictionary, so references
 * into the old one must not be kept.
 */
#include "engine/core/Problems.h"
#include "engine/services/Plist.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/TextTool.h"

std::vector<Language> GameConfig::getappAllLanguage() {
  return {Language::SimplifiedChinese, Language::TraditionalChinese, Language::English, Language::Portuguese};
}

std::string GameConfig::LocLangStr(std::string_view key, bool useCurrent, Language language) const {
  const engine::Value& entry = texts_.dictionary[key];
  for (const Language candidate :
       {useCurrent ? texts_.language : language, Language::English, Language::SimplifiedChinese}) {
    const engine::Value& text = entry[LanguageCode(candidate)];
    // An empty text counts as missing and the next language is tried. The file writes a line break
    // as a backslash and an n, which becomes a real one here.
    if (!text.IsEmpty()) return TextTool::ReplaceAllDistinct(text.AsString(), "\\n", "\n");
  }
  // Dialogs also pass finished texts through here.
  if (key.starts_with("KEY_")) engine::ReportMissing("text key", key);
  return std::string(key);
}

std::string GameConfig::GetLocLanguage(bool useCurrent, Language language) const {
  return LanguageCode(useCurrent ? texts_.language : language);
}

std::string GameConfig::GetLocTtfName() const {
  if (texts_.language == Language::English) return "String.bundle/App_en.ttf";
  if (texts_.language == Language::Portuguese) return "String.bundle/App_pt.ttf";
  // Both forms of Chinese share this font.
  return "String.bundle/App_common.ttf";
}

void GameConfig::RestoreLanguagePlist() { texts_.dictionary = engine::LoadPlist("String.bundle/Local_File.plist"); }

void GameConfig::RestoreCueEffectPlist() { texts_.cueEffects = engine::LoadPlist("String.bundle/CueEffectDic.plist"); }
