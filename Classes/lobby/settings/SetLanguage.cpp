#include "lobby/settings/SetLanguage.h"

#include "data/SystemData.h"
#include "framework/config/GameConfig.h"
#include "lobby/hub/Destinations.h"

using namespace engine;

namespace {

constexpr char kQuestionTag[] = "MODEAL_TAG_MSG_CONFIRMSET";
constexpr std::size_t kFewestRows = 3;
constexpr float kRestartSeconds = 3;
constexpr int kDialogDelayTenths = 5;

}  // namespace

LanDec SetLanguage::GetLanDec(Language language) {
  switch (language) {
    case Language::English:
      return {"KEY_LANGUAGE_EN", language};
    case Language::SimplifiedChinese:
      return {"KEY_LANGUAGE_ZH_HANS", language};
    case Language::TraditionalChinese:
      return {"KEY_LANGUAGE_ZH_TW", language};
    case Language::Portuguese:
      return {"KEY_LANGUAGE_PORTUGUESE", language};
    default:
      return {"", language};
  }
}

void SetLanguage::Init() {
  languages_ = GameConfig::getappAllLanguage();
  const float listHeight = kRowHeight * static_cast<float>(std::max(languages_.size(), kFewestRows));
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

bool SetLanguage::IsCurrent(int index) const {
  return LanguageAt(index) == GameConfig::getInstance()->getappLanguage();
}

// Each language is named in its own words.
Ref<TableRow> SetLanguage::MakeRow(TableView& /*table*/, int index) {
  const LanDec entry = GetLanDec(LanguageAt(index));
  Ref<TableRow> row =
      MakeCaptionedRow(entry.key, GameConfig::getInstance()->LocLangStr(entry.key, false, entry.language), kSystemFont);
  SetLit(*row, IsCurrent(index));
  return row;
}

void SetLanguage::OnRowReleased(TableView& /*table*/, TableRow& row) { SetLit(row, IsCurrent(row.GetIndex())); }

void SetLanguage::OnRowTapped(TableView& /*table*/, TableRow& row) {
  if (IsCurrent(row.GetIndex())) return;
  PlayButtonSound();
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
  CloseWindow();
  GameData().DelActiveLoginSocket();
  LoadDlg::ShowLoadDlg("ChangeLanguage", "KEY_CHANGE_LANING", kRestartSeconds, ChangeToLogin, kDialogDelayTenths);
  GameConfig::getInstance()->SetLocLanguage(chosen);
  lobby::TellScriptsOfNewLanguage();
}

// Static, because the chooser is gone by then.
void SetLanguage::ChangeToLogin() { lobby::GoToLogin(true); }
