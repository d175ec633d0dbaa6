#pragma once

#include <array>

#include "engine/widgets/Menu.h"
#include "engine/widgets/TableView.h"
#include "framework/core/Notification.h"
#include "framework/ui/modal/ModalLayer.h"
#include "lobby/chat/ChatPages.h"

// The panel of phrases and emoticons that slides in over the left of an online table, and sells their packs.
class NetChatLayer : public ModalLayerEx, public Notification, private engine::TableSource {
 public:
  static constexpr char kName[] = "_NetChatLayer_";

  // Opens one on the running scene.
  static void addChatLayer();

  bool Init();
  bool OnTouchBegan(const engine::Touch& touch) override;
  // As a touch beside the panel.
  void TakeBackKey() override { SlideAway(); }
  bool IsLeaving() const override { return leaving_; }
  void OnNotification(const std::string& name, const engine::Value& value) override;

 private:
  int RowCount(engine::TableView& /*table*/) override { return 1; }
  engine::Size RowSize(engine::TableView& table, int index) override;
  engine::Ref<engine::TableRow> MakeRow(engine::TableView& table, int index) override;

  void AddTabs(float y);
  void MarkTab();
  void buttonClick(chat::Page page);
  void upDataPacket(bool reload);
  bool HasPack() const { return m_Type == chat::Page::Phrases ? hasPhrasePack_ : hasEmoticonPack_; }
  void Send(int code);
  void menuBuy(int pack);
  void TakePurchase(int propId);
  void SlideAway();

  // The panel opens on the tab that was used last.
  static inline chat::Page m_Type = chat::Page::Phrases;

  std::array<engine::MenuItem*, 2> tabs_{};  // By page.
  engine::TableView* list_ = nullptr;
  bool hasEmoticonPack_ = false;
  bool hasPhrasePack_ = false;
  bool leaving_ = false;
};
