#pragma once

#include <vector>

#include "engine/widgets/TableView.h"
#include "framework/core/Notification.h"
#include "framework/ui/UiKit.h"
#include "shop/recharge/MoneyHeader.h"

// The bag: the player's fragments in a grid, the chosen one's details, and composing and selling them.
// Made with Create<PackageLayer>() and shown under "MODEAL_TAG_PACKAGELAYER".
class PackageLayer : public ModalLayerEx, public engine::TableSource, public Notification {
 public:
  static constexpr char kTag[] = "MODEAL_TAG_PACKAGELAYER";
  static constexpr int kColumns = 5;
  static constexpr int kFewestRows = 4;
  static constexpr float kRowPitch = 135;

  PackageLayer();
  bool Init();

  void getUserFragList();
  int getCellCount() const;
  float getCellHeight() const { return static_cast<float>(getCellCount()) * kRowPitch; }
  void updateFace();

  void menuCallBack(int tag);
  void menuCallBackEx(int slot);
  void timeOut();
  void OnNotification(const std::string& name, const engine::Value& value) override;

  int RowCount(engine::TableView& table) override;
  engine::Size RowSize(engine::TableView& table, int index) override;
  engine::Ref<engine::TableRow> MakeRow(engine::TableView& table, int index) override;

  const std::vector<int>& GetBagList() const { return bag_; }
  int GetSelectedProp() const { return selectedProp_; }

 private:
  void AddDetailPanel();
  void Compose();
  engine::Ref<engine::TableRow> BuildGrid();
  // After a compose or a sale of `propId`: the selection stays while any of it is left.
  void AfterChange(int propId);

  std::vector<int> bag_;
  // The owned count of each slot as the grid shows it.
  std::vector<int> shownCounts_;
  int selectedProp_ = -1;
  int selectedSlot_ = -1;
  MoneyHeader header_;
  engine::TableView* grid_ = nullptr;
  struct Detail {
    engine::Label* name = nullptr;
    engine::Sprite* picture = nullptr;
    engine::Label* description = nullptr;
    engine::Sprite* priceBg = nullptr;
    engine::Label* price = nullptr;
    engine::Node* topBar = nullptr;
    engine::Node* bottomBar = nullptr;
    MenuItemSpriteEx* compose = nullptr;
    MenuItemSpriteEx* sell = nullptr;
  } detail_;
};
