#pragma once

#include <map>
#include <vector>

#include "engine/widgets/ScrollView.h"

namespace engine {

class TableView;

// One row's nodes. The table sizes it and puts its bottom left corner in place.
class TableRow : public Node {
 public:
  static constexpr int kNoIndex = -1;

  // kNoIndex while it waits to be reused.
  int GetIndex() const { return index_; }

 private:
  friend class TableView;

  int index_ = kNoIndex;
};

// What a table shows, and who hears of it. Usually the screen that owns the table; it must outlive it.
class TableSource {
 public:
  virtual int RowCount(TableView& table) = 0;
  virtual Size RowSize(TableView& table, int index) = 0;
  // A new row, or one from table.TakeSpareRow(), filled for that index.
  virtual Ref<TableRow> MakeRow(TableView& table, int index) = 0;

  // A finger is on the row; it has left it or begun to scroll; and, after that, it was a tap.
  virtual void OnRowPressed(TableView& /*table*/, TableRow& /*row*/) {}
  virtual void OnRowReleased(TableView& /*table*/, TableRow& /*row*/) {}
  virtual void OnRowTapped(TableView& /*table*/, TableRow& /*row*/) {}
  virtual void OnTableScrolled(TableView& /*table*/) {}

 protected:
  ~TableSource() = default;
};

// A long list, from the top or the left, that keeps nodes only for the rows in view. It is loaded by Reload, or else
// when it first comes on the scene. It does not swallow touches.
class TableView : public ScrollView {
 public:
  void Init(TableSource* source, Size viewSize, ScrollDirection direction = ScrollDirection::Vertical);

  // Asks for everything afresh, and shows the first row.
  void Reload();
  // The same, but stays as far from the first row as it was.
  void ReloadInPlace();
  void ReloadRow(int index);

  int GetRowCount() const { return static_cast<int>(rowEnds_.size()); }
  // Null unless the row is in view.
  TableRow* GetRow(int index) const;
  // The offset that brings the row to the start of the view, if the limits allow.
  Vec2 OffsetOfRow(int index) const;

  // A row that has scrolled out of view, as it was left, or null. Rows that nobody takes are soon dropped.
  virtual Ref<TableRow> TakeSpareRow();
  void DropSpareRows() { spareRows_.clear(); }

  void SetContentSize(Size viewSize) override;
  bool OnTouchBegan(const Touch& touch) override;
  void OnTouchMoved(const Touch& touch) override;
  void OnTouchEnded(const Touch& touch) override;
  void OnTouchCancelled(const Touch& touch) override;

 protected:
  // Both ends included.
  struct RowRange {
    int first = 0;
    int last = -1;
  };
  // Given the rows in view: those that must exist, and those that may stay.
  virtual RowRange RowsToMake(RowRange inView) const { return inView; }
  virtual RowRange RowsToKeep(RowRange inView) const { return inView; }
  // Takes a row that has been removed from the table.
  virtual void KeepSpareRow(Ref<TableRow> row);

  // Sets the size of the content, without making rows.
  void MeasureRows();
  void OnScrolled() override;
  void OnEnter() override;

 private:
  bool IsHorizontal() const { return GetDirection() == ScrollDirection::Horizontal; }
  // Distances count from the start of the first row.
  float RowStart(int index) const;
  float DistanceAt(Vec2 inView) const;
  int RowAt(float distance) const;
  RowRange RowsInView() const;
  void Load(bool fromTop);
  void UpdateRows();
  void AddRow(int index);
  void RemoveRow(int index);
  Ref<TableRow> ReleasePressedRow();

  TableSource* source_ = nullptr;
  std::vector<float> rowEnds_;
  std::map<int, Ref<TableRow>> rows_;
  std::vector<Ref<TableRow>> spareRows_;
  Ref<TableRow> pressedRow_;
  bool loaded_ = false;
};

}  // namespace engine
