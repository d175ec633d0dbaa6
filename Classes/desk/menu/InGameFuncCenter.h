#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "desk/ports/MenuRowsPort.h"
#include "engine/widgets/TableView.h"
#include "framework/ui/modal/ModalLayer.h"

class UserSwitchMenu;

// One row of the in-game menu.
struct GameReturnMenuType {
  enum class Kind { Button, Switch, CueSpeed };

  Kind kind = Kind::Button;
  std::string textKey{};
  std::string buttonName{};  // The row's node takes it.
  bool on = false;
  bool enabled = true;
  std::string onKey{};
  std::string offKey{};
  int value = 0;  // The selected speed button, from the left.
};

// The pause window of the desks: a list of buttons, switches and the cue-speed control. Fill it, then show it through
// ModalManager with an empty tag. DeskMenu.h does all that for a desk.
class InGameFuncCenter : public ModalLayerEx, public engine::TableSource, public MenuRowsPort {
 public:
  using Callback = engine::Handler<engine::Node>;

  bool Init();

  void AddMenu(std::string textKey, std::string buttonName);
  void AddSilder(std::string textKey, std::string buttonName, bool on, bool enabled, std::string onKey,
                 std::string offKey);
  // The callback gets the tapped button, whose tag is a CueSpeed.
  void AddCueControl(std::string textKey, int value, Callback callback);
  // Gets the tapped row, at most once a second.
  void SetButtonCallback(Callback callback) { callbacks_.button = std::move(callback); }
  // Gets the UserSwitchMenu, whose parent is its row.
  void SetSwitchCallback(Callback callback) { callbacks_.toggle = std::move(callback); }
  void SetSliderCorrelation(std::string_view buttonName, bool enabled) override;

  int RowCount(engine::TableView&) override { return static_cast<int>(items_.size()); }
  engine::Size RowSize(engine::TableView& table, int index) override;
  engine::Ref<engine::TableRow> MakeRow(engine::TableView& table, int index) override;
  void OnRowPressed(engine::TableView& table, engine::TableRow& row) override;
  void OnRowReleased(engine::TableView& table, engine::TableRow& row) override;
  void OnRowTapped(engine::TableView& table, engine::TableRow& row) override;

 protected:
  void OnEnterFinished() override;

 private:
  struct Callbacks {
    Callback button, toggle, cueSpeed;
  };

  void FitFrame(float shrink);
  void AddSwitch(engine::TableRow& row, int index);
  bool IsButton(const engine::TableRow& row) const;
  void sliderCallBack(UserSwitchMenu& sender, int index);
  void setCueSpeed(engine::Node& button);
  void timelimited() { tapsAllowed_ = true; }

  std::vector<GameReturnMenuType> items_;
  Callbacks callbacks_;
  engine::TableView* list_ = nullptr;
  bool tapsAllowed_ = true;
};
