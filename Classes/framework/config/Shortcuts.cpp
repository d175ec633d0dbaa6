/*
 * Forwards the short calls that screens use to the one GameConfig instance; the button sound goes
 * through PlaySound.
 */
#include "framework/config/Shortcuts.h"

#include "framework/config/GameConfig.h"

std::string Loc(std::string_view key) { return GameConfig::getInstance()->LocLangStr(key); }

std::string LocFont() { return GameConfig::getInstance()->GetLocTtfName(); }

void PlaySound(std::string_view path) { GameConfig::getInstance()->PlayEffect(path); }

void PlayButtonSound() { PlaySound("Sound.bundle/Bt_Press.mp3"); }
