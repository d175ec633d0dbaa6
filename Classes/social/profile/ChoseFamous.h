#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/catalogue/ChampionCards.h"
#include "framework/ui/UiKit.h"

class MenuEx;
class ScrollViewSideBar;

namespace engine {
class ListView;
class Panel;
}  // namespace engine

// One portrait of the chooser's lists.
struct CpHeadInfo {
  std::int32_t number = 0;
  std::int32_t frameLevel = 0;
  std::int32_t iconNumber = 0;
};

// Where the chooser puts things, and in what order. Depths are measured down from the top of the content.
namespace head_grid {

inline constexpr int kColumns = 5;
inline constexpr float kRowHeight = 150;
inline constexpr float kColumnPitch = 145;
inline constexpr float kFirstX = 78;
inline constexpr float kFirstDepth = 75;
// Below the owned rows: the caption of the locked ones, and the middle of the first locked row.
inline constexpr float kCaptionDepth = 15;
inline constexpr float kLockedDepth = 105;
inline constexpr float kCaptionRoom = 30;

struct Lists {
  std::vector<int> owned;   // 0 and 1, the two default heads, then the owned portraits.
  std::vector<int> locked;  // The portraits not owned.
};

// Higher frame level first; equal levels by ascending number, read as signed 8 bits.
bool cpSortMethod(const CpHeadInfo& a, const CpHeadInfo& b);
Lists Split(const std::map<std::int8_t, ChampionCards::Card>& table, const std::vector<int>& ownedNumbers);

int Rows(std::size_t count);
float ContentHeight(std::size_t owned, std::size_t locked);
// x from the content's left, and the depth of the middle.
engine::Vec2 OwnedPlace(std::size_t index);
float CaptionDepth(std::size_t owned);
engine::Vec2 LockedPlace(std::size_t index, std::size_t owned);

// The list's offset for a side bar at `percent` (0 at the top), and back. Content that fits stays at the top, where its
// offset is the room left below it, and leaves the bar at 0.
float OffsetForPercent(float percent, float listHeight, float contentHeight);
float PercentForOffset(float offset, float listHeight, float contentHeight);

}  // namespace head_grid

// The portrait chooser: the owned portraits, the two default heads first, in a scrolling grid and the locked ones below
// them in grey. The choice is sent when the chooser closes, if it changed. Added under the empty name; it names itself
// kTag.
class ChoseFamous : public ModalLayerEx {
 public:
  static constexpr char kTag[] = "Chose_famous_layer";

  static engine::Ref<ChoseFamous> create();
  bool Init();

  void initFamous();
  void headImgClick(int tag);
  void headLockClick();
  void setViewPercent(float percent);
  void listViewScroll();
  static bool cpSortMethod(const CpHeadInfo& a, const CpHeadInfo& b) { return head_grid::cpSortMethod(a, b); }

  const std::vector<int>& GetOwned() const { return lists_.owned; }
  const std::vector<int>& GetLocked() const { return lists_.locked; }
  int GetChosenKind() const { return chosenKind_; }
  int GetChosenNumber() const { return chosenNumber_; }

 private:
  void AddFrame();
  void AddList();
  void AddPortraits(engine::Node& content, float height);
  void MarkChoice(engine::Vec2 at);
  void Close();

  head_grid::Lists lists_;
  std::uint8_t chosenKind_ = 0;
  std::int8_t chosenNumber_ = 0;
  bool chosenPhoto_ = false;
  std::uint8_t openingKind_ = 0;
  std::int8_t openingNumber_ = 0;
  bool openingPhoto_ = false;

  engine::ListView* list_ = nullptr;
  engine::Panel* content_ = nullptr;
  MenuEx* menu_ = nullptr;
  engine::Sprite* mark_ = nullptr;
  ScrollViewSideBar* sideBar_ = nullptr;
};
