/*
 * Turns damage done into a bar of stacked segments that empty from the highest number down. Init
 * must run first, since it creates the nodes the other methods use. SetHpNum gets the new shares
 * from HpSegmentShares, compares them with those kept in shares_ and has Drain animate each loss.
 * What hangs under inner_ moves when Shake runs, while the hearts of SetLives hang beside it and
 * stay still.
 */
#include "desk/champion/hud/BossPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "desk/champion/hud/HudLayout.h"

using namespace engine;

namespace {

constexpr Size kSegment{712, 48};
constexpr float kSecondsPerDrain = 0.5F;

Vec2 At(float x, float aboveLine) { return DesignCenter() + Vec2(x, (IsTallLayout() ? 294 : 274) + aboveLine); }
Vec2 BarEnd() { return At(320, -20); }
std::string SegmentPicture(int segment) { return fmt::format("Desk_Lightning_Blood{}.png", GetHpBloodIndex(segment)); }

}  // namespace

std::vector<float> HpSegmentShares(std::int64_t hitPoints, int segments, std::int64_t damage) {
  const std::int64_t left = hitPoints - std::min(damage, hitPoints);
  // The division needs at least one segment. With 100 hit points, 3 segments and 40 damage, each
  // is 33 and 60 are left, so the shares are 1, 27/33 and 0. The remainder of the division belongs
  // to no segment: the first point of damage here still leaves the top one full.
  const std::int64_t each = std::max<std::int64_t>(hitPoints / segments, 1);
  std::vector<float> shares;
  for (int i = 0; i < segments; ++i)
    shares.push_back(static_cast<float>(std::clamp<std::int64_t>(left - i * each, 0, each)) / static_cast<float>(each));
  return shares;
}

void BossPanel::Init(const MapData& stage, std::string_view name, Ref<SpriteFrame> head,
                     std::function<void()> drained) {
  hitPoints_ = stage.pass_score;
  drained_ = std::move(drained);
  inner_ = Add<Layer>({.z = 10});
  hearts_ = Add<Node>({.z = 100});
  auto* plate = inner_->Add<Sprite>({.at = At(230, 20), .z = 6}, "Desk_Lightning_NameBg.png");
  // Beside the head: the plate's left end is where the last of eight hearts of the endless mode stands.
  plate->Add<Label>({.at = {108, 14}, .z = 3}, name,
                    TextStyle{.font = LocFont(),
                              .size = 24,
                              .align = Align::Right,
                              .verticalAlign = VerticalAlign::Center,
                              .box = {136, 29}});
  inner_->Add<Sprite>({.at = HeadPlace(), .z = 5, .size = {74, 74}}, std::move(head));
  // At least one segment, because SetHpNum passes their number on to HpSegmentShares as a divisor.
  AddBar(std::max(stage.pass_score_C, 1));
  clock_ =
      inner_->Add<Label>({.at = At(-350, 0), .z = 100, .name = "Clock", .visible = stage.mode == MapMode::Lightning},
                         "00:00", hud::Numerals(22, 2));
}

Vec2 BossPanel::HeadPlace() const { return At(358, -4); }

void BossPanel::AddBar(int segments) {
  inner_->Add<NineSlice>({.at = BarEnd(), .z = 6, .anchor = anchor::kRight}, "Desk_Lightning_Blood0.png",
                         Size(714, 50));
  for (int i = 0; i < segments; ++i) {
    const Placement place{.at = BarEnd() - Vec2(1, 0), .z = 6 + i, .anchor = anchor::kRight};
    segments_.push_back(inner_->Add<NineSlice>(place, SegmentPicture(i), kSegment));
  }
  // The bar starts full, so the first SetHpNum drains from there.
  shares_.assign(segments_.size(), 1);
  segmentCount_ =
      inner_->Add<Label>({.at = BarEnd() - Vec2(10, 0), .z = 100, .anchor = anchor::kRight}, "", hud::Numerals(24, 2));
}

void BossPanel::SetHpNum(std::int64_t damage, bool quick) {
  const int count = static_cast<int>(segments_.size());
  const std::vector<float> before = std::exchange(shares_, HpSegmentShares(hitPoints_, count, damage));
  int drains = 0;
  for (int i = count - 1; i >= 0; --i) {
    segments_[i]->SetVisible(shares_[i] > 0);
    segments_[i]->SetScaleX(shares_[i]);
    // Counting down makes the highest segment go first. If two lose something, their delays are
    // 0.01 and 0.51 seconds, and the second starts as the first ends.
    if (shares_[i] < before[i]) Drain(i, before[i], shares_[i], 0.01F + kSecondsPerDrain * drains++, quick);
  }
  const auto left = std::ranges::count_if(shares_, [](float share) { return share > 0; });
  segmentCount_->SetText(fmt::format("x{}", left));
  segmentCount_->SetVisible(left > 1);
  // With nothing to drain no animation would report back, so the callback runs at once. Otherwise
  // each draining segment calls it, twice for two segments. It must therefore hold a callable
  // function.
  if (drains == 0 && !quick) drained_();
}

// Lays a copy over the part that the segment has lost, and lets it flash and go. Until its turn comes the copy is
// hidden, so that the segments drain one after another.
void BossPanel::Drain(int segment, float from, float to, float delay, bool quick) {
  const Size size(kSegment.width * (from - to), kSegment.height);
  // The copy's right end lies where the remaining part ends. Going from 1 to 0.75, the copy is 178
  // wide and starts 534 left of the bar's end.
  const Placement place{.at = BarEnd() - Vec2(kSegment.width * to, 0),
                        .z = 50 + segment,
                        .anchor = anchor::kRight,
                        .name = "HpDrain",
                        .visible = quick};
  auto* copy = inner_->Add<NineSlice>(place, SegmentPicture(segment), size);
  auto* flash = copy->Add<NineSlice>({.at = size.Center(), .z = 99, .visible = quick}, "Desk_Lightning_Load.png", size);
  if (quick) {
    copy->RunAction(act::Sequence(act::FadeOut(0.2F), act::RemoveSelf()));
    return;
  }
  flash->RunAction(act::Sequence(act::Delay(delay), act::Show(), act::FadeTo(0.2F, 30)));
  // The 0.2 seconds of flash and 0.3 of shrinking add up to kSecondsPerDrain; change them together
  // or the drains overlap or leave gaps.
  copy->RunAction(act::Sequence(act::Delay(delay), act::Show(), act::Delay(0.2F), act::ScaleTo(0.3F, 0.01F, 1),
                                act::Call(drained_), act::RemoveSelf()));
}

void BossPanel::SetLives(int lives) {
  constexpr int kPitch = 48;
  hearts_->RemoveAllChildren();
  for (int i = 0; i < lives; ++i) {
    // Centres the row: three hearts stand at -48, 0 and 48, two at -24 and 24.
    const Vec2 place = DesignCenter() + Vec2(kPitch * i - kPitch / 2 * (lives - 1), IsTallLayout() ? 320 : 300);
    hearts_->Add<Sprite>({.at = place, .scale = 0.9F}, "Cp_Heart.png");
  }
}

void BossPanel::Shake(int hits) {
  inner_->StopAllActions();
  // A shake cut short leaves the layer off its place, so it goes back to the origin first. Each
  // round takes 0.1 seconds and ends there too; two hits give six rounds.
  inner_->SetPosition({});
  inner_->RunAction(act::Repeat(3 * hits, act::Sequence(act::MoveTo(0.03F, {0, 5}), act::MoveTo(0.02F, {5, 10}),
                                                        act::MoveTo(0.03F, {0, -10}), act::MoveTo(0.02F, {}))));
}
