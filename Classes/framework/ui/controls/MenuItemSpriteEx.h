#pragma once

#include <array>
#include <string_view>

#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"

// The standard button, for a Menu or MenuEx: nine-slice state images, each with the caption, over a grey base.
// An empty name gives no image, and an empty size means the picture's own. Captions are shown as they stand.
class MenuItemSpriteEx : public engine::MenuItem {
 public:
  using Callback = engine::Handler<engine::MenuItem>;
  using NodeRef = engine::Ref<engine::Node>;
  using ButtonRef = engine::Ref<MenuItemSpriteEx>;

  // `child` is added in front, where it has placed itself.
  static ButtonRef create(std::string_view normal, std::string_view selected, std::string_view disabled,
                          Callback callback, engine::Size size = {}, NodeRef child = nullptr);
  // The caption is white, and takes the button's own colour while pressed.
  static ButtonRef create(std::string_view normal, std::string_view selected, std::string_view disabled,
                          Callback callback, engine::Size size, std::string_view caption, float fontSize);
  static ButtonRef create(std::string_view normal, std::string_view selected, std::string_view disabled,
                          Callback callback, engine::Size size, std::string_view caption, float fontSize,
                          engine::Color normalColor, engine::Color selectedColor, engine::Color disabledColor);
  static ButtonRef create(NodeRef bottom, NodeRef normal, NodeRef selected, NodeRef disabled, Callback callback);
  // `node` shows in every state, with `selected` over it while pressed.
  static ButtonRef create(NodeRef node, NodeRef selected, Callback callback);

  void initWithNormalSprite(NodeRef bottom, NodeRef normal, NodeRef selected, NodeRef disabled, Callback callback);

  // A caption too long for the button wraps and shrinks.
  void setMenuString(std::string_view caption, float fontSize, engine::Color normalColor, engine::Color selectedColor,
                     engine::Color disabledColor);
  void setMenuStr(std::string_view text);
  void setMenuLabelContent(std::string_view text) { setMenuStr(text); }
  void setLabelPos(engine::Vec2 position, engine::Vec2 anchor);
  void setLabelPos(float x, float y) { setLabelPos({x, y}, engine::anchor::kCenter); }
  // Null when that state has no image or no caption was set.
  engine::Label* GetCaption(State state = State::Normal) const;

  void setBottomImage(NodeRef image);
  engine::Node* GetBottomImage() const { return bottom_; }
  void AddChildEx(NodeRef child) { AddChild(child, 1); }

  // Resizes the images, and makes the captions boxes within them.
  void SetContentSize(engine::Size size) override;
  // Keeps the button's size but draws its face only `width` wide in its middle, for buttons placed closer than their
  // width: the blank sides neither show nor take touches. It comes after the last SetContentSize.
  void SetFaceWidth(float width);

 private:
  void AddCaption(State state, const engine::TextStyle& style);
  engine::Size CaptionRoom(float sideMargins) const;

  engine::Weak<engine::Node> bottom_;
  std::array<engine::Weak<engine::Label>, 3> captions_;
  engine::Size captionBox_;
  float faceWidth_ = 0;  // 0: the whole width.
};
