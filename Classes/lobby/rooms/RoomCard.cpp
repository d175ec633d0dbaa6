/*
 * Draws one room of the lobby as a card with its city's picture, stars and either its prize and
 * stake or a lock. Init comes first, then AddButtons, which needs the card's size, and then Show,
 * which uses both the face node and the buttons. Show can be called again for another room: it
 * exchanges the pictures and rebuilds everything on face_. The look comes from a table by mode and
 * city, and the rest from the room's data.
 */
#include "lobby/rooms/RoomCard.h"

#include <algorithm>

#include "framework/tool/JxTool.h"

using namespace engine;

namespace {

struct CityLook {
  std::string_view nameKey, card, pressed, info;
};

// Also the limit that Show checks before it reads the table, so each mode needs this many entries.
constexpr int kCityCount = 5;

// Fills the places of cities without a look of their own. The empty key makes Show leave the name
// out.
constexpr CityLook kOtherKnockoutCity{"", "lb_8p_macao_card.png", "lb_1v1_hongkong_card_p.png",
                                      "lb_1v1_hongkong_info.png"};
constexpr CityLook kOtherSnookerCity{"", "lb_sn_shanghai_card.png", "lb_1v1_hongkong_card_p.png",
                                     "lb_1v1_hongkong_info.png"};

// By mode and city.
constexpr CityLook kLooks[kRoomModeCount][kCityCount] = {
    {
        {"KEY_MODEL_CARD_XIANGGANG", "lb_1v1_hongkong_card.png", "lb_1v1_hongkong_card_p.png",
         "lb_1v1_hongkong_info.png"},
        {"KEY_MODEL_CARD_ZHIJIAGE", "lb_1v1_chicago_card.png", "lb_1v1_chicago_card_p.png", "lb_1v1_chicago_info.png"},
        {"KEY_MODEL_CARD_LUNDUN", "lb_1v1_london_card.png", "lb_1v1_london_card_p.png", "lb_1v1_london_info.png"},
        {"KEY_MODEL_CARD_BEIJING", "lb_1v1_beijing_card.png", "lb_1v1_beijing_card_p.png", "lb_1v1_beijing_info.png"},
        {"KEY_MODEL_CARD_LIYUE", "lb_1v1_rio_card.png", "lb_1v1_rio_card_p.png", "lb_1v1_rio_info.png"},
    },
    {
        {"KEY_MODEL_CARD_MACAO", "lb_8p_macao_card.png", "lb_1v1_hongkong_card_p.png", "lb_1v1_hongkong_info.png"},
        {"KEY_MODEL_CARD_TOKYO", "lb_8p_tokyo_card.png", "lb_1v1_chicago_card_p.png", "lb_1v1_chicago_info.png"},
        kOtherKnockoutCity,
        kOtherKnockoutCity,
        kOtherKnockoutCity,
    },
    {
        {"KEY_MODEL_CARD_SHANGHAI", "lb_sn_shanghai_card.png", "lb_1v1_hongkong_card_p.png",
         "lb_1v1_hongkong_info.png"},
        {"KEY_MODEL_CARD_NERYORK", "lb_sn_newyork_card.png", "lb_1v1_hongkong_card_p.png", "lb_1v1_chicago_info.png"},
        {"KEY_MODEL_CARD_BIRMINGHAM", "lb_sn_birmingham_card.png", "lb_1v1_rio_card_p.png", "lb_1v1_beijing_info.png"},
        kOtherSnookerCity,
        kOtherSnookerCity,
    },
};

constexpr float kHeaderDepth = 60;
constexpr float kNameReachLeft = 80;  // Any further and it would touch the info button.
constexpr float kStarPitch = 42;
constexpr int kMostStars = 7;
constexpr int kLargestCoinPile = 6;
constexpr TextShadow kShadow{{0, 0, 0, 160}, {1, -2}};

// A negative amount becomes 0 before the cast, which would otherwise turn it into a huge number.
std::string Coins(int amount) { return JxTool::MoneyToString(static_cast<std::uint64_t>(std::max(amount, 0)), " "); }

// The pressed look of a button with a single picture: the same one, slightly smaller.
Ref<Sprite> Sunken(std::string_view picture) {
  auto sprite = Create<Sprite>(picture);
  sprite->SetScale(0.95f);
  return sprite;
}

}  // namespace

void RoomCard::Init(RoomMode mode, int place) {
  mode_ = mode;
  place_ = place;
  // A provisional picture that gives the card a size for AddButtons to work with; Show replaces
  // it.
  SetPicture("lb_1v1_chicago_card.png");
  face_ = Add<Node>({.z = 1});
}

void RoomCard::AddButtons(Menu& menu, Callback onEnter, Callback onInfo) {
  // Covers the whole card and has no picture of its own at rest, so the card shows through. The
  // tag carries the place, by which the callbacks can tell the cards apart.
  enter_ = menu.Add<MenuItem>({.at = GetContentCenter(), .name = "btncard", .tag = place_, .size = GetContentSize()},
                              "", "", std::move(onEnter));
  info_ = menu.Add<MenuItem>({.at = {kHeaderDepth, GetHeight() - kHeaderDepth}, .name = "btninfo", .tag = place_},
                             "lb_1v1_london_info.png", "lb_1v1_london_info.png", std::move(onInfo));
}

void RoomCard::Show(const ServerInfoEx& room, bool open) {
  // A city beyond the table hides the card, and the return below keeps the lookup within bounds.
  SetVisible(room.city < kCityCount);
  if (!IsVisible()) return;
  const CityLook& look = kLooks[static_cast<std::size_t>(mode_)][room.city];
  SetPicture(look.card);
  enter_->SetImage(MenuItem::State::Selected, Create<Sprite>(look.pressed));
  info_->SetVisible(open);
  info_->SetImage(MenuItem::State::Normal, Create<Sprite>(look.info));
  info_->SetImage(MenuItem::State::Selected, Sunken(look.info));

  // Clears the labels, stars and emblem of the room shown before, which would otherwise lie under
  // the new ones.
  face_->RemoveAllChildren();
  if (!look.nameKey.empty()) AddName(Loc(look.nameKey));
  // Levels count from 0, so level 0 has one star and level 6 seven; higher levels stay at seven.
  AddStars(std::min(room.level, kMostStars - 1) + 1);
  // A locked card ends here, with the level that the required experience amounts to in place of
  // prize and stake.
  if (!open) return AddLock(JxTool::GetLevelByExp_Net(room.minExperience));
  // In a knockout the card advertises what the winner gets.
  AddPrize(mode_ == RoomMode::Knockout ? room.firstPrize : room.prize);
  AddStake(room.minCoins);
}

void RoomCard::AddName(const std::string& name) {
  auto* label =
      face_->Add<Label>({.name = "name"}, name, TextStyle{.font = LocFont(), .size = 24, .outline = {{13, 20, 40}, 2}});
  // A long name moves right by just as much as it would reach too far left. At a width of 200 half
  // is 100, so it shifts by 20; up to 160 it stays centred.
  const float excess = std::max(label->GetWidth() / 2 - kNameReachLeft, 0.0f);
  label->SetPosition({GetWidth() / 2 + excess, GetHeight() - kHeaderDepth});
}

void RoomCard::AddStars(int count) {
  auto* stars = face_->Add<Node>({.at = {GetWidth() / 2, 230}, .name = "Name_StarNode"});
  for (int star = 0; star < count; ++star) {
    // Centres the row on its node: two stars stand at -21 and 21, three at -42, 0 and 42.
    stars->Add<Sprite>({.at = {kStarPitch / 2 * static_cast<float>(2 * star + 1 - count), 0}}, "lb_card_star.png");
  }
}

void RoomCard::AddPrize(int coins) {
  face_->Add<Sprite>({.at = EmblemPlace(), .name = "lock"},
                     fmt::format("Pay_Coin_{}.png", std::min(place_ + 1, kLargestCoinPile)));
  face_->Add<Label>({.at = {110, 135}, .name = "RewardTitle"}, Loc("KEY_BALANCE_GETITEMSTITLE"),
                    TextStyle{.font = LocFont(), .size = 24, .shadow = kShadow});
  face_->Add<Label>({.at = {110, 90}, .name = "RewardCoins"}, Coins(coins),
                    TextStyle{.font = kNumberFont, .size = 40, .color = color::kYellow, .shadow = kShadow});
}

// Builds the line from left to right, each part starting from the measured end of the one before,
// so it adapts to the length of the translated title and of the amount.
void RoomCard::AddStake(int coins) {
  const auto* title = face_->Add<Label>({.at = {40, 44}, .anchor = anchor::kLeft, .name = "LimitTitle"},
                                        Loc("KEY_MODEL_CARD_BASE"), LocFont(), 20);
  const auto* amount =
      face_->Add<Label>({.at = {title->GetBoundingBox().MaxX() + 5, 45}, .anchor = anchor::kLeft, .name = "LimitCoins"},
                        Coins(coins), TextStyle{.font = kNumberFont, .size = 22, .color = color::kYellow});
  face_->Add<Sprite>(
      {.at = {amount->GetBoundingBox().MaxX() + 15, amount->GetY()}, .name = "limitCoinIcon", .scale = 0.8f},
      "lb_coin_icon.png");
}

// Takes the place of AddPrize and uses the same node names for emblem and text; Show calls one or
// the other, never both.
void RoomCard::AddLock(int level) {
  face_->Add<Sprite>({.at = EmblemPlace(), .name = "lock"}, "lb_1v1_lock.png");
  face_->Add<Label>({.at = {GetWidth() / 2 - 60, 110}, .name = "RewardCoins"}, fmt::format("Lv.{}", level),
                    TextStyle{.font = kNumberFont, .size = 50, .shadow = kShadow});
}
