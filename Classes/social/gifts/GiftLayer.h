/*
 * Declares a layer that is also the data source of its own table, so the table calls back into the
 * window for its rows. The widget pointers are null until Init has filled them, and the mode and
 * press methods rely on them.
 */
#pragma once

#include <array>

#include "engine/widgets/EditBox.h"
#include "engine/widgets/TableView.h"
#include "framework/ui/UiKit.h"

// The gift window: friends to send gifts to, gifts received, and an invitation. It shows fixed example rows: the
// gifts themselves travel through no server yet. The lobby shows it under the empty name.
class GiftLayer : public ModalLayerEx, public engine::TableSource {
 public:
  static constexpr char kTag[] = "Modal_Gift_Layer";
  enum GiftLayerType : std::int32_t { kSend = 0, kReceived = 1, kInvite = 2 };

  // Returns false when the base layer fails to start; no widget exists then, and initWithType must
  // not be called.
  GiftLayer() = default;
  bool Init();
  void initWithType(GiftLayerType type);

  void listMenuPress(std::string_view item);
  void friendsMenuPress(std::string_view item);
  void menuFuncPress();
  void checkBoxAll();
  void otherCheckBox() {}
  void invitedCreate();

  int RowCount(engine::TableView& table) override;
  engine::Size RowSize(engine::TableView& table, int index) override;
  engine::Ref<engine::TableRow> MakeRow(engine::TableView& table, int index) override;

  GiftLayerType GetType() const { return type_; }

 private:
  void AddMenus();
  void AddBottom();
  void AddSearch();
  MenuItemSpriteEx* AddChoice(engine::Menu& menu, std::string_view name, std::string_view key, int family,
                              float fontSize, void (GiftLayer::*press)(std::string_view));
  // Needs no window state, so it serves the list pair and the friends pair alike.
  static void Choose(MenuItemSpriteEx& chosen, MenuItemSpriteEx& other);
  void FillRow(engine::TableRow& row, int index) const;

  engine::TableView* table_ = nullptr;
  GiftLayerType type_ = kSend;
  MenuItemSpriteEx* request_ = nullptr;
  engine::Node* inviteView_ = nullptr;
  engine::Label* inviteTip_ = nullptr;
  // Controls that change with the mode or the choice. The last three are plain nodes, as only
  // their visibility is switched.
  struct Items {
    MenuItemSpriteEx* send = nullptr;
    MenuItemSpriteEx* received = nullptr;
    MenuItemSpriteEx* poolFriends = nullptr;
    MenuItemSpriteEx* allFriends = nullptr;
    engine::Node* friendsMenu = nullptr;
    engine::Node* search = nullptr;
    engine::Node* selectAll = nullptr;
  } items_;
};
