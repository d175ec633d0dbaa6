/*
 * Shows the current hit point and cue elevation on a small button, and opens a larger picker when
 * that button is pressed. Init builds all the nodes that the setters later move, so it has to run
 * before them. The point and angle kept here serve the display and give the picker its starting
 * values. A press goes through HitBtPress, which informs the tutorial, tests the lock and the
 * turn, and may offer a repair before ShowHitLayer runs.
 */
#include "desk/controls/HitSetPragmaLayer.h"

#include <algorithm>

#include "data/UserDocData.h"
#include "desk/controls/HitSetLayer.h"
#include "desk/cue/RepairKeys.h"
#include "desk/ports/CueShopPort.h"
#include "desk/screen/ByLayout.h"
#include "desk/view/DeskLayer.h"
#include "engine/services/Settings.h"
#include "framework/base/Port.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

constexpr ByLayout<Vec2> kButtonPlace{{440, 270}, {524, 270}, {440, 300}};
constexpr float kMarkerReach = 30;
// Fractions of the needle picture: this point lies on the button's centre, and the needle turns
// about it.
constexpr Vec2 kNeedlePivot{0.15F, 0.64F};
constexpr Color kNumberColor{206, 206, 206};
constexpr int kPickerZ = 9999;

constexpr char kRepairPromptTag[] = "MODEAL_TAG_MSG_REPAIRTIP";

int EquippedCue() { return UserDoc().GetCurEquipProp(PropItemType::Cue); }

}  // namespace

void HitSetPragmaLayer::Init() {
  constexpr char kFace[] = "BallDeskLayer_HitPosBg_SmallNew.png";
  const Vec2 place = DesignCenter() + kButtonPlace();
  menu_ = Add<Menu>();
  button_ = menu_->Add<MenuItem>({.at = place, .name = "SpinButton"}, kFace, kFace, [this] { HitBtPress(); });
  marker_ = button_->Add<Sprite>({.z = 5}, "BallDeskLayer_HitPoint_Small.png");
  // A child of this layer rather than of the button, hence placed from the same point as the
  // button.
  lock_ =
      Add<Sprite>({.at = place + Vec2(0, 4), .z = 10, .scale = 0.8F, .visible = false}, "BallDeskLayer_ItemOOXX.png");
  AddElevation();
  AddGreyLook();
  // Has to come last, because it moves nodes made by both AddElevation and AddGreyLook.
  SetHitPragma({}, 0);
}

void HitSetPragmaLayer::AddElevation() {
  const Vec2 center = button_->GetContentCenter();
  const Vec2 badge(button_->GetWidth() - 10, button_->GetHeight() - 4);
  elevation_ = {
      button_->Add<Sprite>({.at = center, .anchor = anchor::kLeft}, "BallDeskLayer_ItemLightBg.png"),
      button_->Add<Sprite>({.at = center, .z = 4, .anchor = kNeedlePivot}, "HitRotationBg_Line.png"),
      button_->Add<Sprite>({.at = badge, .z = 3, .scale = 0.7F}, "HitRotationBg_Label.png"),
      button_->Add<Label>({.at = badge + Vec2(-12, -8), .z = 3, .color = kNumberColor}, "0", kNumberFont, 12.0F),
  };
}

void HitSetPragmaLayer::AddGreyLook() {
  const Vec2 center = button_->GetContentCenter();
  grey_ = {
      button_->Add<Sprite>({.at = center, .z = 1, .visible = false}, "BallDeskLayer_HitPosBg_SmallGreyNew.png"),
      button_->Add<Sprite>({.z = 3, .visible = false}, "BallDeskLayer_HitPoint_GreySmall.png"),
      button_->Add<Sprite>({.at = center, .z = 2, .anchor = kNeedlePivot}, "HitRotationBg_GreyLine.png"),
  };
}

// Each axis is limited on its own. For example (0.5, -2) becomes (0.5, -1), which puts the marker
// at (15, -30) from the button's centre. The grey marker follows, so switching looks needs no new
// position.
void HitSetPragmaLayer::SetHitPoint(float x, float y) {
  hitPoint_ = {std::clamp(x, -1.0F, 1.0F), std::clamp(y, -1.0F, 1.0F)};
  marker_->SetPosition(button_->GetContentCenter() + hitPoint_ * kMarkerReach);
  grey_.marker->SetPosition(marker_->GetPosition());
}

void HitSetPragmaLayer::SetHitAngle(float radians) {
  hitAngle_ = radians;
  const int degrees = WholeDegrees(radians);
  const bool raised = degrees > 0;
  // The look is read back from the grey background, so setGreyHitVisible must come before this
  // call for the needle and number to take the new look.
  const bool grey = grey_.background->IsVisible();
  elevation_.background->SetVisible(raised);
  elevation_.badge->SetVisible(raised);
  elevation_.needle->Place({.rotation = -ToDegrees(radians), .visible = raised && !grey});
  grey_.needle->Place({.rotation = -ToDegrees(radians), .visible = raised && grey});
  elevation_.number->Place({.color = grey ? color::kGrey : color::kWhite, .visible = raised});
  elevation_.number->SetText(std::to_string(degrees));
}

void HitSetPragmaLayer::SetHitPragma(Vec2 point, float radians) {
  SetHitPoint(point.x, point.y);
  SetHitAngle(radians);
}

void HitSetPragmaLayer::SetMenuEnable(bool enabled) { menu_->SetEnabled(enabled); }

void HitSetPragmaLayer::LockPragmaBt(bool locked) { lock_->SetVisible(locked); }

void HitSetPragmaLayer::setGreyHitVisible(bool grey) {
  grey_.background->SetVisible(grey);
  grey_.marker->SetVisible(grey);
  marker_->SetVisible(!grey);
}

void HitSetPragmaLayer::ShowHitLayer() {
  Scene* scene = RunningScene();
  if (!scene) return;
  auto* picker = scene->Add<HitSetLayer>({.z = kPickerZ, .name = HitSetLayer::kName}, desk_);
  picker->SetHitPragma(hitPoint_, hitAngle_);
  picker->ShowHitLayer();
  picker->Teach(teach_);
}

// The tutorial is told of the press even when it is then refused. A locked button explains itself
// with a tip, while a press out of turn or outside aiming is silently ignored.
void HitSetPragmaLayer::HitBtPress() {
  PostTeachProgress();
  if (desk_->V_PargramLocked()) return desk_->ShowBriefTip("KEY_TABEL_PRAGMA_LOCK");
  if (!desk_->V_IsUserOnStep() || desk_->State().GetCurDeskState() != DeskStateType::Aiming) return;
  if (!OfferRepair()) ShowHitLayer();
}

void HitSetPragmaLayer::PostTeachProgress() const {
  // The tutorial moves on as it hears, so the stages are read first.
  const SeniorTeachStages stages = teach_;
  if (stages.lowCue == LowCueStage::OpenPicker) PushNotification("SeniorTeachLowCueMsg_3");
  if (stages.highCue == HighCueStage::OpenPicker) PushNotification("SeniorTeachHighCueMsg_3");
  // Reading the copy keeps these two apart: a listener that moves the stage from OpenPicker to
  // ReopenPicker during the first post does not set off the second.
  if (stages.angel == AngelStage::OpenPicker) PushNotification("SeniorTeachAngelMsg_3");
  if (stages.angel == AngelStage::ReopenPicker) PushNotification("SeniorTeachAngelMsg_5");
}

// Once for each worn cue at each table.
bool HitSetPragmaLayer::OfferRepair() {
  // True means that the prompt has taken the place of the picker, which then opens only through
  // BtCancle.
  const int cue = EquippedCue();
  if (teach_.IsTeaching() || UserDoc().GetUserCueStatus(cue) != CueStatus::Worn) return false;
  if (repair_keys::Holds(repair_keys::kPrompted, cue)) return false;
  // Saved as the prompt opens, so that the next press with this cue goes on to the picker.
  Settings::Get().Save(repair_keys::kPrompted, cue);
  MsgDlg::ShowMsgDlg(
      kRepairPromptTag, "KEY_CUE_REPAIR_TIP", "KEY_CUE_REPAIR_BTTIP", [this] { BtRepair(); }, "KEY_MSGBOX_CANCLE",
      [this] { BtCancle(); });
  return true;
}

void HitSetPragmaLayer::BtRepair() {
  ModalManager::getInstance()->RemoveModalLayer(kRepairPromptTag);
  // The equipped cue is read again here, since it may have changed while the prompt was open.
  if (auto* shop = Port<CueShopPort>::Get()) shop->ShowRepirDamaged(EquippedCue());
}

void HitSetPragmaLayer::BtCancle() {
  ModalManager::getInstance()->RemoveModalLayer(kRepairPromptTag);
  // Declining the repair carries on with what the press asked for.
  ShowHitLayer();
}
