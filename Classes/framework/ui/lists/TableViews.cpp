/*
 * Builds the two tables and ties one of them to a scroll bar. The bar and that table point at each
 * other, and each scroll of the table, if it is vertical, sends its scrolled share to the bar.
 */
#include "framework/ui/lists/TableViews.h"

using namespace engine;

Ref<UserTableView> UserTableView::create(TableSource* source, Size viewSize) {
  auto table = Create<UserTableView>(source, viewSize);
  table->MeasureRows();
  return table;
}

Ref<UserDefindTableView> UserDefindTableView::create(TableSource* source, Size viewSize) {
  auto table = Create<UserDefindTableView>(source, viewSize);
  table->MeasureRows();
  return table;
}

void UserDefindTableView::setProgressBar(TableViewBar* bar) {
  // The first bar stays while it lives, and null does not detach it.
  if (bar_ || !bar) return;
  bar_ = bar;
  bar->table_ = this;
}

void UserDefindTableView::upDataProgressBar() {
  if (bar_) bar_->SetVisible(GetInnerSize().height > GetHeight());
}

void UserDefindTableView::setOffsetByPercent(float percent) {
  if (IsVertical()) ScrollToShare(percent);
}

void UserDefindTableView::OnScrolled() {
  TableView::OnScrolled();
  if (bar_ && IsVertical()) bar_->setPercent(GetScrolledShare());
}
