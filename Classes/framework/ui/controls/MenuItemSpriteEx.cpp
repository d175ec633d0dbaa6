/*
 * Assembles a button from a base that stays and an image for each of three states, with a caption
 * as a child of each state image. The overloads of create that take picture names slice the images
 * and end in the one that takes four nodes, which allocates the button and runs
 * initWithNormalSprite. setMenuString makes the labels and setMenuStr fills them, so a text set
 * before there are labels is lost. SetContentSize and SetFaceWidth keep images, captions and
 * `captionBox_` in step.
 */
#include "framework/ui/controls/MenuItemSpriteEx.h"

#include <algorithm>

#include "engine/render/NineSlice.h"
#include "framework/config/Shortcuts.h"

using namespace engine;

namespace {

constexpr Color kDisabledCaption{35, 35, 36};
constexpr TextShadow kCaptionShadow{color::kBlack.WithAlpha(150), {0, -2}};
constexpr float kCaptionMargin = 30;
constexpr float kNarrowestMargin = 26;
// Of the button's height, what its face has between rim and lip. A caption wraps only where two lines fit on it.
constexpr float kFaceShare = 0.8f;
constexpr int kChildZ = 3;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string_view BaseFor(std::string_view normal) {
  // The first match wins, and the digit may stand anywhere in the name:
  // "Common_Bt_Yellow1_Normal.png" gets "Common_Btn_Gray1.png". A name that matches nothing gives
  // an empty result, which Slice turns into no base.
  if (Contains(normal, "1")) return "Common_Btn_Gray1.png";
  if (Contains(normal, "2") || normal == "Common_Bt_Red_Normal.png") return "Common_Btn_Gray2.png";
  if (Contains(normal, "3")) return "Common_Btn_Gray3.png";
  return {};
}

Color PressedCaptionFor(std::string_view selected) {
  // Goes by the colour word in the pressed picture's name; without one the caption turns dark
  // grey.
  if (Contains(selected, "Red")) return {249, 166, 6};
  if (Contains(selected, "Blue")) return {24, 225, 249};
  if (Contains(selected, "Green")) return {186, 255, 0};
  if (Contains(selected, "Yellow")) return {251, 254, 0};
  return {51, 51, 51};
}

Ref<Node> Slice(std::string_view picture, Size size) {
  return picture.empty() ? nullptr : Create<NineSlice>(picture, size);
}

}  // namespace

MenuItemSpriteEx::ButtonRef MenuItemSpriteEx::create(std::string_view normal, std::string_view selected,
                                                     std::string_view disabled, Callback callback, Size size,
                                                     NodeRef child) {
  ButtonRef button =
      create(nullptr, Slice(normal, size), Slice(selected, size), Slice(disabled, size), std::move(callback));
  // The base takes the button's size, not `size`, which is empty when the picture's own size is
  // wanted. So it has to be made after the button.
  button->setBottomImage(Slice(BaseFor(normal), button->GetContentSize()));
  button->AddChild(child, kChildZ);
  return button;
}

MenuItemSpriteEx::ButtonRef MenuItemSpriteEx::create(std::string_view normal, std::string_view selected,
                                                     std::string_view disabled, Callback callback, Size size,
                                                     std::string_view caption, float fontSize) {
  return create(normal, selected, disabled, std::move(callback), size, caption, fontSize, color::kWhite,
                PressedCaptionFor(selected), kDisabledCaption);
}

MenuItemSpriteEx::ButtonRef MenuItemSpriteEx::create(std::string_view normal, std::string_view selected,
                                                     std::string_view disabled, Callback callback, Size size,
                                                     std::string_view caption, float fontSize, Color normalColor,
                                                     Color selectedColor, Color disabledColor) {
  ButtonRef button = create(normal, selected, disabled, std::move(callback), size);
  button->setMenuString(caption, fontSize, normalColor, selectedColor, disabledColor);
  return button;
}

MenuItemSpriteEx::ButtonRef MenuItemSpriteEx::create(NodeRef bottom, NodeRef normal, NodeRef selected, NodeRef disabled,
                                                     Callback callback) {
  ButtonRef button = new MenuItemSpriteEx;
  button->initWithNormalSprite(bottom, normal, selected, disabled, std::move(callback));
  return button;
}

MenuItemSpriteEx::ButtonRef MenuItemSpriteEx::create(NodeRef node, NodeRef selected, Callback callback) {
  // The picture goes into the bottom slot, which shows in every state, and an empty node of the
  // same size serves as the normal image.
  const auto clear = Create<Node>();
  if (node) clear->SetContentSize(node->GetContentSize());
  return create(node, clear, selected, nullptr, std::move(callback));
}

void MenuItemSpriteEx::initWithNormalSprite(NodeRef bottom, NodeRef normal, NodeRef selected, NodeRef disabled,
                                            Callback callback) {
  MenuItem::Init(normal, selected, disabled, std::move(callback));
  setBottomImage(bottom);
}

void MenuItemSpriteEx::setMenuString(std::string_view caption, float fontSize, Color normalColor, Color selectedColor,
                                     Color disabledColor) {
  const auto style = [&](Color color, TextShadow shadow) {
    return TextStyle{LocFont(), fontSize, color, {}, shadow, Align::Center, VerticalAlign::Center};
  };
  // The labels start empty; setMenuStr then gives them all the same text, so it has to come last.
  AddCaption(State::Normal, style(normalColor, kCaptionShadow));
  AddCaption(State::Selected, style(selectedColor, kCaptionShadow));
  AddCaption(State::Disabled, style(disabledColor, {}));
  setMenuStr(caption);
}

void MenuItemSpriteEx::AddCaption(State state, const TextStyle& style) {
  Node* image = GetImage(state);
  if (!image) return;
  // A second call replaces the label, so that the old caption does not show through the new one.
  image->RemoveChild(GetCaption(state));
  captions_[static_cast<std::size_t>(state)] = image->Add<Label>({.at = image->GetContentCenter(), .z = 1}, "", style);
}

void MenuItemSpriteEx::setMenuStr(std::string_view text) {
  const Size room = CaptionRoom(kNarrowestMargin);
  for (Label* caption : captions_) {
    if (!caption) continue;
    // The box is reset first, so that the new text is not measured in a size forced on the old
    // one. On a button of 160 by 70 with a full-width face the room is 134 by 56: a caption 150
    // wide is put in a box of that size, one 120 wide keeps `captionBox_`.
    caption->SetContentSize(captionBox_);
    caption->SetText(text);
    if (!room.IsEmpty() && caption->GetWidth() > room.width) caption->SetContentSize(room);
  }
}

void MenuItemSpriteEx::setLabelPos(Vec2 position, Vec2 anchor) {
  for (Label* caption : captions_) {
    if (caption) caption->Place({.at = position, .anchor = anchor});
  }
}

Size MenuItemSpriteEx::CaptionRoom(float sideMargins) const {
  const Size size = GetContentSize();
  const float face = faceWidth_ > 0 ? faceWidth_ : size.width;
  // Without a size there is no room to work out, and setMenuStr then forces no box on the
  // captions.
  return size.IsEmpty() ? Size() : Size(face - sideMargins, size.height * kFaceShare);
}

Label* MenuItemSpriteEx::GetCaption(State state) const { return captions_[static_cast<std::size_t>(state)]; }

void MenuItemSpriteEx::setBottomImage(NodeRef image) {
  RemoveChild(bottom_);
  bottom_ = AddChild(image, {.at = Vec2(), .z = -1, .anchor = anchor::kBottomLeft});
}

void MenuItemSpriteEx::SetFaceWidth(float width) {
  const Size size = GetContentSize();
  // Set before CaptionRoom is called, which reads it. A width above the button's own is cut to it.
  faceWidth_ = std::min(width, size.width);
  // A width of 120 on a button of 160 by 70 puts the face at x = 20 and makes the caption box 90
  // by 56. Captions are children of the images, so they are centred at (60, 35) in the image, not
  // in the button.
  const Rect face((size.width - faceWidth_) / 2, 0, faceWidth_, size.height);
  captionBox_ = CaptionRoom(kCaptionMargin);
  for (Node* image : {GetImage(State::Normal), GetImage(State::Selected), GetImage(State::Disabled), bottom_.Get()}) {
    if (!image) continue;
    image->SetContentSize(face.GetSize());
    image->SetPosition(face.Origin());
  }
  for (Label* caption : captions_) {
    if (caption) caption->Place({.at = face.GetSize().Center(), .size = captionBox_});
  }
  SetTouchArea(face);
}

void MenuItemSpriteEx::SetContentSize(Size size) {
  // Taken before the base class changes the size. Captions move with the centre, so an offset
  // given by setLabelPos survives: growing from 160 to 200 wide moves them by 20.
  const Vec2 centerShift = size.Center() - GetContentCenter();
  MenuItem::SetContentSize(size);
  captionBox_ = CaptionRoom(kCaptionMargin);
  // The images get the full size here, which undoes a narrower face; hence SetFaceWidth has to
  // come afterwards.
  for (Node* image : {GetImage(State::Normal), GetImage(State::Selected), GetImage(State::Disabled), bottom_.Get()}) {
    if (image) image->SetContentSize(size);
  }
  for (Label* caption : captions_) {
    if (caption) caption->Place({.at = caption->GetPosition() + centerShift, .size = captionBox_});
  }
}
