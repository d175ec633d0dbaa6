#pragma once

#include "framework/config/Language.h"
#include "lobby/settings/ListWindow.h"

struct LanDec {
  std::string_view key;  // Of the language's name; empty for one that is not offered.
  Language language = Language::English;
};

// The language chooser. A change leaves the server and comes back through the login scene.
class SetLanguage : public ListWindow {
 public:
  static LanDec GetLanDec(Language language);

  void Init();

  int RowCount(engine::TableView& table) override;
  engine::Ref<engine::TableRow> MakeRow(engine::TableView& table, int index) override;
  void OnRowReleased(engine::TableView& table, engine::TableRow& row) override;
  void OnRowTapped(engine::TableView& table, engine::TableRow& row) override;

 private:
  void MsgMenuConfirm(Language chosen);
  static void MsgMenuCancel();
  static void ChangeToLogin();
};
