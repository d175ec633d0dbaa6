/*
 * Runs a floating button and a tool panel, of which one is visible at a time. OnTouchBegan sorts
 * each touch into `dragged_`, which then steers OnTouchMoved and OnTouchEnded. When a touch ends
 * with the button visible, updatePos sends it to the nearer side by an action sequence that
 * finishes in ActionCallBack, where it is dimmed and its place stored.
 */
#include "framework/ui/game/CameraUI.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/services/Settings.h"
#include "framework/platform/Utility.h"
#include "framework/ui/dialogs/TipDlg.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr std::string_view kXKey = "m_pFatherPositionX";
constexpr std::string_view kYKey = "m_pFatherPositionY";
constexpr float kFirstPlace = 100;
constexpr std::string_view kBackground = "OtherImage.bundle/OtherImg/bg.png";
constexpr std::string_view kCamera = "OtherImage.bundle/OtherImg/camera.png";
constexpr std::string_view kResultToast = "MODE_TAG_RECORDRESULT";

constexpr float kPauseFromEdge = 45;
constexpr float kTapDistance = 10;
constexpr int kIdleOpacity = 125;

}  // namespace

void CameraUI::Init() {
  SetName(kName);
  AddButton();
  AddPanel();
  // Needs the pictures from AddPanel. Asking the device lets a new layer show a recording that is
  // already running.
  ShowRecording(Utility::isRecord());
  SavePosition();
  ListenForTouches();
  updatePos();
}

Sprite* CameraUI::AddPicture(Node& parent, const Placement& placement, std::string_view file) {
  return parent.Add<Sprite>(placement, addImgFile(std::string(file)));
}

void CameraUI::AddButton() {
  const Settings& settings = Settings::Get();
  // The place may have been stored on a larger screen.
  const Vec2 place(std::clamp(settings.GetFloat(kXKey, kFirstPlace), 0.0f, GetWidth()),
                   std::clamp(settings.GetFloat(kYKey, kFirstPlace), 0.0f, GetHeight()));
  button_.node = Add<Node>({.at = place, .z = 99});
  button_.node->SetCascadeOpacity(true);
  Sprite* background = AddPicture(*button_.node, {.z = 1}, kBackground);
  background->SetScaleX(0.5f);
  button_.node->SetContentSize(background->GetContentSize());
  button_.icon = AddPicture(*button_.node, {.z = 2}, kCamera);
  // A button parked on the right has x equal to the layer's width; one point of slack is allowed.
  button_.icon->SetFlippedX(place.x >= GetWidth() - 1);
}

void CameraUI::AddPanel() {
  Node& panel = *(panel_.node = Add<Node>({.z = 2, .visible = false}));
  panel.SetContentSize(AddPicture(panel, {.z = 1, .anchor = anchor::kLeft}, kBackground)->GetContentSize());
  panel_.camera = AddPicture(panel, {.at = {95, 0}, .z = 2, .anchor = anchor::kLeft}, kCamera);
  panel_.folder =
      AddPicture(panel, {.at = {25, 0}, .z = 2, .anchor = anchor::kLeft}, "OtherImage.bundle/OtherImg/save_folder.png");
  // Start and stop share one spot, and ShowRecording shows one of them at a time.
  panel_.start = AddPicture(panel, {.at = {128, 0}, .z = 3}, "OtherImage.bundle/OtherImg/recording.png");
  panel_.stop = AddPicture(panel, {.at = {128, 0}, .z = 3}, "OtherImage.bundle/OtherImg/stop.png");
}

void CameraUI::updatePos() {
  if (dragged_ == Dragged::Button) return;
  // Ends an earlier trip first, so that two sequences never move the button at once.
  WakeButton();
  const Vec2 place = button_.node->GetPosition();
  const Vec2 edge(IsOnRightHalf() ? GetWidth() : 0, place.y);
  const Vec2 pause = edge + Vec2(IsOnRightHalf() ? -kPauseFromEdge : kPauseFromEdge, 0);
  // In a layer 960 wide, a button at x = 300 goes to 45, rests half a second and slides to 0. At x
  // = 30 it is already nearer than 45, so it skips the approach.
  const ActionRef approach = place.DistanceTo(edge) >= kPauseFromEdge ? MoveTo(0.3f, pause) : nullptr;
  button_.node->RunAction(Sequence(approach, Delay(0.5f), MoveTo(0.1f, edge), Call([this] { ActionCallBack(); })));
}

void CameraUI::ActionCallBack() {
  button_.node->RunAction(FadeTo(0.8f, kIdleOpacity));
  button_.icon->SetFlippedX(IsOnRightHalf());
  SavePosition();
}

// Without this, a docking or fading action still running would work against the finger that drags
// the button.
void CameraUI::WakeButton() {
  button_.node->StopAllActions();
  button_.node->SetOpacity(kOpaque);
}

bool CameraUI::OnTouchBegan(const Touch& touch) {
  const Vec2 point = ToLocal(touch.location);
  dragged_ = Dragged::Nothing;
  if (panel_.node->IsVisible()) {
    const Rect box = panel_.node->GetBoundingBox();
    // The panel's origin is halfway up its left edge, so the box is lowered by half its height:
    // with y = 200 and a height of 60, it covers 170 to 230. A touch beyond it closes the panel.
    box.Moved({0, -box.height / 2}).Contains(point) ? TouchPanel(touch.location) : ShowPanel(false);
    return true;
  }
  if (!Rect::Around(button_.node->GetPosition(), button_.node->GetContentSize()).Contains(point)) return false;
  button_.icon->SetFlippedX(false);
  WakeButton();
  dragged_ = Dragged::Button;
  return true;
}

// Only the camera and folder pictures act as buttons. After either, `dragged_` stays Nothing and
// further movement is ignored; a touch elsewhere on the panel starts a drag.
void CameraUI::TouchPanel(Vec2 world) {
  if (panel_.camera->IsHit(world)) return ToggleRecording();
  if (panel_.folder->IsHit(world)) return Utility::ShowRecord();
  dragged_ = Dragged::Panel;
}

void CameraUI::OnTouchMoved(const Touch& touch) {
  if (dragged_ == Dragged::Nothing) return;
  const bool isPanel = dragged_ == Dragged::Panel;
  const float left = isPanel ? 0 : button_.node->GetWidth() / 4;
  // The button's origin is its middle, so it keeps a quarter of its width from both sides, which
  // is half of its background drawn at half width. The panel's origin is its left edge, so its
  // whole width is kept free on the right.
  const float right = GetWidth() - (isPanel ? panel_.node->GetWidth() : left);
  const Vec2 point = ToLocal(touch.location);
  const Vec2 place(std::clamp(point.x, left, right), std::clamp(point.y, 0.0f, GetHeight()));
  button_.node->SetPosition(place);
  // Both nodes move together, so the hidden one later appears where the visible one was left.
  panel_.node->SetPosition(place);
}

void CameraUI::OnTouchEnded(const Touch& touch) {
  // Reset before updatePos below, which does nothing while the button counts as dragged.
  const bool wasOnButton = std::exchange(dragged_, Dragged::Nothing) == Dragged::Button;
  if (wasOnButton && touch.location.DistanceTo(touch.start) < kTapDistance) {
    // Shifts the panel left until it fits: with a layer 960 wide, a panel of 200 and the button at
    // 940, it opens at 760.
    const float x = std::min(button_.node->GetX(), GetWidth() - panel_.node->GetWidth());
    panel_.node->SetPosition({x, button_.node->GetY()});
    ShowPanel(true);
  }
  // After a tap the button is hidden and stays put; the touch that closes the panel docks it.
  if (button_.node->IsVisible()) updatePos();
  SavePosition();
}

void CameraUI::ToggleRecording() {
  // The visible stop picture is the layer's only record that a recording runs.
  if (panel_.stop->IsVisible()) {
    Utility::StopRecord();
    return ShowRecording(false);
  }
  const DeviceAnswer result = Utility::StartRecord();
  // The pictures change only once recording has started; after any other answer the panel still
  // offers to start.
  if (result == DeviceAnswer::Started) ShowRecording(true);
  if (result == DeviceAnswer::Failed) TipDlg::showTipDlg(kResultToast, "KEY_RECORD_FAILED", Tips_Type::Alert);
  if (result == DeviceAnswer::Refused) TipDlg::showTipDlg(kResultToast, "KEY_RECORD_REFUSE", Tips_Type::Info);
}

void CameraUI::ShowRecording(bool recording) {
  panel_.start->SetVisible(!recording);
  panel_.stop->SetVisible(recording);
}

void CameraUI::ShowPanel(bool shown) {
  panel_.node->SetVisible(shown);
  button_.node->SetVisible(!shown);
}

void CameraUI::SavePosition() const {
  Settings& settings = Settings::Get();
  settings.Set(kXKey, button_.node->GetX());
  settings.Save(kYKey, button_.node->GetY());
}

bool CameraUI::IsOnRightHalf() const { return button_.node->GetX() > GetWidth() / 2; }
