/*
 * Draws one player's panel at the online table and keeps it up to date. Build creates the nodes
 * once and later calls only change them, so it must run before anything that touches a node.
 * ShowUser fills in a person, SetLook recolours name, badge and clock, and TurnUserStep and
 * NotUserStep switch the turn ring. The desk then passes in the seconds left on each tick, and
 * turn_ remembers what has been started, so that sound and blinking are not started anew every
 * time.
 */
#include "desk/online/NetDeskUserLayer.h"

#include <fmt/format.h>

#include "desk/screen/ByLayout.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/ProgressNode.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

constexpr int kPanelZ = 40;
constexpr Size kHeadSize{72, 72};
constexpr float kBadgeWidth = 46;
constexpr float kPlateInset = 50;
constexpr float kNameAboveClock = 24;
constexpr int kDimmed = 120;

constexpr Color kWaitingName{185, 188, 194};
constexpr Color kWaitingLevel{86, 86, 86};
constexpr Color kClockText{67, 14, 0};
constexpr Color kPlentyOfTime{0, 255, 0};
constexpr Color kHalfTimeGone{255, 252, 0};
constexpr Color kAlarm{255, 0, 0};

// Seconds left on the turn clock.
constexpr float kWarnAt = 5.5F;
constexpr std::uint8_t kBlinkBelow = 5;
// Blinking starts on the tick that takes the whole second from 5 to 4, if the time left then lies
// between these two.
constexpr float kBlinkFrom = 5.1F, kBlinkUntil = 4.8F;

}  // namespace

namespace {

// Gathers what decides a head's look without drawing it, so ShowUser can compare before it pays
// for a new picture.
JxTool::HeadParts HeadPartsOf(const MPMSG::GameUserInfoEx& user) {
  const MPMSG::SexAndHead bits = user.portrait.sexAndHead;
  return JxTool::ChooseHead(static_cast<std::int64_t>(user.userId), static_cast<std::int8_t>(bits.Sex()),
                            static_cast<std::int8_t>(bits.HeadKind()), static_cast<std::int8_t>(user.portrait.face),
                            false);
}

}  // namespace

Ref<SpriteFrame> HeadOf(const MPMSG::GameUserInfoEx& user) { return JxTool::PutHeadTogether(HeadPartsOf(user)); }

void NetDeskUserLayer::Build(Node& desk, bool left, bool snooker, Callback onHead) {
  // Offsets are multiplied by this to mirror the panels: the head lies 90 units left or right of
  // the centre, the name plate 243.
  const float side = left ? -1 : 1;
  const float y = IsTallLayout() ? 294 : snooker ? 274 : 264;
  root_ = desk.Add<Node>({.z = kPanelZ, .name = left ? "LeftPanel" : "RightPanel"});
  // The plate comes first because the clock is placed from its position; likewise the ring can be
  // named only after AddHead has made it.
  AddNamePlate(DesignCenter() + Vec2(side * 243, y + 17), side);
  AddGameClock(plate_->GetPosition(), side);
  AddHead(DesignCenter() + Vec2(side * 90, y), left ? "LeftHead" : "RightHead", std::move(onHead));
  ring_->SetName(left ? "LeftTurnRing" : "RightTurnRing");
}

void NetDeskUserLayer::AddHead(Vec2 at, std::string_view name, Callback onHead) {
  root_->Add<Menu>()->Add<MenuItem>({.at = at, .name = name, .size = {74, 74}}, "", "", std::move(onHead));
  head_ = root_->Add<Sprite>({.at = at});
  ring_ = root_->Add<ProgressNode>({.at = at, .z = 1, .visible = false}, "BallDeskLayer_TimeBg.png");
  ring_->SetRadial(ProgressNode::Sweep::Anticlockwise);

  constexpr Size kStrip{72, 20};
  // Starts 36 units left of and below the head's centre, so the strip is as wide as the head and
  // lies along its lower edge.
  readyMark_ = root_->Add<ColorLayer>({.at = at - kHeadSize.Center(), .z = 2, .visible = false},
                                      color::kBlack.WithAlpha(180), kStrip);
  readyMark_->Add<Label>({.at = kStrip.Center(), .color = color::kYellow}, Loc("KEY_GAME_HIT_READY"), LocFont(), 14.0F);
}

// `side` is -1 on the left and 1 on the right; the badge is at the outer end.
void NetDeskUserLayer::AddNamePlate(Vec2 at, float side) {
  plate_ = root_->Add<Sprite>({.at = at}, "BallDeskLayer_UserBgNew.png");
  plate_->SetFlippedX(side > 0);
  // From the plate's middle to the badge. A plate 300 wide gives 100 units, and the name starts
  // from the same distance on the inner side, running towards the badge.
  const Vec2 outwards(side * (plate_->GetWidth() / 2 - kPlateInset), 0);
  badge_ = root_->Add<Sprite>({.at = at + outwards});
  level_ = root_->Add<Label>({.at = at + outwards}, "", kNumberFont, 18.0F);
  const TextStyle style{.size = 18,
                        .align = side < 0 ? Align::Right : Align::Left,
                        .verticalAlign = VerticalAlign::Center,
                        .box = {170, 24}};
  name_ = root_->Add<Label>({.at = at - outwards, .anchor = side < 0 ? anchor::kRight : anchor::kLeft}, "", style);
}

void NetDeskUserLayer::AddGameClock(Vec2 plate, float side) {
  // The icon lies 50 units inwards of the plate's middle; its backing and the digits are then set
  // outwards from the icon.
  const Vec2 icon = plate + Vec2(-side * 50, 6);
  clock_.root = root_->Add<Node>({.visible = false});
  clock_.plate = clock_.root->Add<Sprite>({.at = icon + Vec2(side * 38, 0)}, "Desk_TimeGreyBg.png");
  clock_.icon = clock_.root->Add<Sprite>({.at = icon}, "Desk_Time_Clock.png");
  clock_.time =
      clock_.root->Add<Label>({.at = icon + Vec2(side * 58, 0), .color = kClockText}, "00:00", kNumberFont, 18.0F);
}

void NetDeskUserLayer::SetVisible(bool visible) { root_->SetVisible(visible); }

Vec2 NetDeskUserLayer::HeadPoint() const { return head_->GetPosition(); }

Vec2 NetDeskUserLayer::BadgePoint() const { return badge_->GetPosition(); }

const std::string& NetDeskUserLayer::GetShownName() const { return name_->GetText(); }

void NetDeskUserLayer::ShowUser(const MPMSG::GameUserInfoEx& user, bool timed, bool gettingReady) {
  userId_ = user.userId;
  // Kept because SetLook picks the level's colours and badge from it long after `user` is gone.
  experience_ = static_cast<std::int64_t>(user.experience);
  // The panels show their users again at every change of the game, and a head is put together off-screen.
  if (JxTool::HeadParts parts = HeadPartsOf(user); !parts.LooksLike(headParts_)) {
    head_->SetFrame(JxTool::PutHeadTogether(parts));
    headParts_ = std::move(parts);
  }
  head_->SetContentSize(kHeadSize);
  level_->SetText(std::to_string(JxTool::GetLevelByExp_Net(experience_)));
  name_->SetText(JxTool::GBKTOUTF8(user.name.Str()));
  // The name moves up 24 units to make room for the game clock, and is level with the plate
  // without one.
  name_->SetY(plate_->GetY() + (timed ? kNameAboveClock : 0));
  clock_.root->SetVisible(timed);
  readyMark_->SetVisible(gettingReady);
  // Comes after the id and the experience are stored, since SetLook reads both.
  SetLook(Look::Neutral);
}

void NetDeskUserLayer::SetLook(Look look) {
  // With nobody on the panel there is no level to colour, so the last look stays.
  if (userId_ == 0) return;
  const bool waiting = look == Look::Waiting;
  name_->SetColor(waiting ? kWaitingName : color::kWhite);
  level_->SetColor(waiting ? kWaitingLevel : color::kWhite);
  level_->SetOutline(waiting ? color::kBlack : JxTool::GetLvColorWithExp(experience_), 2);
  badge_->SetPicture(waiting ? JxTool::GetLvGreyBgWithExp(experience_) : JxTool::GetLvBgWithExp(experience_));
  // Brings badges of differing widths to 46 units: one 92 wide is halved. The test avoids dividing
  // by zero.
  if (badge_->GetWidth() > 0) badge_->SetScale(kBadgeWidth / badge_->GetWidth());
  clock_.plate->SetPicture(look == Look::OnTurn ? "Desk_TimeBg.png" : "Desk_TimeGreyBg.png");
  clock_.time->SetColor(look == Look::OnTurn ? kClockText : color::kBlack);
}

void NetDeskUserLayer::ResetRing(bool visible) {
  // The blink repeats forever and would go on tinting over the colour set below.
  ring_->StopAllActions();
  ring_->SetPercent(100);
  ring_->Place({.color = kPlentyOfTime, .visible = visible});
}

void NetDeskUserLayer::SetClockOpacity(int opacity) {
  clock_.icon->SetOpacity(opacity);
  clock_.time->SetOpacity(opacity);
}

void NetDeskUserLayer::TurnUserStep() {
  turn_.on = true;
  // Arms the blink: the first whole second below 5 counts as new.
  turn_.lastSecond = kBlinkBelow;
  ResetRing(true);
  SetClockOpacity(kOpaque);
}

void NetDeskUserLayer::NotUserStep() {
  turn_ = {};
  ResetRing(false);
  SetClockOpacity(kDimmed);
}

void NetDeskUserLayer::SetUserAllTime(int seconds) {
  // Minutes are not carried into hours: 125 shows as 02:05 and 5999 as 99:59.
  clock_.time->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void NetDeskUserLayer::SetUserTimeProgress(float left, float total) {
  // `total` must not be zero; the desk calls this only while its turn clock runs.
  ring_->SetPercent(left * 100 / total);
  if (left <= kWarnAt && turn_.warning == 0)
    turn_.warning = GameConfig::getInstance()->PlayEffect("Sound.bundle/GameTimeLess.mp3");
  if (const int second = static_cast<int>(left); second < turn_.lastSecond) {
    // Each whole second passes here once. Going from 5.02 to 4.98 stores 4 and starts the blink;
    // at 3.99 it stores 3, but the time is outside the window, so no second blink is added.
    turn_.lastSecond = static_cast<std::uint8_t>(second);
    if (left > kBlinkUntil && left < kBlinkFrom)
      ring_->RunAction(act::Forever(act::TintTo(0.5F, kAlarm), act::TintTo(0.5F, color::kWhite)));
  } else if (left > kBlinkFrom) {
    // Not reached at 5.1 or less, which leaves the colour to the blink. Of 30 seconds, the ring is
    // green above 15 and yellow after.
    ring_->SetColor(left > total / 2 ? kPlentyOfTime : kHalfTimeGone);
  }
}

void NetDeskUserLayer::CleanUserTime() {
  StopWarning();
  // No second can fall below 0, so the blink stays off until TurnUserStep arms it again.
  turn_.lastSecond = 0;
  ResetRing(false);
}

void NetDeskUserLayer::StopWarning() {
  // The id is cleared as it is read, so a repeated call, such as the destructor's, does nothing.
  if (turn_.warning != 0) GameConfig::getInstance()->StopEffect(std::exchange(turn_.warning, 0));
}
