/*
 * Lays out the phrase page and the emoticon page of the chat panel as one tall table row. MakePage
 * creates the row and lets a short-lived PageBuilder fill it with buttons that call the given
 * handlers. Places are mostly counted down from the page height, so PageSize and the builder's
 * distances must change together. Without the matching pack, part of a page is locked and an offer
 * with its price is put in.
 */
#include "lobby/chat/ChatPages.h"

#include <array>

#include "data/SystemData.h"
#include "engine/render/DrawNode.h"
#include "framework/ui/UiKit.h"
#include "framework/ui/controls/MenuEx.h"
#include "net/table/ChatCodes.h"

namespace chat {
namespace {

using namespace engine;

constexpr float kPageWidth = 470;
constexpr float kMiddle = kPageWidth / 2;

constexpr int kPhraseCount = kLastPhrase - kFirstPhrase + 1;
// Phrases with index 0 to 8 are open to everyone; from 9 on they need the pack.
constexpr int kFreePhrases = 9;
constexpr float kPhrasePitch = 70;
// The extra gap that holds the offer between the free and the locked phrases. PageSize adds the
// same amount to the height.
constexpr float kRoomForOffer = 90;

using EmoticonSet = std::array<int, 12>;
constexpr EmoticonSet kFreeEmoticons{2, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr EmoticonSet kPackEmoticons{16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};

// The number is padded to three digits: 2 gives "EmoticonList002.png".
std::string EmoticonPicture(int number) { return FormatText("EmoticonList%.3d.png", number); }

class PageBuilder {
 public:
  PageBuilder(TableRow& page, float height, TableView& list, const PageHandlers& handlers)
      : page_(page), menu_(*page.AddChild(Create<MenuEx>(), 1)), height_(height), handlers_(handlers) {
    // Ties the buttons to the list they scroll in.
    menu_.setEventNode(&list);
  }

  void AddPhrases(bool hasPack) {
    constexpr float kFirstRow = 35;
    for (int index = 0; index < kPhraseCount; ++index) {
      const bool locked = !hasPack && index >= kFreePhrases;
      AddPhrase(index, height_ - kFirstRow - index * kPhrasePitch - (locked ? kRoomForOffer : 0), locked);
    }
    // The last free phrase lies 35 + 8 * 70 = 595 below the top and the first locked one 35 + 9 *
    // 70 + 90 = 755, so the offer at 675 is midway.
    if (!hasPack) AddOffer(kPhrasePack, {.at = {kMiddle, height_ - kFirstRow - 640}, .name = "Tag_Dialog"}, {280, 100});
  }

  // The heading and the offer have fixed heights above the page's bottom, while the grids hang
  // from its top. They fit together just for the heights in PageSize: with the pack, the rows
  // around the heading at 302 lie at 605 - 230 = 375 and 605 - 327 - 50 = 228.
  void AddEmoticons(bool hasPack) {
    AddEmoticonButtons(kFreeEmoticons, "Desk_Talk_Gray.png", 0);
    if (hasPack) {
      AddPackHeading();
      AddEmoticonButtons(kPackEmoticons, "Desk_Talk_BlueArea.png", 327);
    } else {
      AddLockedEmoticons(370);
      AddOffer(kEmoticonPack, {.at = {kMiddle, 318}, .name = "Tag_BiaoQin"}, {260, 94});
    }
  }

 private:
  MenuItemSpriteEx::Callback Sending(int code) const {
    // Copies the handler, because the button outlives both the builder and the PageHandlers it
    // refers to.
    return [send = handlers_.send, code] { send(code); };
  }

  void AddPhrase(int index, float y, bool locked) {
    constexpr Color kPhraseBlue{99, 210, 253};
    const auto button = MenuItemSpriteEx::create("Common_Cell_black.png", "Common_Cell_gray.png",
                                                 "Common_Cell_black.png", Sending(kFirstPhrase + index), {452, 62});
    menu_.AddChild(button, {.at = {kMiddle, y}});
    const TextStyle style{.font = LocFont(),
                          .size = 20,
                          .color = locked ? color::kGrey : kPhraseBlue,
                          .verticalAlign = VerticalAlign::Center,
                          .box = {390, 56}};
    button->Add<Label>({.at = {20, 31}, .z = 1, .anchor = anchor::kLeft}, Loc(PhraseKey(index)), style);
    // A locked phrase stays readable in grey but cannot be pressed.
    button->SetEnabled(!locked);
    if (locked) button->Add<Sprite>({.at = {428, 31}, .z = 1, .scale = 0.5f}, "Common_Lock.png");
  }

  Vec2 GridPlace(std::size_t index, float drop) const {
    constexpr int kColumns = 5, kPitch = 90;
    // Fills rows of five from the top left. Index 7 is column 2 of row 1: x = 55 + 180 = 235, and
    // y is 140 below the start of the grid. Twelve emoticons make rows of 5, 5 and 2.
    return {55 + kPitch * (index % kColumns), height_ - drop - 50 - kPitch * (index / kColumns)};
  }

  void AddEmoticonButtons(const EmoticonSet& numbers, std::string_view tile, float drop) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const auto button = MenuItemSpriteEx::create(Create<Sprite>(tile), Create<Sprite>("Emo_Click.png"),
                                                   Sending(kEmoticonBase + numbers[i]));
      menu_.AddChild(button, {.at = GridPlace(i, drop)});
      button->Add<Sprite>({.at = button->GetContentCenter(), .z = 1}, EmoticonPicture(numbers[i]));
    }
  }

  void AddPackHeading() {
    const auto* heading =
        page_.Add<Label>({.at = {228, 302}, .color = {101, 202, 255}}, Loc("KEY_ADVANCED_EXPRESS"), LocFont(), 25);
    page_.Add<Sprite>({.at = heading->GetBoundingBox().At(anchor::kRight) + Vec2(18, 0)}, "Desk_Talk_ArrowDown.png");
  }

  void AddLockedEmoticons(float drop) {
    // These are plain sprites on the page instead of menu items, so there is nothing to press and
    // no code to send.
    for (std::size_t i = 0; i < kPackEmoticons.size(); ++i) {
      auto* tile = page_.Add<Sprite>({.at = GridPlace(i, drop)}, "Desk_Talk_Gray.png");
      tile->Add<Sprite>({.at = tile->GetContentCenter()}, EmoticonPicture(kPackEmoticons[i]))->SetGrey(true);
    }
    page_.Add<DrawNode>()->DrawRect({7, 3, 455, 361}, color::kClear, 1, kBodyBlue);
  }

  void AddOffer(int pack, const Placement& placement, Size size) {
    // The callback holds its own copy of the handler, as in Sending.
    const auto button = MenuItemSpriteEx::create(
        "Common_Bt_Green2_Normal.png", "Common_Bt_Green2_Press.png", "", [buy = handlers_.buy, pack] { buy(pack); },
        size);
    menu_.AddChild(button, placement);
    // A pack missing from the catalogue is shown at 0 coins; the buyer looks the price up again
    // and can stop there.
    const PackPrice price = PriceOfPack(pack).value_or(PackPrice{});
    const TextStyle style{.font = LocFont(), .size = 22, .color = {2, 53, 2}};
    const float y = size.height / 2;
    button->Add<Sprite>({.at = {50, y}, .z = 1, .scale = 1.2f},
                        price.inGems ? "Common_Gem_Icon.png" : "Common_Coin_Icon.png");
    button->Add<Label>({.at = {size.width / 2 - 40, y}, .z = 1, .anchor = anchor::kLeft}, std::to_string(price.amount),
                       style);
    button->Add<Label>({.at = {size.width - 70, y}, .z = 1}, Loc("KEY_GAMESTORE_BTTITLE_BUY"), style);
  }

  TableRow& page_;
  MenuEx& menu_;
  float height_;
  const PageHandlers& handlers_;
};

}  // namespace

// Indexes start at 0 and the text keys at 1: index 0 gives "KEY_NETCHAT_COMMONCHAT1".
std::string PhraseKey(int index) { return FormatText("KEY_NETCHAT_COMMONCHAT%d", index + 1); }

std::optional<PackPrice> PriceOfPack(int pack) {
  const PropTypeInfoEX* record = GameData().GetPropInfo(pack);
  if (!record) return std::nullopt;
  // A gem price takes precedence; the coin price counts when the gem price is 0.
  return record->gemPrice != 0 ? PackPrice{true, record->gemPrice} : PackPrice{false, record->coinPrice};
}

Size PageSize(Page page, bool hasPack) {
  if (page == Page::Emoticons) return {kPageWidth, hasPack ? 605 : 650};
  return {kPageWidth, kPhraseCount * kPhrasePitch + (hasPack ? 0 : kRoomForOffer)};
}

Ref<TableRow> MakePage(Page page, bool hasPack, TableView& list, const PageHandlers& handlers) {
  const auto row = Create<TableRow>();
  // The height must come from PageSize, which also tells the list how tall the row is.
  PageBuilder builder(*row, PageSize(page, hasPack).height, list, handlers);
  page == Page::Phrases ? builder.AddPhrases(hasPack) : builder.AddEmoticons(hasPack);
  return row;
}

}  // namespace chat
