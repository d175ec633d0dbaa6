#pragma once

#include <vector>

#include "engine/widgets/ScrollView.h"

namespace engine {

// A scroll view that lines its items up, from the top or from the left. For many like rows use a TableView.
class ListView : public ScrollView {
 public:
  // Returns the typed pointer, as AddChild does.
  template <class Handle>
  auto* AddItem(const Handle& item) {
    auto* node = Content().AddChild(item);
    if (node) items_.push_back(node);
    Refresh();
    return node;
  }
  void RemoveAllItems();
  int GetItemCount() const { return static_cast<int>(items_.size()); }
  // Null beyond the items.
  Node* GetItem(int index) const;

  void SetItemGap(float gap);
  // Call it after changing an item's size.
  void Refresh();
  void SetContentSize(Size viewSize) override;

 private:
  std::vector<Ref<Node>> items_;
  float gap_ = 0;
};

// Pages side by side, each of the view's size. A swipe, or a drag past the middle, turns one.
class PageView : public ListView {
 public:
  void Init(Size viewSize = {});

  // An empty page, to be filled.
  Panel* AddPage();
  Node* GetPage(int index) const { return GetItem(index); }
  int GetPageCount() const { return GetItemCount(); }

  // The page that shows, or that the view is turning to.
  int GetCurrentPage() const { return current_; }
  // Both keep the index within the pages. Jumping does not call the handler.
  void JumpToPage(int index);
  void ScrollToPage(int index);
  // Once the view has come to rest on a page, after a touch or ScrollToPage.
  void SetOnTurned(Handler<PageView> handler) { onTurned_ = std::move(handler); }

 protected:
  void OnReleased(Vec2 speed) override;
  void Update(float seconds) override;

 private:
  void GoTo(int index, float seconds);

  Handler<PageView> onTurned_;
  int current_ = 0;
  bool turning_ = false;
};

}  // namespace engine
