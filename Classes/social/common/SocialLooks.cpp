/*
 * Provides the name key of a room's city, the test for a social friend and a pair of game-type
 * tabs. Build makes both tabs, keeps pointers to them for Select and ends by selecting the first.
 * A touch runs Select before the caller's callback, so Selected() already gives the new type
 * there.
 */
#include "social/common/SocialLooks.h"

#include "data/UserDocData.h"

using namespace engine;

namespace social {
namespace {

constexpr std::array<std::string_view, 5> kPoolCities{"KEY_MODEL_CARD_XIANGGANG", "KEY_MODEL_CARD_ZHIJIAGE",
                                                      "KEY_MODEL_CARD_LUNDUN", "KEY_MODEL_CARD_BEIJING",
                                                      "KEY_MODEL_CARD_LIYUE"};
constexpr std::array<std::string_view, 3> kSnookerCities{"KEY_MODEL_CARD_SHANGHAI", "KEY_MODEL_CARD_NERYORK",
                                                         "KEY_MODEL_CARD_BIRMINGHAM"};
constexpr Size kPlainTab{100, 48};
constexpr Color kGreyText{150, 156, 168};
constexpr float kOverlap = 10;

// Both looks have the full 126 by 70 content size and a centred ground, so a tab does not shift
// when it changes its face; the plain one merely draws a smaller ground of 100 by 48.
Ref<Node> TabFace(std::string_view key, bool selected) {
  auto face = Create<Node>();
  face->SetContentSize(GameTypeTabs::kTabSize);
  const Vec2 middle = GameTypeTabs::kTabSize.Center();
  if (selected) {
    face->Add<NineSlice>({.at = middle}, "Common_SelectF.png", GameTypeTabs::kTabSize);
  } else {
    face->Add<NineSlice>({.at = middle}, "Common_Gray.png", kPlainTab);
  }
  face->Add<Label>({.at = middle, .z = 1}, Loc(key),
                   TextStyle{.font = LocFont(),
                             .size = 22,
                             .color = selected ? color::kWhite : kGreyText,
                             .align = Align::Center,
                             .verticalAlign = VerticalAlign::Center,
                             .box = {kPlainTab.width + 14, 34}});
  return face;
}

}  // namespace

std::string_view CityNameKey(const ServerInfoEx& room) {
  // The city is checked against the table in use, three names for snooker and five for pool,
  // before it serves as an index.
  if (IsSnookerRoom(room.type)) return kSnookerCities[room.city < kSnookerCities.size() ? room.city : 0];
  return kPoolCities[room.city < kPoolCities.size() ? room.city : 0];
}

bool IsSocialFriend(std::uint64_t user) {
  const SocialUserInfo* info = UserDoc().GetUserSocialInfo(user);
  // A user without social information counts as no social friend, and so does one whose network id
  // is empty.
  return info && info->socialType == SocialType::Facebook && !info->userId.empty();
}

// The touch handlers capture this, so the object must stay at its address for as long as the menu
// can be touched.
void GameTypeTabs::Build(Node& parent, Vec2 at, std::function<void(int)> onSelect) {
  onSelect_ = std::move(onSelect);
  auto* menu = parent.Add<Menu>({.z = 5});
  constexpr std::array<std::string_view, 2> kNames{"8 pool", "snooker"};
  constexpr std::array<std::string_view, 2> kKeys{"KEY_MODEL_CARD_8BALL", "KEY_MODEL_CARD_SNOOKER"};
  for (int i = 0; i < 2; ++i) {
    // The selected face is passed again for the disabled state, because Select disables the chosen
    // tab and it has to keep its selected look.
    auto tab = Create<MenuItem>(TabFace(kKeys[i], false), TabFace(kKeys[i], true), TabFace(kKeys[i], true),
                                [this, i](MenuItem&) {
                                  PlayButtonSound();
                                  Select(i);
                                  if (onSelect_) onSelect_(i);
                                });
    tab->SetName(kNames[i]);
    // The tabs stand 126 - 10 = 116 apart.
    tab->SetPosition(at + Vec2((kTabSize.width - kOverlap) * static_cast<float>(i), 0));
    tabs_[static_cast<std::size_t>(i)] = menu->AddChild(tab);
  }
  // Sets the looks alone; onSelect_ is not called for this first choice.
  Select(0);
}

// Needs Build to have filled tabs_. Disabling the chosen tab keeps a second touch on it from
// reporting the same type again.
void GameTypeTabs::Select(int type) {
  selected_ = type;
  for (int i = 0; i < 2; ++i) {
    MenuItem& tab = *tabs_[static_cast<std::size_t>(i)];
    if (i == type) {
      tab.SetEnabled(false);
      tab.SetSelected(true);
    } else {
      tab.SetSelected(false);
      tab.SetEnabled(true);
    }
  }
}

}  // namespace social
