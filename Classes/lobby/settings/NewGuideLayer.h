#pragma once

#include "lobby/settings/ListWindow.h"

// The tutorial chooser. Those that the player has finished carry a stamp.
class NewGuideLayer : public ListWindow {
 public:
  void Init();

  int RowCount(engine::TableView& /*table*/) override { return kTutorialCount; }
  engine::Ref<engine::TableRow> MakeRow(engine::TableView& table, int index) override;
  void OnRowTapped(engine::TableView& table, engine::TableRow& row) override;

 private:
  static constexpr int kTutorialCount = 4;
};
