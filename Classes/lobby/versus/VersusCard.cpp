/*
 * Draws one player's half of the versus screen. The side is -1 or 1 and multiplies the main
 * horizontal offsets, so one layout serves both halves. Init must come first, because it creates
 * the nodes that the Show methods and Reveal use. The left card is visible at once, while the
 * right one waits with its cue hidden and shifted outwards until Reveal slides it in.
 */
#include "lobby/versus/VersusCard.h"

#include <algorithm>

#include "data/SystemData.h"
#include "desk/ports/CueEffectPort.h"
#include "framework/base/Port.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"
#include "lobby/panels/PlayerHead.h"

using namespace engine;

namespace {

// Init shifts the right cue group by this much and Reveal moves it back by the same, so it ends at
// 0.
constexpr float kCueTravel = 400;

}  // namespace

void VersusCard::Init() {
  AddPlayerParts();
  AddCueParts();
  // The left card is complete here. The rest prepares the right one, whose holder gets the free
  // cue until ShowCue replaces it.
  if (side_ < 0) return;
  SetCuePicture(prop::kFreeCue, 0);
  cue_.group->SetX(kCueTravel);
  for (Node* part : std::initializer_list<Node*>{levelBadge_, level_, cue_.group}) part->SetVisible(false);
}

void VersusCard::AddPlayerParts() {
  const float x = HeadPoint().x;
  Add<NineSlice>({.at = {x, 8}, .z = 1, .name = Named("Frame")}, "Common_NewFrame.png", Size(240, 260));
  levelBadge_ = Add<Sprite>({.at = {x - 95, 115}, .z = 2, .name = Named("LevelBg")}, JxTool::GetLvBgWithExp(0));
  level_ = Add<Label>({.at = {x - 97, 115}, .z = 3, .name = Named("LevelLabel")}, "0", kNumberFont, 24);
  head_ = Add<Sprite>({.at = HeadPoint(), .z = 4, .name = Named("HeadImg")});
  name_ = Add<Label>({.at = {x, -72}, .z = 3, .name = Named("NameLabel")}, "",
                     TextStyle{.font = kSystemFont,
                               .size = 22,
                               .align = Align::Center,
                               .verticalAlign = VerticalAlign::Center,
                               .box = {208, 30}});
}

void VersusCard::AddCueParts() {
  constexpr float kFromMiddle = 404;
  // The width below keeps the frame's outer edge within the screen: a design width of 960 leaves
  // 960 - 808 = 152, and from 982 upwards the full 174 fits.
  const float x = kFromMiddle * side_;
  // Slimmer where the screen is too narrow for the whole frame.
  const float width = std::min(174.f, DesignSize().width - 2 * kFromMiddle);
  // All cue parts hang from one group, so they can be hidden and moved together.
  Node& group = *(cue_.group = Add<Node>());
  group.Add<NineSlice>({.at = {x, -10}, .z = 1, .name = Named("CueFrame")}, "Common_NewFrame.png", Size(width, 556));
  // The tip points up.
  cue_.holder = group.Add<Node>(
      {.at = {x, -10}, .z = 2, .anchor = anchor::kCenter, .name = Named("CueNode"), .size = {30, 30}, .rotation = -90});
  cue_.grade = group.Add<Sprite>({.at = {x, -255}, .z = 2, .name = Named("CueType")});
  cue_.stars = group.Add<Node>(
      {.at = {x - 65, -290}, .z = 1, .anchor = anchor::kLeft, .name = Named("CueDock"), .size = {130, 30}});
}

void VersusCard::ShowHead(Ref<SpriteFrame> head) {
  head_->SetFrame(std::move(head));
  // Set after the frame, so that the head takes the fixed size whatever the picture's own.
  head_->SetContentSize(kHeadSize);
}

void VersusCard::ShowPlayer(const UserDocBaseInfo& player) {
  name_->SetText(player.ShownName());
  levelBadge_->SetPicture(JxTool::GetLvBgWithExp(player.experience));
  WriteLevel(*level_, player.experience);
}

void VersusCard::ShowCue(const Cue& cue) {
  const PropTypeInfoEX* record = GameData().GetPropInfo(cue.id);
  if (!record) return;
  // SetCuePicture runs inside this initializer and empties the holder, so the previous cue and its
  // effect are gone before a new effect is added.
  const CueEffectConfig effect{cue.id, &SetCuePicture(cue.id, cue.skin), cue.skin};
  cue_.grade->SetPicture(FormatText("AttributeCues_%d.png", record->displayGrade));
  cue_.stars->SetVisible(cue.id != prop::kFreeCue);
  ShowStars(cue.stars);
  // Without a port, or when it declines the cue, the plain picture stays.
  if (auto* effects = Port<CueEffectPort>::Get(); effects && effects->ConfigEffect(effect))
    cue_.holder->AddChild(effects->CreateCueEffect())->StartCueEffect(effect);
}

Sprite& VersusCard::SetCuePicture(int id, int skin) {
  constexpr float kLength = 420;
  cue_.holder->RemoveAllChildren();
  auto* picture = cue_.holder->Add<Sprite>({.at = {15, 15}, .z = 20}, addImgFile(JxTool::GetCueResFileName(id, skin)));
  // The holder is turned by 90 degrees, so the picture's width is the cue's length on screen. A
  // picture 840 wide is scaled by 0.5; one without width keeps its scale, which avoids a division
  // by zero.
  if (picture->GetWidth() > 0) picture->SetScale(kLength / picture->GetWidth());
  return *picture;
}

// A count of 3 gives three yellow stars and two black ones. Zero or less gives five black, and
// more than five gives five yellow.
void VersusCard::ShowStars(int count) {
  constexpr int kMostStars = 5;
  cue_.stars->RemoveAllChildren();
  for (int i = 0; i < kMostStars; ++i)
    cue_.stars->Add<Sprite>({.at = {26 * i + 15, 16}}, i < count ? "Common_Yellow_Star.png" : "Common_Black_Star.png");
}

void VersusCard::Reveal() {
  for (Node* part : std::initializer_list<Node*>{levelBadge_, level_, cue_.group}) part->SetVisible(true);
  // The move is relative, so it fits only one call on the right card. A repeat, or a call on the
  // left card, would carry the cue 400 away from its place.
  cue_.group->RunAction(act::MoveBy(0.5f, {-kCueTravel, 0}));
}
