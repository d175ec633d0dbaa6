// Scenes, dialogs, the champion desk and the scripts' resources.
#include <lua.hpp>

#include "engine/services/LuaHost.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/config/WebApi.h"
#include "framework/lua/LuaManager.h"
#include "framework/platform/Utility.h"
#include "framework/ports/ScriptServicePorts.h"
#include "framework/resources/USResList.h"
#include "framework/ui/UiKit.h"
#include "framework/ui/text/UbbRichText.h"

namespace {

// Default tag for both kinds of message box, so a script that opened one without a tag can close
// it by passing this text to closeModalLayer.
constexpr char kMessageTag[] = "lua_msglayer";

// An absent tag and an empty one both give the fallback, so a script can pass "" in the tag's
// place.
std::string TagOr(LuaManager::OptionalText tag, const char* fallback) { return tag && !tag->empty() ? *tag : fallback; }

// Both message layers use this for their first button, and it carries no arguments. The script
// must define the global function and remember which message it had open.
void PressFirstButton() { LuaManager::executeGlobalFunction("msgDlgBtnOneCallback", 0); }

void PressSecondButton() { LuaManager::executeGlobalFunction("msgDlgBtnTwoCallback", 0); }

ScriptScreensPort* Screens() { return Port<ScriptScreensPort>::Get(); }

USResList& Resources() { return *USResList::getInstance(); }

// Calls the release function once per counted use: a count of 3 gives three calls, while zero or
// below gives none. The exchange empties the map before the first call, so a second run finds
// nothing to release.
void ReleaseAll(std::map<std::string, int>& counts, void (USResList::*release)(const std::string&)) {
  for (const auto& [file, count] : std::exchange(counts, {}))
    for (int use = 0; use < count; ++use) (Resources().*release)(file);
}

}  // namespace

LuaManager::NodeRef LuaManager::CreateNewScene() { return EngineExtend::SceneEx::create(); }

void LuaManager::showTipsLayer(Text text, int type, OptionalText tag) {
  // Only 0 up to the value of Sad is cast to Tips_Type. A script's -1, or a number past Sad, shows
  // as Info instead of becoming an invalid enum value.
  const bool known = type >= 0 && type <= static_cast<int>(Tips_Type::Sad);
  TipDlg::showTipDlg(TagOr(tag, "lua_tipslayer"), text, known ? static_cast<Tips_Type>(type) : Tips_Type::Info, true);
}

void LuaManager::showLoadingLayer(Text text, float seconds, OptionalText tag) {
  LoadDlg::ShowLoadDlg(TagOr(tag, "lua_loadinglayer"), text, seconds, 0, true);
}

void LuaManager::showMsgOneLayer(Text text, Text button, OptionalText tag) {
  MsgDlg::ShowMsgDlg(TagOr(tag, kMessageTag), text, button, PressFirstButton, true);
}

void LuaManager::showMsgTwoLayer(Text text, Text button, Text secondButton, OptionalText tag) {
  MsgDlg::ShowMsgDlg(TagOr(tag, kMessageTag), text, button, PressFirstButton, secondButton, PressSecondButton, true);
}

void LuaManager::closeModalLayer(Text tag) { ModalManager::getInstance()->RemoveModalLayer(tag); }

LuaManager::NodeRef LuaManager::createUbbRichText(Text text, float width) {
  auto richText = UbbRichText::createWithUbbString(text);
  // The width is set on the finished object, since createWithUbbString takes only the text.
  richText->SetWrapWidth(width);
  return richText;
}

void LuaManager::showHelpLayer(Text title, Text body, OptionalText name) {
  // Without a registered port the call quietly does nothing, as with the other calls through
  // Screens(). A missing name is passed on as "".
  if (Screens()) Screens()->showHelpLayer(title, body, name.value_or(""));
}

void LuaManager::ShowCommonHelpLayer(Text key) {
  if (Screens()) Screens()->showChampionHelpLayer(key);
}

void LuaManager::showChampHelp() {
  if (Screens()) Screens()->ShowCapHelp();
}

void LuaManager::NeedToShowDocSelectLayer() { PushNotification("Notification_ShowDocSelectLayer"); }

void LuaManager::showFacebookLike(bool show, float x, float y, float width, float height) {
  Utility::ShowLikeButton(show, {x, y}, {width, height});
}

void LuaManager::playChampionGame(Text description) {
  // Starting a game also needs a running scene; prefetching and continuing do not ask for one.
  if (Screens() && engine::RunningScene()) Screens()->PlayGame(description);
}

void LuaManager::prefetchChampionGame(Text description) {
  if (Screens()) Screens()->PrefetchGame(description);
}

void LuaManager::continueChampionGame(Text description) {
  if (Screens()) Screens()->ContinueGame(description);
}

void LuaManager::exitChampionGame() {
  // The scripts' resources go back before the lobby is asked for, while the counts of what they
  // hold are still at hand.
  clearAllRes();
  // Drops every value in the current frame of the host's Lua stack. Anything needed from there
  // must be read before this line.
  lua_settop(engine::LuaHost::Get().State(), 0);
  if (auto* data = Port<ScriptDataPort>::Get()) data->SystemReturnLobby();
}

// At least one star is reported: 0 and -2 both become 1, while 3 stays 3.
void LuaManager::Console_ClearMap(int stars) { PushNotification("Notification_ClearMap", std::max(stars, 1)); }

void LuaManager::SharePuzzleResult(bool won, Text title, Text text, Text link) {
  if (Screens()) Screens()->SharePuzzleResult(won, title, text, link);
}

void LuaManager::ShareCelebrity(Text title, Text text, Text picturePath, Text link) {
  // The order differs from the parameters: the link comes before the picture's path here, but
  // after it in the script's call.
  Utility::ShareWithSocial({SocialType::Facebook, title, text, link, picturePath, {}});
}

void LuaManager::setDifficultLv(Text difficulty) { GameConfig::getInstance()->setstrDifficultLv(difficulty); }

void LuaManager::setLastFaceType(Text screen) {
  // Scripts must spell these names exactly, as the comparison is by every character.
  static constexpr std::pair<std::string_view, StatisticsFaceType> kScreens[] = {
      {"FaceType_CpWorldLayer", StatisticsFaceType::ChampionWorld},
      {"FaceType_CpLvLayer", StatisticsFaceType::ChampionLevels},
      {"FaceType_CpBalance", StatisticsFaceType::ChampionResult},
      {"FaceType_CpShop", StatisticsFaceType::ChampionShop},
      {"FaceType_CpCelebrity", StatisticsFaceType::ChampionCelebrity},
  };
  // A name that is not in the table leaves the last face type as it was.
  for (const auto& [name, type] : kScreens)
    if (name == screen) GameConfig::getInstance()->setlastFaceType(type);
}

void LuaManager::PuzzleToHelp() { Utility::OpenURLWithWeb(webapi::PageAddress("page.community", "pages/social")); }

void LuaManager::addPlistFile(Text file) {
  // Counts uses per file, starting from zero for a new name, so that clearAllRes can later give
  // back as many as are still held. The count and the call to Resources() must change together,
  // here and in the other pairs of add and remove.
  ++sheets_[file];
  Resources().addListFile(file);
}

void LuaManager::removePlistFile(Text file) {
  --sheets_[file];
  Resources().removeListFile(file);
}

void LuaManager::addImgFile(Text file) {
  ++images_[file];
  Resources().addImgFile(file);
}

void LuaManager::removeImgFile(Text file) {
  --images_[file];
  Resources().removeImgFile(file);
}

LuaManager::NodeRef LuaManager::addUiFile(Text file) {
  // The use is counted for each call, even when the same file is loaded again: two calls need two
  // removals or one clearAllRes.
  ++layouts_[file];
  return Resources().addUiFile(file);
}

void LuaManager::removeUiFile(Text file) {
  --layouts_[file];
  Resources().removeUiFile(file);
}

// Gives back what scripts added through this object and have not removed. It leaves all three maps
// empty, so calling it again is harmless until something is added.
void LuaManager::clearAllRes() {
  ReleaseAll(sheets_, &USResList::removeListFile);
  ReleaseAll(images_, &USResList::removeImgFile);
  ReleaseAll(layouts_, &USResList::removeUiFile);
}
