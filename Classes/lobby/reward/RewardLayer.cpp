/*
 * Shows a window that presents a prize: a composed or sent cue, a set of items or the rewards of a
 * new level. Init builds the common furniture first and then lets updateData fill in the view for
 * the type, since the views write into title_ and content_. The celebration starts a moment later
 * on a named timer, which the OK button cancels if it comes first. Confirming may lead on to the
 * tutorial or to the newly unlocked cues before the window closes.
 */
#include "lobby/reward/RewardLayer.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "engine/particles/ParticleEmitter.h"
#include "framework/base/Port.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/FrameRun.h"
#include "framework/ui/UiKit.h"
#include "lobby/panels/PlayerHead.h"
#include "lobby/ports/UnlockedCuesPort.h"
#include "teach/first/TeachTalkLayer.h"

using namespace engine;

namespace {

constexpr char kCelebration[] = "playAction";
constexpr float kPrizeY = -20;
constexpr int kOverlayZ = 100;

// A node without width keeps its scale, which avoids a division by zero. A picture 400 wide
// brought to 800 is scaled by 2.
Node& ScaleToWidth(Node& node, float width) {
  if (node.GetWidth() > 0) node.SetScale(width / node.GetWidth());
  return node;
}

// Does nothing unless the tutorial's desk is part of the running scene, so a cue sent at another
// time just closes the window.
void GoOnWithTutorial() {
  Scene* scene = RunningScene();
  if (!scene || !scene->FindChild("TeachDeskLayer")) return;
  scene->AddChild(TeachTalkLayer::create(false), kOverlayZ)->SetTalkStage(TeachTalkStage::ShowOnly);
}

void ShowUnlockedCues() {
  // The level is worked out from the stored experience, not handed over by whoever opened the
  // window.
  const int level = JxTool::GetLevelByExp_Net(UserDoc().getuserInfo().experience);
  auto* shop = Port<UnlockedCuesPort>::Get();
  if (shop && !GameData().GetLvUnlockCue(level).empty()) shop->ShowUnLockCueLayer();
}

}  // namespace

// Types shown by a single prop carry an empty item list, and those shown by a list carry the prop
// id 0.
Ref<RewardLayer> RewardLayer::create(RewardType type, int propId) { return Create<RewardLayer>(type, propId, Items()); }

Ref<RewardLayer> RewardLayer::create(RewardType type, Items items) {
  return Create<RewardLayer>(type, 0, std::move(items));
}

bool RewardLayer::Init() {
  if (!ModalLayerEx::Init()) return false;
  addListFile("NormalTex.bundle/OtherEffect/UpGradeStars.plist");
  SetLayerType(LayerAppearType::Pop);
  content_ = Add<Node>({.at = DesignCenter(), .name = "NODE_TAG_PARENT"});
  // Creates title_, which each view filled in by updateData writes to.
  AddFurniture();
  updateData();
  // Named so that menuCallBack can cancel it; otherwise ribbons could still appear after an early
  // press.
  After(kCelebration, 0.3f, [this] { playAction(); });
  return true;
}

void RewardLayer::AddFurniture() {
  content_->Add<Sprite>({.at = {0, 90}}, addImgFile("OtherImage.bundle/OtherImg/rd_bg_Lights.png"))
      ->RunAction(act::Forever(act::RotateBy(5, 360)));
  content_->Add<Sprite>({.at = {0, -30}}, addImgFile("OtherImage.bundle/OtherImg/rs_sec_bg.png"));
  auto* banner = content_->Add<Sprite>({.at = {0, 145}}, addImgFile("OtherImage.bundle/OtherImg/title_bg.png"));
  title_ = banner->Add<Label>({.at = banner->GetContentCenter()}, "",
                              TextStyle{.font = LocFont(), .size = 32, .shadow = {color::kBlack, {-1, 2}}});

  const auto ok = MenuItemSpriteEx::create(
      "Common_Bt_Green2_Normal.png", "Common_Bt_Green2_Press.png", "", [this] { menuCallBack(); }, {230, 100},
      Loc("KEY_MSGBOX_OK"), 32);
  content_->Add<Menu>()->AddChild(ok, {.at = {0, -245}, .name = "BTN_TAG_OK"});
}

void RewardLayer::updateData() {
  switch (type_) {
    case RewardType::Composed:
      return setComposeView();
    case RewardType::Items:
      return setRewardView();
    case RewardType::LevelUp:
      return setUpGradeView();
    case RewardType::CueSent:
      return setSendCueView();
  }
}

void RewardLayer::setComposeView() {
  title_->SetText(Loc("KEY_REWARDLAYER_COMPOSED"));
  // Cues get a wide picture with a grade badge; other props get an icon, provided that they have a
  // record.
  if (GameData().GetPropType(propId_) == PropItemType::Cue) return AddCue();
  if (GameData().GetPropInfo(propId_)) AddIcon(propId_, 0);
}

void RewardLayer::AddCue() {
  constexpr float kCaptionY = -110, kGap = 10;
  ScaleToWidth(*content_->Add<Sprite>({.at = {0, kPrizeY}}, addImgFile(JxTool::GetCueResFileName(propId_))), 800);
  const PropTypeInfoEX* record = GameData().GetPropInfo(propId_);
  // Without a record there is no grade to show, so the cue appears without its caption.
  if (!record) return;

  auto* badge =
      content_->Add<Sprite>({.anchor = anchor::kLeft}, FormatText("AttributeCues_%d.png", record->displayGrade));
  auto* name = content_->Add<Label>({.anchor = anchor::kLeft, .color = {2, 222, 225}}, JxTool::GetPropShowName(propId_),
                                    LocFont(), 25);
  // Centres badge, gap and name as one line. A badge 40 wide and a name 100 wide start at -75,
  // with the name at -25.
  const float left = -(badge->GetWidth() + kGap + name->GetWidth()) / 2;
  badge->SetPosition({left, kCaptionY});
  name->SetPosition({left + badge->GetWidth() + kGap, kCaptionY});
}

// With the prop's name under it.
Node& RewardLayer::AddIcon(int propId, float x) {
  Node& icon = ScaleToWidth(*content_->Add<Sprite>({.at = {x, kPrizeY}}, JxTool::GetPropResFileName(propId)), 100);
  icon.Add<Label>({.at = {icon.GetWidth() / 2, -5}, .anchor = anchor::kTop}, JxTool::GetPropShowName(propId),
                  TextStyle{.font = LocFont(), .size = 25, .align = Align::Center, .box = {150, 0}});
  return icon;
}

// Lays the icons out in a row centred on 0, in ascending order of prop id: one item stands at 0,
// two at -75 and 75, three at -150, 0 and 150.
void RewardLayer::setRewardView() {
  constexpr float kPitch = 150;
  title_->SetText(Loc("KEY_REWARDLAYER_GETREWARD"));
  const TextStyle style{.font = LocFont(), .size = 25, .color = color::kYellow, .outline = {color::kBlack, 2}};
  // The size becomes a float before 1 is taken off, so an empty list cannot wrap around as an
  // unsigned number would.
  float x = -kPitch / 2 * (static_cast<float>(items_.size()) - 1);
  for (const auto& [propId, count] : items_) {
    // The corner is measured on the scaled icon, so the count sits at the edge of the picture as
    // shown.
    const Vec2 corner = AddIcon(propId, x).GetBoundingBox().At(anchor::kBottomRight);
    content_->Add<Label>({.at = corner + Vec2(15, 10), .anchor = anchor::kRight},
                         "x" + JxTool::MoneyToString(count, " "), style);
    x += kPitch;
  }
}

void RewardLayer::setUpGradeView() {
  content_->AddChild(PlayerHead({75, 75}), {.at = {0, 235}});
  setRewardView();
  // Has to follow setRewardView, which writes its own title.
  title_->SetText(Loc("KEY_REWARDLAYER_UPGRADE"));
}

void RewardLayer::setSendCueView() {
  content_->Add<Label>({.at = {0, 50}}, Loc("KEY_REWARDLAYER_SENDCUE", JxTool::GetPropShowName(propId_)), LocFont(),
                       22);
  // Reused for the picture and caption of the cue; its title is replaced on the next line.
  setComposeView();
  title_->SetText(Loc("KEY_REWARDLAYER_GETREWARD"));
}

void RewardLayer::playAction() {
  constexpr float kFrameSeconds = 0.05f;
  // The 39 frames take 1.95 seconds and the pause adds 0.05, so the stars repeat every 2 seconds.
  content_->Add<Sprite>({.at = {0, 160}, .scale = 2}, "Upgarde_Star (1).png")
      ->RunAction(act::Forever(act::Animate(FrameRun("Upgarde_Star (%d).png", 1, 39, kFrameSeconds)),
                               act::Delay(kFrameSeconds)));
  // The ribbons are children of the layer, not of content_, so they are placed by the screen and
  // removed from the layer by menuCallBack.
  const auto addRibbons = [this](float across) {
    return Add<ParticleEmitter>({.at = DesignSize().At({across, 1}), .z = kOverlayZ},
                                "OtherImage.bundle/Particle/caidai.plist");
  };
  ribbons_ = {addRibbons(0.25f), addRibbons(0.75f)};
}

void RewardLayer::menuCallBack() {
  // A second press while the window is closing must not open the tutorial or the cues twice.
  if (IsHiding()) return;
  PlayButtonSound();
  CancelTimer(kCelebration);
  for (Node* ribbon : ribbons_) RemoveChild(ribbon);
  // At most one of these two applies, and what it opens is requested before this window starts to
  // close.
  if (type_ == RewardType::CueSent) GoOnWithTutorial();
  if (type_ == RewardType::LevelUp) ShowUnlockedCues();
  CloseWindow();
}
