/*
 * Shows a long list by keeping row nodes only around the visible part. MeasureRows stores where
 * each row ends, RowsInView searches those ends for the current offset, and UpdateRows removes and
 * makes rows to match. Removed rows wait as spares that the source may refill in MakeRow. Touches
 * are followed by the scroll view, while this class tracks which row is pressed and tells the
 * source.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kMostSpareRows = 16;
// A row that only touches the edge of the view is not in it.
constexpr float kEdge = 0.01f;

}  // namespace

void TableView::Init(TableSource* source, Size viewSize, ScrollDirection direction) {
  source_ = source;
  ScrollView::Init(viewSize, direction);
  SetSwallowsTouches(false);
}

void TableView::OnEnter() {
  if (!loaded_) Reload();
}

void TableView::Reload() { Load(true); }

void TableView::ReloadInPlace() { Load(false); }

void TableView::Load(bool fromTop) {
  ReleasePressedRow();
  // While this is false OnScrolled returns at once, so the offset changes made by measuring and
  // jumping create no rows. The explicit call at the end is needed because the offset may not have
  // changed at all.
  loaded_ = false;
  while (!rows_.empty()) RemoveRow(rows_.begin()->first);
  MeasureRows();
  if (fromTop) JumpToTop();
  loaded_ = true;
  OnScrolled();
}

void TableView::MeasureRows() {
  rowEnds_.clear();
  float length = 0;
  for (int index = 0, count = source_->RowCount(*this); index < count; ++index) {
    const Size size = source_->RowSize(*this, index);
    // Stores running totals: rows of 40, 60 and 50 give ends of 40, 100 and 150.
    rowEnds_.push_back(length += IsHorizontal() ? size.width : size.height);
  }
  SetInnerSize(IsHorizontal() ? Size(length, GetHeight()) : Size(GetWidth(), length));
}

// Rows not on show need nothing, as they are filled when they come into view. The stored ends are
// not measured again, so a row whose size has changed needs a full reload.
void TableView::ReloadRow(int index) {
  if (!GetRow(index)) return;
  RemoveRow(index);
  AddRow(index);
}

void TableView::SetContentSize(Size viewSize) {
  ScrollView::SetContentSize(viewSize);
  // A new size can uncover rows without moving the offset, in which case OnScrolled is not called.
  if (loaded_) UpdateRows();
}

TableRow* TableView::GetRow(int index) const {
  const auto found = rows_.find(index);
  return found == rows_.end() ? nullptr : found->second.Get();
}

Vec2 TableView::OffsetOfRow(int index) const {
  const float start = RowStart(std::clamp(index, 0, GetRowCount()));
  // May lie beyond the limits; SetOffset clamps it. With a view of 100 and content of 150, a row
  // starting at 40 gives -50 + 40 = -10.
  return IsHorizontal() ? Vec2(-start, 0) : Vec2(0, GetMinOffset().y + start);
}

Ref<TableRow> TableView::TakeSpareRow() {
  if (spareRows_.empty()) return nullptr;
  Ref<TableRow> row = std::move(spareRows_.back());
  spareRows_.pop_back();
  return row;
}

void TableView::KeepSpareRow(Ref<TableRow> row) {
  if (spareRows_.size() < kMostSpareRows) spareRows_.push_back(std::move(row));
}

float TableView::RowStart(int index) const { return index > 0 ? rowEnds_[static_cast<std::size_t>(index - 1)] : 0; }

float TableView::DistanceAt(Vec2 inView) const {
  const Vec2 inContent = inView - GetOffset();
  return IsHorizontal() ? inContent.x : GetInnerSize().height - inContent.y;
}

int TableView::RowAt(float distance) const {
  // Finds the first end beyond the distance, so a boundary belongs to the later row: with ends 40,
  // 100 and 150, distance 40 is row 1, and 150 gives 3, one past the last.
  return static_cast<int>(std::ranges::upper_bound(rowEnds_, distance) - rowEnds_.begin());
}

TableView::RowRange TableView::RowsInView() const {
  const int lastRow = GetRowCount() - 1;
  // The top left corner gives the first row and the bottom right the last, in either direction. An
  // empty table gives -1 for both, and no row is made.
  return {std::min(RowAt(DistanceAt({0, GetHeight()}) + kEdge), lastRow),
          std::min(RowAt(DistanceAt({GetWidth(), 0}) - kEdge), lastRow)};
}

void TableView::OnScrolled() {
  if (!loaded_) return;
  UpdateRows();
  source_->OnTableScrolled(*this);
  ScrollView::OnScrolled();
}

void TableView::UpdateRows() {
  // Removal comes first so that the rows it frees are spare by the time MakeRow is called.
  const RowRange kept = RowsToKeep(RowsInView());
  while (!rows_.empty() && rows_.begin()->first < kept.first) RemoveRow(rows_.begin()->first);
  while (!rows_.empty() && rows_.rbegin()->first > kept.last) RemoveRow(rows_.rbegin()->first);
  const RowRange made = RowsToMake(RowsInView());
  // The source's list may have shrunk ahead of the reload that will follow.
  const int end = std::min({made.last + 1, GetRowCount(), source_->RowCount(*this)});
  for (int index = std::max(made.first, 0); index < end; ++index) {
    if (!GetRow(index)) AddRow(index);
  }
}

void TableView::AddRow(int index) {
  const Ref<TableRow> row = source_->MakeRow(*this, index);
  if (!row) return;
  row->index_ = index;
  rows_[index] = row;
  // Content y runs upwards, so a vertical row is placed by its end: in a content height of 150, a
  // row ending at 100 sits at y = 50.
  const Vec2 corner = IsHorizontal() ? Vec2(RowStart(index), 0) : Vec2(0, GetInnerSize().height - RowStart(index + 1));
  Content().AddChild(row, {.at = corner, .z = row->GetZ(), .size = source_->RowSize(*this, index)});
}

void TableView::RemoveRow(int index) {
  // The row must be present, since an empty map handle has no mapped value. Its index is kept
  // until the source has heard of the release.
  const Ref<TableRow> row = std::move(rows_.extract(index).mapped());
  if (row.Get() == pressedRow_.Get()) ReleasePressedRow();
  row->RemoveFromParent();
  row->index_ = TableRow::kNoIndex;
  KeepSpareRow(row);
}

bool TableView::OnTouchBegan(const Touch& touch) {
  // Must be read before the base call, which grabs the axes and stops them. A touch that catches
  // moving rows presses none.
  const bool catchesMovingRows = IsMoving();
  if (!ScrollView::OnTouchBegan(touch)) return false;
  ReleasePressedRow();
  const float distance = DistanceAt(ToLocal(touch.location));
  // A negative distance lies before the first row, yet RowAt would give 0 for it.
  if (distance >= 0 && !catchesMovingRows) pressedRow_ = GetRow(RowAt(distance));
  if (const Ref<TableRow> row = pressedRow_) source_->OnRowPressed(*this, *row);
  return true;
}

void TableView::OnTouchMoved(const Touch& touch) {
  ScrollView::OnTouchMoved(touch);
  if (Follows(touch) && !IsHighlighted()) ReleasePressedRow();
}

void TableView::OnTouchEnded(const Touch& touch) {
  // Checked first because the base call forgets the finger.
  if (!Follows(touch)) return;
  const Ref<TableView> held = this;
  ScrollView::OnTouchEnded(touch);
  if (const Ref<TableRow> row = ReleasePressedRow()) source_->OnRowTapped(*this, *row);
}

void TableView::OnTouchCancelled(const Touch& touch) {
  if (Follows(touch)) ReleasePressedRow();
  ScrollView::OnTouchCancelled(touch);
}

Ref<TableRow> TableView::ReleasePressedRow() {
  // Cleared before the source is told, so a nested call cannot report the same release twice.
  Ref<TableRow> row = std::exchange(pressedRow_, nullptr);
  if (row) source_->OnRowReleased(*this, *row);
  return row;
}

}  // namespace engine
