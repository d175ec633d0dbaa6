#pragma once

#include <vector>

#include "data/store/PackLists.h"
#include "engine/widgets/TableView.h"
#include "framework/core/Notification.h"
#include "framework/ui/UiKit.h"
#include "shop/recharge/MoneyHeader.h"

class MenuItemSpriteEx;

// The list shown.
enum RECHARGETYPE { RECHARGETYPE_COIN = 0, RECHARGETYPE_GEM = 1 };

// The real-money packs of coins or of gems. The purchase and its crediting are the game data's; the window starts one
// and redraws itself from the notifications that follow.
class RechargeLayer : public ModalLayerEx, public engine::TableSource, public Notification {
 public:
  static constexpr char kTag[] = "MODEAL_TAG_RECHARGELAYER";
  static constexpr char kPayListLoadTag[] = "MODEAL_TAG_LOAD_GETPAYINFO";
  static constexpr float kRowHeight = 125;
  static constexpr int kBuyTagBase = 1000;

  // Every screen that finds the player short of money opens the window through this. `lacking` adds the toast that
  // says so.
  static void ShowRechargeLayer(RECHARGETYPE type, bool lacking);
  static engine::Ref<RechargeLayer> create(RECHARGETYPE type);

  explicit RechargeLayer(RECHARGETYPE type);
  ~RechargeLayer() override;
  bool Init();

  RECHARGETYPE GetRechargeType() const { return type_; }
  const std::vector<PayItemInfo>& GetShownPacks() const { return packs_; }

  void getPropList();
  void setMenuState();
  void menuCallBack(int tag);
  // A row's buy button, tagged with the row's index plus kBuyTagBase.
  void buyCallBack(engine::MenuItem& button);
  void PayGameProp(int index);
  void timeOut();

  void OnNotification(const std::string& name, const engine::Value& value) override;
  void ShowLayerUp() override;
  void HideLayerEnterCallBack() override;

  int RowCount(engine::TableView& table) override;
  engine::Size RowSize(engine::TableView& table, int index) override;
  engine::Ref<engine::TableRow> MakeRow(engine::TableView& table, int index) override;

 private:
  void AddTitleBar();
  void AddMoney();
  void AddLikeButton();
  void UpdateMoney();
  engine::Ref<engine::TableRow> BuildRow(int index) const;

  RECHARGETYPE type_;
  std::vector<MenuItemSpriteEx*> tabs_;
  std::vector<PayItemInfo> packs_;
  engine::TableView* table_ = nullptr;
  engine::Label* title_ = nullptr;
  MoneyHeader header_;
};
