#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/document/UserRecords.h"
#include "engine/render/NineSlice.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/TableView.h"
#include "framework/core/Notification.h"
#include "framework/ui/UiKit.h"

namespace friends {

// Online users first; the order inside each group is not kept.
bool infoSort(const UserDocBaseInfo* first, const UserDocBaseInfo* second);
// The ids of a search answer, "1,2,3," in full 64 bits; what does not read as a number is passed over.
std::vector<std::uint64_t> ParseIds(std::string_view text);
// A search sends only 2 to 16 bytes of GBK.
bool IsSearchable(std::string_view gbkText);
// Rows of three.
int RowCountFor(std::size_t users);

}  // namespace friends

// The users the player follows, three to a row, online ones first; the same grid shows the results of a search by
// name. A unit unfolds to its buttons: unfollow, follow, challenge, and, from its head, the profile card.
class AttentionLayer : public ModalLayerEx, public engine::TableSource, public Notification {
 public:
  static constexpr char kTag[] = "Modal_AttentionLayer";
  static constexpr char kLoadTag[] = "Modal_Tag_Load_Attention";
  static constexpr float kRowHeight = 130;

  static engine::Ref<AttentionLayer> create();
  AttentionLayer();
  void Init();

  void upDataListInfo(bool resetOffset);
  void OnNotification(const std::string& name, const engine::Value& value) override;

  int RowCount(engine::TableView& table) override;
  engine::Size RowSize(engine::TableView& table, int index) override;
  engine::Ref<engine::TableRow> MakeRow(engine::TableView& table, int index) override;

  bool IsSearching() const { return searching_; }
  int GetUnfolded() const { return unfolded_; }
  const std::vector<const UserDocBaseInfo*>& GetShown() const { return shown_; }

 private:
  void closebutton();
  void UnfoldedFrame(int row, int column);
  void HeadClick(int index);
  void DeleteCallBack(int index);
  void AttentionCallBack(int index);
  void ChallengeCallBack(int index);
  void OnSearchEnded();
  void BackToFriends(bool keepOffset);
  void FillUnit(engine::Node& unit, int index, int column);
  void DrawUnitFolded(engine::Node& unit, bool unfolded, bool lastRow);
  void FitTouchArea(engine::Node& unit, float height, bool up);
  void AnimateUnfold(engine::Node& unit, int index);
  void AnimateFold(engine::Node& unit, int index);
  void Resize(engine::NineSlice& background, float height);
  // The loading dialog of a follow or an unfollow, with its time-out.
  void Wait(void (AttentionLayer::*timeOut)());
  void DeleteTimeOut();
  void AttentionTimeOut();
  void LoadTimeOut();
  void TimerUp();
  void foldedCallBack(int row);
  void unfoldedCallBack(int index);
  void upDateUserSocialHead(std::int64_t userId);

  std::vector<std::uint64_t> ids_;
  std::vector<UserDocBaseInfo> records_;
  std::vector<const UserDocBaseInfo*> shown_;
  int rows_ = 0;
  float unitWidth_ = 0;
  int unfolded_ = -1;
  bool searching_ = false;
  bool upward_ = false;
  bool busy_ = false;
  // A search was sent and its answer or time-out has not come.
  bool searchPending_ = false;
  engine::TableView* table_ = nullptr;
  engine::EditBox* input_ = nullptr;
  engine::Label* title_ = nullptr;
};
