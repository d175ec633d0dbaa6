#pragma once

#include "engine/widgets/TableView.h"
#include "framework/ui/lists/ScrollBars.h"

// A table that keeps a row alive on either side of those in view, for rows that unfold past their own height.
class UserTableView : public engine::TableView {
 public:
  static engine::Ref<UserTableView> create(engine::TableSource* source, engine::Size viewSize);

 protected:
  RowRange RowsToMake(RowRange inView) const override { return {inView.first - 1, inView.last}; }
  RowRange RowsToKeep(RowRange inView) const override { return {inView.first - 1, inView.last + 1}; }
};

// A table that keeps a draggable scroll bar in step with itself.
class UserDefindTableView : public engine::TableView {
 public:
  static engine::Ref<UserDefindTableView> create(engine::TableSource* source, engine::Size viewSize);

  // The caller adds the bar to the scene. A second bar is ignored.
  void setProgressBar(TableViewBar* bar);
  // Shows the bar only if there is something to scroll.
  void upDataProgressBar();
  // 0 is the top and 1 the bottom.
  void setOffsetByPercent(float percent);

 protected:
  void OnScrolled() override;

 private:
  bool IsVertical() const { return GetDirection() == engine::ScrollDirection::Vertical; }

  engine::Weak<TableViewBar> bar_;
};
