/*
 * Lines items up in a scroll view and, on top of that, turns pages. Refresh works out all
 * positions anew from the bounding boxes. PageView keeps its target in current_ and moves there
 * through GoTo; OnReleased picks the page after a touch, and Update calls the handler when the
 * motion has ended.
 */
#include "engine/widgets/ListView.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kTurnSeconds = 0.35f;
constexpr float kSwipeSpeed = 300;  // points a second

}  // namespace

void ListView::RemoveAllItems() {
  for (const Ref<Node>& item : std::exchange(items_, {})) item->RemoveFromParent();
  Refresh();
}

Node* ListView::GetItem(int index) const {
  return index >= 0 && index < GetItemCount() ? items_[static_cast<std::size_t>(index)].Get() : nullptr;
}

void ListView::SetItemGap(float gap) {
  gap_ = gap;
  Refresh();
}

void ListView::SetContentSize(Size viewSize) {
  ScrollView::SetContentSize(viewSize);
  Refresh();
}

void ListView::Refresh() {
  const bool horizontal = GetDirection() == ScrollDirection::Horizontal;
  const auto lengthOf = [&](Size size) { return horizontal ? size.width : size.height; };
  // Starts one gap short, as n items have n - 1 gaps: three of 50 with a gap of 10 give -10 + 180
  // = 170.
  float length = -gap_;
  for (const Ref<Node>& item : items_) length += lengthOf(item->GetBoundingBox().GetSize()) + gap_;
  length = std::max(length, lengthOf(GetContentSize()));

  float along = 0;
  for (const Ref<Node>& item : items_) {
    const Rect box = item->GetBoundingBox();
    const Vec2 topLeft = horizontal ? Vec2(along, GetHeight()) : Vec2(0, length - along);
    // Moves the item by the distance between its box's corner and the wanted one, so its anchor
    // and scale do not matter.
    item->SetPosition(item->GetPosition() + topLeft - box.At(anchor::kTopLeft));
    along += lengthOf(box.GetSize()) + gap_;
  }
  SetInnerSize(horizontal ? Size(length, GetHeight()) : Size(GetWidth(), length));
}

void PageView::Init(Size viewSize) { ListView::Init(viewSize, ScrollDirection::Horizontal); }

Panel* PageView::AddPage() { return AddItem(Create<Panel>(GetContentSize())); }

void PageView::JumpToPage(int index) { GoTo(index, 0); }

void PageView::ScrollToPage(int index) {
  GoTo(index, kTurnSeconds);
  turning_ = true;
}

void PageView::GoTo(int index, float seconds) {
  // The inner max keeps the upper bound at 0 without pages; std::clamp must not get bounds of 0
  // and -1.
  current_ = std::clamp(index, 0, std::max(0, GetPageCount() - 1));
  SetOffset({-GetWidth() * static_cast<float>(current_), GetOffset().y}, seconds);
}

void PageView::OnReleased(Vec2 speed) {
  if (GetWidth() <= 0) return;
  // With a width of 300 and an offset of -450 this is 1.5: a swipe to the left goes to page 2, one
  // to the right to page 1.
  const float page = -GetOffset().x / GetWidth();
  if (page == static_cast<float>(current_) && !turning_) return;
  const bool swiped = std::abs(speed.x) >= kSwipeSpeed;
  ScrollToPage(static_cast<int>(!swiped ? std::round(page) : speed.x < 0 ? std::ceil(page) : std::floor(page)));
}

void PageView::Update(float seconds) {
  ListView::Update(seconds);
  if (turning_ && !IsMoving() && !IsDragging()) {
    // Cleared before the handler, which may start another turn.
    turning_ = false;
    onTurned_(*this);
  }
}

}  // namespace engine
