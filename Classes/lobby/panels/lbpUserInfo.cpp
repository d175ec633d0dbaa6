/*
 * Fills the top left corner of the lobby with the back button, the head and a plate for name,
 * level and experience. Init builds the parts off screen and registers four notifications;
 * OnNotification then refreshes either the red point alone or, through updateInfo, the level, name
 * and head. The values are read from UserDoc at each refresh, so the panel holds widget pointers
 * and no copy of the player's data. Init sets those pointers and has to run before the other
 * methods.
 */
#include "lobby/panels/lbpUserInfo.h"

#include "data/UserDocData.h"
#include "framework/base/Port.h"
#include "framework/tool/JxTool.h"
#include "lobby/hub/LobbyLayer.h"
#include "lobby/panels/PlayerHead.h"
#include "lobby/ports/LobbyPorts.h"

using namespace engine;

namespace {

constexpr Size kHeadSize{100, 100};
constexpr Vec2 kBadgeAt{21, 45};
constexpr float kBadgeWidth = 42;
constexpr float kXWithBackButton = 60;
constexpr float kXWithoutBackButton = -20;
constexpr int kBackTag = 10;
constexpr std::string_view kPortraitsSeen = "Notification_OpenFamousImg";

void OnBack() {
  PlayButtonSound();
  if (LobbyLayer* lobby = LobbyLayer::getCurLayer()) lobby->entryLobbyProp();
}

void OnHead() {
  PlayButtonSound();
  if (auto* social = Port<LobbySocialPort>::Get()) social->ShowUserInfoLayer(UserDoc().GetUserId(), true);
}

}  // namespace

// Level n runs from GetExpByLevel_Net(n - 1) to GetExpByLevel_Net(n). With bounds of 200 and 600,
// an experience of 300 gives 100 * 100 / 400 = 25. The multiplication comes first because the
// integer division would otherwise drop the fraction and give 0.
float LevelProgress(std::int64_t experience) {
  const int level = JxTool::GetLevelByExp_Net(experience);
  const std::int64_t start = JxTool::GetExpByLevel_Net(level - 1);
  const std::int64_t end = JxTool::GetExpByLevel_Net(level);
  // Without a higher bound there is no span to divide by, so the bar is shown full.
  const bool topLevel = end <= start;
  return topLevel ? 100
                  : static_cast<float>(std::clamp<std::int64_t>((experience - start) * 100 / (end - start), 0, 100));
}

void lbpUserInfo::Init() {
  Place({.at = {0, DesignSize().height + 100}, .anchor = anchor::kTopLeft});
  AddButtons();
  AddPlate();
  redPoint_ = Add<Sprite>({.at = {40, -20}, .z = 10, .scale = 0.5f}, "lb_red_point.png");
  UpdateHeadPoint();
  AddObNotification("Notification_UserInfoUpdata");
  AddObNotification("Notification_HeadDownFinish");
  AddObNotification("Notification_HeadUpFinish");
  AddObNotification(kPortraitsSeen);
}

void lbpUserInfo::AddButtons() {
  back_ = Add<Button>({.at = {-25, -60}, .name = "lb_back", .tag = kBackTag, .scale = 0.85f},
                      "Common_Bt_Back_Normal.png", "Common_Bt_Back_Press.png", OnBack);
  // The item is made without pictures, and UpdateHead supplies both of its states, so head_ must
  // be assigned before that call.
  head_ = Add<Menu>()->Add<MenuItem>({.at = {78, -58}, .name = "lb_head"}, "", "", OnHead);
  UpdateHead();
}

void lbpUserInfo::AddPlate() {
  auto* plate = Add<Sprite>({.at = {126, -50}, .anchor = anchor::kLeft}, "lb_userinfo_bg.png");
  experience_ = plate->Add<LoadingBar>({.at = {121.2f, 13}}, "lb_lv_progress.png", 0.0f);
  badge_ = plate->Add<Sprite>({.at = kBadgeAt}, "lb_lv_num_bg.png");
  level_ = plate->Add<Label>({.at = kBadgeAt - Vec2(2, 0), .name = "lb_level"}, "", kNumberFont, 18);
  name_ = plate->Add<Label>(
      {.at = {118, 38}}, "",
      TextStyle{.size = 18, .align = Align::Center, .verticalAlign = VerticalAlign::Center, .box = {150, 26}});
}

void lbpUserInfo::updateInfo() {
  UpdateLevel(UserDoc().getuserInfo().experience);
  name_->SetText(UserDoc().getuserInfo().ShownName());
  UpdateHead();
}

void lbpUserInfo::UpdateLevel(std::int64_t experience) {
  badge_->SetPicture(JxTool::GetLvBgWithExp(experience));
  // Scales badge pictures of different widths to the same 42 units: one 84 wide gets 0.5. A
  // picture without width would mean a division by zero, so the old scale stays.
  if (badge_->GetWidth() > 0) badge_->SetScale(kBadgeWidth / badge_->GetWidth());
  level_->SetText(std::to_string(JxTool::GetLevelByExp_Net(experience)));
  level_->SetOutline(JxTool::GetLvColorWithExp(experience), 2);
  experience_->SetPercent(LevelProgress(experience));
}

void lbpUserInfo::UpdateHead() {
  head_->SetImage(MenuItem::State::Normal, PlayerHead(kHeadSize, false));
  head_->SetImage(MenuItem::State::Selected, PlayerHead(kHeadSize, true));
}

void lbpUserInfo::UpdateHeadPoint() {
  redPoint_->SetVisible(UserDoc().getbOnLineStatus() && JxTool::haveNewFamousImg(UserDoc().GetUserId()));
}

void lbpUserInfo::OnNotification(const std::string& name, const Value& /*value*/) {
  // The three other registered names all lead to the full refresh, which leaves the red point
  // alone.
  name == kPortraitsSeen ? UpdateHeadPoint() : updateInfo();
}

void lbpUserInfo::show(float seconds) {
  const LobbyLayer* lobby = LobbyLayer::getCurLayer();
  // Without a current lobby the panel takes the form without the back button.
  const bool inRooms = lobby && lobby->ShowsRooms();
  back_->SetVisible(inRooms);
  // Must come before runShowAction, whose target uses GetX(). The panel thus jumps sideways at
  // once and slides vertically only.
  SetX(inRooms ? kXWithBackButton : kXWithoutBackButton);
  runShowAction(*this, seconds, {GetX(), DesignSize().height});
}

void lbpUserInfo::hide(float seconds) { runHideAction(*this, seconds, {GetX(), DesignSize().height + 140}); }

void lbpUserInfo::DisableButtons() {
  back_->SetTouchEnabled(false);
  back_->SetColor(kDimmed);
  head_->SetEnabled(false);
}
