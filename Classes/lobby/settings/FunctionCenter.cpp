/*
 * Fills a ListWindow with the lobby's settings from one table of entries. setFunList builds the
 * table, Init sizes the window to it, and MakeRow gives each row an arrow, a switch or the
 * cue-speed buttons, according to which functions its entry holds. The row's name is the entry's
 * key, which is how a moved switch finds its way back to its entry. Presses and taps act only on
 * entries that open something.
 */
#include "lobby/settings/FunctionCenter.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "desk/menu/CueSpeedMenu.h"
#include "framework/base/Deployment.h"
#include "framework/config/GameConfig.h"
#include "framework/platform/Utility.h"
#include "framework/ui/controls/UserSwitchMenu.h"
#include "lobby/hub/Destinations.h"
#include "lobby/settings/AboutGame.h"
#include "lobby/settings/NewGuideLayer.h"
#include "lobby/settings/SetLanguage.h"

using namespace engine;

namespace {

// Six and a half rows, so that it plainly goes on.
constexpr float kTallestList = 429;

// The editor's texts are its own, not keys.
constexpr char kEditorCell[] = "BIAN JI MO SHI";

GameConfig& Config() { return *GameConfig::getInstance(); }

template <class Window>
void Open() {
  ModalManager::getInstance()->AddModalLayer(Create<Window>());
}

}  // namespace

void FunctionCenter::Init() {
  // The entries must exist before Build, which loads the table and so asks for rows at once.
  const float listHeight = std::min(kRowHeight * static_cast<float>(setFunList()), kTallestList);
  // Half the height the list does not need, taken off the top and the bottom alike. Four rows
  // would need 264, so spare would be 82.5: the window loses 165 in height, the header comes down
  // by 82.5 and the list's lower edge rises by as much. Nine rows would need 594, are cut to 429
  // and leave nothing spare.
  const float spare = (kTallestList - listHeight) / 2;
  Build({.name = "Modal_FNC_Layer",
         .titleKey = "KEY_FUNCTION_CENTER",
         .size = {820, 544 - 2 * spare},
         .capInsets = {160, 140, 200, 50},
         .headerY = 224 - spare,
         .listSize = {790, listHeight},
         .listY = spare - 245,
         .plateWidth = 766,
         .captionX = 45,
         .arrowX = 745,
         .lightPicture = "Common_CellBlue_L.png"});
}

int FunctionCenter::setFunList() {
  const bool online = UserDoc().getbOnLineStatus();
  // Assigning the whole list lets this be called again without doubling rows. Keys must stay
  // unique, because sliderCallBack searches by them. An entry with neither open nor turn, such as
  // KEY_RETURNCTRL_LMD, gets the cue-speed buttons.
  entries_ = {
      {online ? "KEY_SET_LOGINOUT" : "KEY_LOGIN_TITLE", [online] { lobby::GoToLogin(!online); }},
      {"KEY_SET_FEEDBACK", [] { Utility::AppFeedback(UserDoc().GetUserId()); }},
      {"KEY_SET_LANGUAGE", Open<SetLanguage>},
      {"KEY_SET_NEWGUIDE", [this] { OpenTutorials(); }},
      {"KEY_RETURNCTRL_LMD"},
      {.key = "KEY_LOCKVIEW_LABEL",
       .isOn = [] { return Config().getbLockScreen(); },
       .turn = [](bool on) { Config().SetLockScreen(on); }},
      {.key = "KEY_SET_SOUND",
       .isOn = [] { return Config().getbHaveEffect(); },
       .turn = [](bool on) { Config().SetAppEffect(on); }},
      {.key = "KEY_STRANGER_LIVE",
       .isOn = [] { return UserDoc().getuserInfo().allowsStrangers; },
       .turn = [](bool on) { GameData().SetUserCanStrangerFright(on); }},
  };
  // Only a registered player who is online is offered a change of password.
  if (online && UserDoc().GetCurUserType() == UserType::Registered) {
    entries_.push_back({"KEY_RESET_PSD", lobby::OpenPasswordChange});
  }
  entries_.push_back({"KEY_SET_ABOUT", Open<AboutGame>});
  // The developers' tools.
  if (Deployment::Number("app.tools") == 1) entries_.push_back({kEditorCell, lobby::GoToStageEditor});
  return static_cast<int>(entries_.size());
}

void FunctionCenter::OpenTutorials() {
  // This window closes first, so the tutorials replace it and do not lie on top of it.
  CloseWindow();
  Open<NewGuideLayer>();
}

Ref<TableRow> FunctionCenter::MakeRow(TableView& /*table*/, int index) {
  const Entry& entry = entries_[static_cast<std::size_t>(index)];
  // The editor's caption is shown as it stands, while other keys go through Loc.
  Ref<TableRow> row = MakeCaptionedRow(entry.key, entry.key == kEditorCell ? std::string(entry.key) : Loc(entry.key));
  if (entry.open) return row;
  // The arrow marks rows that lead somewhere, so switches and cue-speed rows hide it.
  row->FindChild(kArrowName)->SetVisible(false);
  entry.turn ? AddSwitch(*row, entry) : AddCueSpeedButtons(*row);
  return row;
}

void FunctionCenter::AddSwitch(TableRow& row, const Entry& entry) {
  auto* slider = row.AddChild(UserSwitchMenu::creatwithdefault(),
                              {.at = InRow(706), .z = kRowFrontZ, .name = "SliderMenu", .scale = 0.95f});
  // The starting state is set before the callback is attached, so that showing a setting cannot
  // write it back.
  slider->setOpen(entry.isOn(), false);
  slider->setCallBackMethod([this](UserSwitchMenu& changed) { sliderCallBack(changed); });
}

void FunctionCenter::sliderCallBack(const UserSwitchMenu& slider) const {
  // The switch must be a direct child of its row, since the parent's name is the key searched for.
  std::ranges::find(entries_, slider.GetParent()->GetName(), &Entry::key)->turn(slider.IsOpen());
}

void FunctionCenter::AddCueSpeedButtons(TableRow& row) {
  row.Add<CueSpeedMenu>({.at = InRow(590), .z = kRowFrontZ}, CueSpeedMenu::PlaceOf(Config().getiCueSpeed()),
                        setCueSpeed);
}

void FunctionCenter::setCueSpeed(MenuItem& button) {
  PlayButtonSound();
  // The button's tag is taken as the CueSpeed value itself, so the tags of CueSpeedMenu must match
  // that enum.
  Config().SetCueSpeed(static_cast<CueSpeed>(button.GetTag()));
}

void FunctionCenter::OnRowPressed(TableView& /*table*/, TableRow& row) {
  // Replaces the base behaviour, which lights any row: here switches and cue-speed rows stay unlit
  // and silent.
  if (!EntryOf(row).open) return;
  PlayButtonSound();
  SetLit(row, true);
}

void FunctionCenter::OnRowTapped(TableView& /*table*/, TableRow& row) {
  if (const Entry& entry = EntryOf(row); entry.open) entry.open();
}
