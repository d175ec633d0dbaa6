/*
 * Lists the languages of one table and turns a tap on a row into a confirmation, then into a
 * return to the login scene. A row's index is its position in that table, so drawing, lighting and
 * tapping all look the language up the same way. Confirming closes the chooser, drops the login
 * connection and stores the choice, while a loading dialog is handed the step to the login scene.
 */
#include "lobby/settings/SetLanguage.h"

#include "data/SystemData.h"
#include "framework/config/GameConfig.h"
#include "lobby/hub/Destinations.h"

using namespace engine;

namespace {

constexpr char kQuestionTag[] = "MODEAL_TAG_MSG_CONFIRMSET";
constexpr float kRestartSeconds = 3;
constexpr int kDialogDelayTenths = 5;

// The order here is the order of the rows. The list height, the window height and the row count
// follow from the size of this table.
constexpr LanDec kLanguages[] = {
    {"KEY_LANGUAGE_EN", Language::English},
    {"KEY_LANGUAGE_ZH_HANS", Language::SimplifiedChinese},
    {"KEY_LANGUAGE_ZH_TW", Language::TraditionalChinese},
    {"KEY_LANGUAGE_PORTUGUESE", Language::Portuguese},
};

Language LanguageAt(int index) { return kLanguages[index].language; }

bool IsCurrent(int index) { return LanguageAt(index) == GameConfig::getInstance()->getappLanguage(); }

}  // namespace

LanDec SetLanguage::GetLanDec(Language language) {
  const auto* offered = std::ranges::find(kLanguages, language, &LanDec::language);
  return offered == std::end(kLanguages) ? LanDec{"", language} : *offered;
}

void SetLanguage::Init() {
  const float listHeight = kRowHeight * std::size(kLanguages);
  // The 111 is the room outside the list. The header and list offsets are taken from half the
  // height, so they keep their distance from the window's edges when a language is added.
  const float height = listHeight + 111;
  Build({.name = "Modal_ChangeLanguageLayer",
         .titleKey = "KEY_SET_LANGUAGE",
         .size = {496, height},
         .capInsets = {160, 120, 200, 90},
         .headerY = height / 2 - 48,
         .listSize = {470, listHeight},
         .listY = 24 - height / 2,
         .plateWidth = 450,
         .captionX = 35,
         .arrowX = 435,
         .rowNames = {"cellbg", "celllabel", "celllight"}});
}

int SetLanguage::RowCount(TableView& /*table*/) { return std::size(kLanguages); }

// Each language is named in its own words.
Ref<TableRow> SetLanguage::MakeRow(TableView& /*table*/, int index) {
  const LanDec entry = GetLanDec(LanguageAt(index));
  Ref<TableRow> row =
      MakeCaptionedRow(entry.key, GameConfig::getInstance()->LocLangStr(entry.key, false, entry.language), kSystemFont);
  SetLit(*row, IsCurrent(index));
  return row;
}

// The light follows the language in use and not the touch, so releasing any other row leaves it
// unlit.
void SetLanguage::OnRowReleased(TableView& /*table*/, TableRow& row) { SetLit(row, IsCurrent(row.GetIndex())); }

void SetLanguage::OnRowTapped(TableView& /*table*/, TableRow& row) {
  // Tapping the language in use does nothing, not even a sound.
  if (IsCurrent(row.GetIndex())) return;
  PlayButtonSound();
  // The language is read from the row now and captured by value, so the later answer does not
  // depend on the row.
  const auto confirm = WhileAlive(this, [this, chosen = LanguageAt(row.GetIndex())] { MsgMenuConfirm(chosen); });
  MsgDlg::ShowMsgDlg(kQuestionTag, "KEY_SETLAN_SURE", "KEY_MSGBOX_CANCLE", MsgMenuCancel, "KEY_MSGBOX_OK",
                     Callback(confirm));
}

void SetLanguage::MsgMenuCancel() {
  PlayButtonSound();
  ModalManager::getInstance()->RemoveModalLayer(kQuestionTag);
}

void SetLanguage::MsgMenuConfirm(Language chosen) {
  PlayButtonSound();
  ModalManager::getInstance()->DelModalLayer(kQuestionTag);
  // Nothing from here on uses a member: chosen is a parameter passed by value, and the rest goes
  // through globals, constants and static functions. Keep it so, since the window is being closed.
  CloseWindow();
  GameData().DelActiveLoginSocket();
  LoadDlg::ShowLoadDlg("ChangeLanguage", "KEY_CHANGE_LANING", kRestartSeconds, ChangeToLogin, kDialogDelayTenths);
  GameConfig::getInstance()->SetLocLanguage(chosen);
  lobby::TellScriptsOfNewLanguage();
}

// Static, because the chooser is gone by then.
void SetLanguage::ChangeToLogin() { lobby::GoToLogin(true); }
