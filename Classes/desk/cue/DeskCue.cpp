// The table view's cue and cloth, and the settings of the in-game menu.
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "desk/controls/HitSetPragmaLayer.h"
#include "desk/controls/UniqueHitPercentPanel.h"
#include "desk/cue/CueValues.h"
#include "desk/ports/CueEffectPort.h"
#include "desk/ports/MenuRowsPort.h"
#include "desk/view/DeskLayer.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"
#include "framework/ui/controls/UserSwitchMenu.h"

using namespace engine;

namespace {

constexpr char kHandRow[] = "Bt_CueLoc";

CueSaveConfig SavedConfig(int cueId) { return UserDoc().GetUserCueConfig(cueId); }

void SetFreeHit(bool on) {
  GameConfig::getInstance()->SetFreeHit(on);
  // Without a power bar there is no side to put it on.
  if (auto* menu = ModalManager::getInstance()->Find<MenuRowsPort>(kInGameMenuTag)) {
    menu->SetSliderCorrelation(kHandRow, !on);
  }
}

}  // namespace

// The rules and the button change together or, while the parameters are locked, not at all.
void DeskLayer::I_SetHitPoint(float x, float y) {
  if (V_PargramLocked()) return;
  rules_.SafeSetHitPoint(x, y);
  screen_.panels.hitPragma->SetHitPoint(x, y);
}

void DeskLayer::I_SetUpperAngle(float radians) {
  if (V_PargramLocked()) return;
  rules_.SafeSetUpperAngle(radians);
  screen_.panels.hitPragma->SetHitAngle(radians);
}

void DeskLayer::I_SetHitPercent(float power) {
  // Written so that a negative power, and one that is not a number, both become 0; 1.3 becomes 1.
  power = power > 0 ? std::min(power, 1.0F) : 0;
  rules_.SafeSetHitPercent(power);
  // The rules keep the small power as it is, while the bar shows anything below its least power as
  // 0.
  screen_.panels.powerBar->SetHitPercent(power < UniqueHitPercentPanel::kLeastPower ? 0 : power);
}

// Sends the rules' own values back through the setters, which is what redraws the button.
void DeskLayer::I_ReflushHitPragma() {
  const Vec2 point = rules_.SafeGetHitPoint();
  I_SetHitPoint(point.x, point.y);
  I_SetUpperAngle(rules_.SafeGetUpperAngle());
}

void DeskLayer::ResetCueHit() {
  // Runs whatever the lock says; the two setters after it obey the lock.
  rules_.SafeInitCueHit();
  I_SetHitPoint(0, 0);
  I_SetUpperAngle(0);
}

// Only fills the record and draws nothing. I_SetCueInterface compares with this record and takes
// an equal cue and skin as already shown.
void DeskLayer::ReadEquipment() {
  equipment_.tableId = UserDoc().GetCurEquipProp(PropItemType::Table);
  equipment_.cueId = UserDoc().GetCurEquipProp(PropItemType::Cue);
  equipment_.cueSkin = SavedConfig(equipment_.cueId).skin;
}

// False means only that the table has not come to rest. A cue already shown, or a number that is
// no cue, counts as done.
bool DeskLayer::I_SetCueInterface(int cueId, int skin) {
  if (cueId <= 0) cueId = prop::kFreeCue;
  const CPoolBase* table = rules_.GetKqGameBase();
  if (table && !table->IsStopped()) return false;
  if (!prop::IsCue(cueId)) return true;
  // On the user's own turn the saved skin replaces the one passed in.
  if (V_IsUserOnStep()) skin = SavedConfig(cueId).skin;
  if (cueId == equipment_.cueId && skin == equipment_.cueSkin) return true;

  equipment_.cueId = cueId;
  equipment_.cueSkin = skin;
  screen_.cue.stick->SetPicture(addImgFile(JxTool::GetCueResFileName(cueId, skin)));
  screen_.panels.powerBar->SetHitCueId(cueId, skin);
  // Reads the cue and skin from the record, so it must follow the two assignments above.
  RestartCueEffect();
  return true;
}

void DeskLayer::StopCueEffect() {
  if (effects_.cue) effects_.cue->StopCueEffect();
}

// The old effect is stopped before any test, so it stays off when effects are disabled or this cue
// has none.
void DeskLayer::RestartCueEffect() {
  StopCueEffect();
  CueEffectPort* effects = Port<CueEffectPort>::Get();
  const CueEffectConfig config{equipment_.cueId, screen_.cue.stick, equipment_.cueSkin};
  if (!effects || !GameConfig::getInstance()->HasCueEffect() || !effects->ConfigEffect(config)) return;
  // The effect node is made once and then used again for later cues.
  if (!effects_.cue) effects_.cue = AddChild(effects->CreateCueEffect());
  effects_.cue->StartCueEffect(config);
}

void DeskLayer::I_SetCuePargam(int cueId, int level) {
  const bool own = V_IsUserOnStep();
  // The free cue is always read at level 1. The personal aim line counts only on the user's own
  // turn.
  const CueValues values = ValuesOf(GameData().GetPropInfo(cueId), cueId == prop::kFreeCue ? 1 : level,
                                    own ? std::optional<int>(SavedConfig(cueId).attributes.aimLine) : std::nullopt);
  // On the other player's turn the rules get 0 in place of the cue's number, but still that cue's
  // values.
  rules_.SetCurCueProp(own ? cueId : 0, values.nominal.force, values.nominal.spin);
  rules_.SetCurRealCueProp(values.real.force, values.real.spin);
  I_SetAimScale(values.real.aimLine);
}

int DeskLayer::ApplyEquippedCue() {
  const int cueId = UserDoc().GetCurEquipProp(PropItemType::Cue);
  // The result is not needed: the playing values below are set even if the picture could not
  // change yet.
  I_SetCueInterface(cueId, SavedConfig(cueId).skin);
  I_SetCuePargam(cueId, UserDoc().GetUserCueStar(cueId));
  return cueId;
}

bool DeskLayer::I_SetDeskIndex(int tableId) {
  if (!prop::IsTable(tableId)) tableId = prop::kFreeTable;
  // Stores the new table and compares it with the old one in one step; false tells the caller that
  // the cloth is unchanged.
  if (std::exchange(equipment_.tableId, tableId) == tableId) return false;
  screen_.table.cloth->SetPicture(addImgFile(ClothPicture(IsSnooker(), tableId)));
  screen_.table.cloth->SetScale(metrics_.scale);
  return true;
}

void DeskLayer::BtBackSwitch(Node* sender) {
  PlayButtonSound();
  const auto* toggle = dynamic_cast<UserSwitchMenu*>(sender);
  if (!toggle) return;
  // The switches share this handler, and the name of the row around each one tells them apart.
  const std::string& row = toggle->GetParent()->GetName();
  const bool on = toggle->IsOpen();
  GameConfig& config = *GameConfig::getInstance();
  if (row == "Bt_Talk") {
    // This row and the hit type row save the opposite of the switch: an open switch here turns
    // talk off.
    config.SetTalk(!on);
  } else if (row == "Bt_Sound") {
    config.SetAppEffect(on);
  } else if (row == "Bt_HitType") {
    SetFreeHit(!on);
  } else if (row == kHandRow) {
    config.SetHandleLeft(on);
  } else if (row == "Bt_CueEffect") {
    config.SetCueEffect(on);
    // Serves both directions, as it stops the effect and starts it again only if the setting
    // allows.
    RestartCueEffect();
  }
}

void DeskLayer::BtCueSpeedSet(Node* sender) {
  PlayButtonSound();
  // The button's tag must hold the number of a CueSpeed value.
  GameConfig::getInstance()->SetCueSpeed(static_cast<CueSpeed>(sender->GetTag()));
}
