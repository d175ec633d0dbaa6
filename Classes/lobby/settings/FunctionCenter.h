#pragma once

#include <vector>

#include "lobby/settings/ListWindow.h"

class UserSwitchMenu;

// The lobby's settings. Each row is named by its text key.
class FunctionCenter : public ListWindow {
 public:
  void Init();
  // Lists what this player can do now, and gives the number of rows.
  int setFunList();

  int RowCount(engine::TableView& /*table*/) override { return static_cast<int>(entries_.size()); }
  engine::Ref<engine::TableRow> MakeRow(engine::TableView& table, int index) override;
  void OnRowPressed(engine::TableView& table, engine::TableRow& row) override;
  void OnRowTapped(engine::TableView& table, engine::TableRow& row) override;

 private:
  // A row leads somewhere, or is a switch, or else holds the cue-speed buttons.
  struct Entry {
    std::string_view key;
    std::function<void()> open{};
    bool (*isOn)() = nullptr;
    void (*turn)(bool on) = nullptr;
  };

  const Entry& EntryOf(const engine::TableRow& row) const { return entries_[static_cast<std::size_t>(row.GetIndex())]; }
  void AddSwitch(engine::TableRow& row, const Entry& entry);
  void sliderCallBack(const UserSwitchMenu& slider) const;
  static void AddCueSpeedButtons(engine::TableRow& row);
  static void setCueSpeed(engine::MenuItem& button);
  void OpenTutorials();

  std::vector<Entry> entries_;
};
