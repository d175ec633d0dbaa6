/*
 * Builds the pieces from which the store's rows are put together: bars, texts, boxes, prices and
 * buttons. The functions keep no state; they add children to the node they are given and read
 * positions from its size, so the background must have its final size first. AddNameBar comes
 * before SetRowName, which finds the bar by its name, and AddCountBesideName needs the label that
 * SetRowName returns. For a button, NarrowFace comes before the price is placed, and HideFace
 * after it.
 */
#include "shop/store/StoreRows.h"

#include "engine/render/DrawNode.h"
#include "engine/widgets/TableView.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"
#include "framework/ui/controls/MenuEx.h"
#include "shop/effects/CueEffect.h"

using namespace engine;

namespace store {
namespace {

constexpr char kRowPicture[] = "RechargeLayer_Cell_Bg.png";
constexpr Color kDarkFill{11, 11, 11};
constexpr Color kDarkEdge{45, 45, 45};
constexpr Color kDimText{160, 168, 184};
constexpr Color kYellow{255, 214, 64};
constexpr int kFrontZ = 12;

TextStyle Words(float size, Color colour = color::kWhite) { return {.font = LocFont(), .size = size, .color = colour}; }
TextStyle Figures(float size, Color colour = color::kWhite) {
  return {.font = kNumberFont, .size = size, .color = colour};
}

}  // namespace

// `equipped` is ignored for a prop that is not owned, so the answer is then Buy in either case.
RowButton ChooseRowButton(bool owned, bool equipped) {
  if (!owned) return RowButton::Buy;
  return equipped ? RowButton::Using : RowButton::Use;
}

// `guided` gives Buy and Use their normal picture in the disabled state, so a button blocked by a
// tutorial does not look unavailable. `plainColours` matters for Buy alone and leaves the
// caption's colours at the defaults of create.
Ref<MenuItemSpriteEx> MakeActionButton(RowButton kind, bool guided, bool plainColours,
                                       MenuItemSpriteEx::Callback callback, Size size) {
  constexpr Color kDisabledText{35, 35, 36};
  switch (kind) {
    case RowButton::Buy:
      if (plainColours) {
        return MenuItemSpriteEx::create("Common_Bt_Yellow2_Normal.png", "Common_Bt_Yellow2_Press.png",
                                        guided ? "Common_Bt_Yellow2_Normal.png" : "Common_Bt_Enable.png",
                                        std::move(callback), size, Loc("KEY_GAMESTORE_BTTITLE_BUY"), 25);
      }
      return MenuItemSpriteEx::create("Common_Bt_Yellow2_Normal.png", "Common_Bt_Yellow2_Press.png",
                                      guided ? "Common_Bt_Yellow2_Normal.png" : "Common_Bt_Enable.png",
                                      std::move(callback), size, Loc("KEY_GAMESTORE_BTTITLE_BUY"), 25, color::kWhite,
                                      {251, 254, 0}, kDisabledText);
    case RowButton::Use:
      return MenuItemSpriteEx::create("Common_Bt_Green2_Normal.png", "Common_Bt_Green2_Press.png",
                                      guided ? "Common_Bt_Green2_Normal.png" : "Common_Bt_Gray.png",
                                      std::move(callback), size, Loc("KEY_GAMESTORE_USE"), 25, color::kWhite,
                                      {186, 255, 0}, kDisabledText);
    // One picture serves all three states, so the button looks the same whether or not the caller
    // disables it.
    case RowButton::Using:
      return MenuItemSpriteEx::create("Common_Bt_Yellow2_Press.png", "Common_Bt_Yellow2_Press.png",
                                      "Common_Bt_Yellow2_Press.png", std::move(callback), size,
                                      Loc("KEY_GAMESTORE_USING"), 25, color::kWhite, {153, 50, 0}, {153, 50, 0});
  }
  // Reached only by a value outside the enumerators. Callers use the result without a check.
  return nullptr;
}

Node* AddPriceTag(Node& button, bool gems, std::int64_t amount, float iconScale, Vec2 middle, float fontSize) {
  auto* tag = button.Add<Node>({.at = middle, .z = 5, .anchor = anchor::kCenter, .name = "StorePrice"});
  auto* icon = tag->Add<Sprite>({.anchor = anchor::kLeft, .scale = iconScale},
                                gems ? "Common_Gem_Icon.png" : "Common_Coin_Icon.png");
  TextStyle style = Figures(fontSize);
  style.shadow = {{0, 0, 0, 150}, {0, -2}};
  // The amount is raised to at least 0 before the cast, as a negative one would turn into a huge
  // unsigned number.
  auto* price =
      tag->Add<Label>({.anchor = anchor::kLeft},
                      JxTool::MoneyToString(static_cast<std::uint64_t>(std::max<std::int64_t>(amount, 0)), " "), style);
  const float iconWidth = icon->GetWidth() * iconScale;
  const float height = std::max(icon->GetHeight() * iconScale, price->GetHeight());
  // The tag's size is known only once both parts are built, so they are placed afterwards. An icon
  // 40 wide at scale 0.9 takes 36, the price starts at 39, and a price 50 wide makes a tag of 89,
  // centred as a whole on `middle`.
  tag->SetContentSize({iconWidth + 3 + price->GetWidth(), height});
  icon->SetPosition({0, height / 2});
  price->SetPosition({iconWidth + 3, height / 2});
  return tag;
}

void AddTapArea(Node& background, TableView& list, std::function<void()> tapped) {
  // Leaves the right 150 points to the action button. On a background 1000 wide the area is 850
  // wide and centred 75 left of the middle, so it covers 0 to 850.
  const Size size(background.GetWidth() - 150, background.GetHeight());
  // Called once per state because a node can have only one parent. The images are fully
  // transparent and serve to give the item its size.
  const auto hidden = [&size] {
    auto image = Create<NineSlice>(kRowPicture, size);
    image->SetOpacity(0);
    return image;
  };
  auto area = Create<MenuItem>(hidden(), hidden(), hidden(), [tapped = std::move(tapped)](MenuItem&) { tapped(); });
  auto* menu = background.AddChild(Create<MenuEx>(), 1);
  menu->setEventNode(&list);
  menu->AddChild(area, {.at = background.GetContentCenter() - Vec2(75, 0), .name = "StoreRowTap"});
}

void AddNameBar(Node& background) {
  auto* bar = background.Add<Sprite>({.z = 2, .anchor = anchor::kLeft, .name = "Cell_Bg_Bar"}, "Cell_Bg_Bar.png");
  // Placed after loading, since the position depends on the picture's height; the bar's top edge
  // ends 2 points below the background's.
  bar->SetPosition({3, background.GetHeight() - 2 - bar->GetHeight() / 2});
}

Label* SetRowName(Node& background, std::string_view name, float x, Color colour) {
  // The bar is used unchecked, so AddNameBar must have run on this background.
  Node& bar = *background.FindChild("Cell_Bg_Bar");
  TextStyle style = Words(20, colour);
  style.outline = CueEffect::kCueNameRim;
  return bar.Add<Label>({.at = {x, bar.GetHeight() / 2}, .z = 1, .anchor = anchor::kLeft, .name = "StoreRowName"}, name,
                        style);
}

void AddCountBesideName(Node& background, const Label& name, std::int64_t count) {
  Node& bar = *background.FindChild("Cell_Bg_Bar");
  // Starts 5 points after the name: a name at x 125 that is 80 wide puts the count at 210. It also
  // takes the name's colour.
  bar.Add<Label>({.at = {name.GetX() + name.GetWidth() + 5, name.GetY()}, .z = 1, .anchor = anchor::kLeft},
                 FormatText("%lld", static_cast<long long>(count)), Figures(24, name.GetColor()));
}

Node* AddDarkBox(Node& background) {
  auto* box = background.Add<DrawNode>({.z = 3});
  // The box runs from 350 to 190 points before the right edge, so its middle is 270 before it.
  // AddCountPair and AddExpiry centre their texts on that 270; move all three together.
  box->DrawRect(Rect(background.GetWidth() - 350, 10, 160, 100), kDarkFill, 2, kDarkEdge);
  return box;
}

void AddPropPicture(Node& background, int propId, Vec2 at) {
  auto* picture = background.Add<Sprite>({.at = at, .z = 4}, JxTool::GetPropResFileName(propId));
  // Brings pictures of any size to 100 points wide; one without a width is left as it is, to avoid
  // dividing by zero.
  if (picture->GetWidth() > 0) picture->SetScale(100 / picture->GetWidth());
}

void AddDescription(Node& background, std::string_view text, Size box, Vec2 left) {
  TextStyle style = Words(18, kDimText);
  style.box = box;
  style.verticalAlign = VerticalAlign::Center;
  background.Add<Label>({.at = left, .z = 4, .anchor = anchor::kLeft, .name = "StoreRowText"}, text, style);
}

void AddSaleBadge(Node& background, int discountTenths) {
  // The badge is built even for a discount of 0 and merely hidden, together with its texts.
  auto* badge = background.Add<Sprite>(
      {.at = {background.GetWidth() - 410, background.GetHeight() / 2}, .z = 4, .visible = discountTenths != 0},
      "Shop_Sale_Bg.png");
  const TextOutline outline{{107, 2, 0}, 2};
  TextStyle figure = Figures(21);
  figure.outline = outline;
  TextStyle words = Words(16);
  words.outline = outline;
  const Vec2 middle = badge->GetContentCenter();
  // The value counts tenths, so 3 shows as "30%".
  badge->Add<Label>({.at = middle + Vec2(0, 11)}, FormatText("%d%%", discountTenths * 10), figure);
  badge->Add<Label>({.at = middle - Vec2(0, 11)}, Loc("KEY_GAMESTORE_DISCOUNT"), words);
}

void AddCountPair(Node& background, std::string_view key, std::int64_t count, float y) {
  auto* pair = background.Add<Node>({.z = 4, .anchor = anchor::kCenter});
  auto* caption = pair->Add<Label>({.anchor = anchor::kLeft}, Loc(key), Words(16, kDimText));
  auto* figure = pair->Add<Label>({.anchor = anchor::kLeft}, FormatText("%lld", static_cast<long long>(count)),
                                  Figures(18, kYellow));
  const float height = std::max(caption->GetHeight(), figure->GetHeight());
  // Sized from both labels so that caption and figure are centred as one unit, however long the
  // translated caption is.
  pair->SetContentSize({caption->GetWidth() + 3 + figure->GetWidth(), height});
  caption->SetPosition({0, height / 2});
  figure->SetPosition({caption->GetWidth() + 3, height / 2});
  pair->SetPosition({background.GetWidth() - 270, y});
}

// `box` is the lower left corner of the frame. The texts are children of the background and not of
// the frame, so each position has `box` added to it.
void AddCueAttributes(Node& background, Vec2 box, const CueAttributes& shown, bool worn) {
  auto* frame = background.Add<DrawNode>({.at = box, .z = 3, .name = "StoreCueAttributes", .size = kCueBox});
  frame->DrawRect(Rect(Vec2(), kCueBox), kDarkFill, 2, kDarkEdge);
  const struct {
    const char* key;
    int value;
    float y;
  } lines[] = {{"KEY_GAMESTORE_FORCE", shown.force, 67},
               {"KEY_GAMESTORE_SPIN", shown.spin, 42},
               {"KEY_GAMESTORE_GUIDELINE", shown.aimLine, 17}};
  // Red figures for a worn cue, green otherwise.
  const Color valueColour = worn ? Color{236, 64, 52} : Color{96, 220, 80};
  for (const auto& line : lines) {
    background.Add<Label>({.at = box + Vec2(10, line.y), .z = 4, .anchor = anchor::kLeft}, Loc(line.key),
                          Words(16, kDimText));
    background.Add<Label>({.at = box + Vec2(120, line.y), .z = 4, .anchor = anchor::kLeft},
                          FormatText("%d", line.value), Figures(16, valueColour));
  }
}

void AddLevelStars(Node& background, Vec2 first, int level) {
  constexpr int kStars = 5;
  for (int star = 0; star < kStars; ++star) {
    // Five stars are drawn whatever the level: level 3 gives three yellow and two black, level 0
    // five black, and a level above 5 looks like 5.
    background.Add<Sprite>({.at = first + Vec2(32.0f * static_cast<float>(star), 0), .z = 4},
                           star < level ? "Common_Yellow_Star.png" : "Common_Black_Star.png");
  }
}

void AddLockBox(Node& background, Vec2 at, int level) {
  // At z 40 the box covers the row's menu at z 30. AddCueRow puts its left edge 174 points before
  // the right edge, exactly its width, so a change of width needs a change there.
  auto* box = background.Add<DrawNode>(
      {.at = at, .z = 40, .anchor = anchor::kLeft, .name = "StoreCueLock", .size = Size(174, 83)});
  box->DrawRect(Rect(0, 0, 174, 83), {11, 11, 11, 150});
  box->Add<Sprite>({.at = {87, 43}, .scale = 0.8f}, "Shop_Lock_Icon.png");
  box->Add<Label>({.at = {87, 0}, .anchor = anchor::kBottom}, FormatText("Lv.%02d", level),
                  TextStyle{.font = kNumberFont, .size = 18, .outline = {color::kBlack, 2}});
}

// Cuts `left` points off the face while the right edge and the button's own size stay put, so the
// button's position need not change. With 30 cut from 188, the face is 158 wide and starts at 30.
// Call it once per button: a second call would shrink and shift the images again.
void NarrowFace(MenuItemSpriteEx& button, float left) {
  constexpr MenuItem::State kStates[] = {MenuItem::State::Normal, MenuItem::State::Selected, MenuItem::State::Disabled};
  for (const auto state : kStates) {
    Node* image = button.GetImage(state);
    // A state without a picture of its own is skipped.
    if (!image) continue;
    image->SetContentSize({image->GetWidth() - left, image->GetHeight()});
    image->SetPosition(image->GetPosition() + Vec2(left, 0));
    // The caption is placed in the face's own coordinates, so the shift of the face must not be
    // added.
    if (Label* caption = button.GetCaption(state)) caption->SetPosition(image->GetContentCenter());
  }
  if (Node* bottom = button.GetBottomImage()) {
    bottom->SetContentSize({bottom->GetWidth() - left, bottom->GetHeight()});
    bottom->SetPosition(bottom->GetPosition() + Vec2(left, 0));
  }
  // Touches follow the visible face, so the strip that was cut off no longer presses the button.
  button.SetTouchArea(Rect(left, 0, button.GetWidth() - left, button.GetHeight()));
}

// Hides the price and the captions but leaves the button's picture in place. Disabling the button
// is left to the caller.
void HideFace(MenuItem& button) {
  if (Node* price = button.FindChild("StorePrice")) price->SetVisible(false);
  auto* standard = dynamic_cast<MenuItemSpriteEx*>(&button);
  // A plain MenuItem has no captions to hide, so the price was all there was to do.
  if (!standard) return;
  for (const auto state : {MenuItem::State::Normal, MenuItem::State::Selected, MenuItem::State::Disabled}) {
    if (Label* caption = standard->GetCaption(state)) caption->SetVisible(false);
  }
}

void AddExperience(Node& background, float factor) {
  auto* caption = background.Add<Label>({.at = {130, 55}, .z = 4, .anchor = anchor::kLeft}, Loc("KEY_GSTITLE_EXP"),
                                        Words(18, kDimText));
  // The figure follows the translated caption: one 60 wide puts it at x 195. A factor of 1.5 shows
  // as "X1.5".
  background.Add<Label>({.at = {130 + caption->GetWidth() + 5, 55}, .z = 4, .anchor = anchor::kLeft},
                        FormatText("X%.1f", static_cast<double>(factor)), Figures(16, kYellow));
}

void AddExpiry(Node& background, std::string_view date) {
  // The same middle as that of the dark box, with caption and date 20 points above and below the
  // centre.
  const float x = background.GetWidth() - 270, middle = background.GetHeight() / 2;
  background.Add<Label>({.at = {x, middle + 20}, .z = 4}, Loc("KEY_GAMESTORE_EXPIRYDATA"), Words(18, kDimText));
  background.Add<Label>({.at = {x, middle - 20}, .z = 4}, date, Figures(20));
}

}  // namespace store
