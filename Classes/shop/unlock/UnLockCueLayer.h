#pragma once

#include <vector>

#include "engine/widgets/Menu.h"
#include "engine/widgets/TableView.h"
#include "framework/core/Notification.h"
#include "framework/ui/modal/ModalLayer.h"

// The cues that the player's new level has unlocked, each to buy or to use. It lies on the running scene by itself,
// outside ModalManager, and at most one at a time.
class UnLockCueLayer : public ModalLayerEx, public engine::TableSource, public Notification {
 public:
  static constexpr char kName[] = "MODE_TAG_UNLOCKCUELAYER";

  static void ShowUnLockCueLayer();
  static engine::Ref<UnLockCueLayer> create();

  bool Init();
  void getUnLockList();
  static void timeOut();

  int RowCount(engine::TableView& /*table*/) override { return static_cast<int>(cues_.size()); }
  engine::Size RowSize(engine::TableView& table, int index) override;
  engine::Ref<engine::TableRow> MakeRow(engine::TableView& table, int index) override;
  void OnNotification(const std::string& name, const engine::Value& value) override;

 protected:
  // Dims the whole screen behind the list, where it stays while the list slides: the stack's own dim lies below the
  // window that this one covers.
  void DrawTree(engine::Renderer& renderer, const engine::Affine& toWorld) override;

 private:
  void AddTitle(engine::Node& background);
  void ActionCallBack();
  void AddRowButton(engine::Node& background, int cue);
  void menuCallBack();
  void buyCallBack(engine::MenuItem& button);
  void useCallBack(engine::MenuItem& button);
  void ReloadInPlace();

  std::vector<int> cues_;
  std::vector<int> heights_;
  engine::TableView* list_ = nullptr;
  engine::Node* background_ = nullptr;
  engine::Node* lock_ = nullptr;
};
