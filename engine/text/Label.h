#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/text/TextImage.h"

namespace engine {

// UTF-8 text, anchored in the middle and rasterised for the size at which it appears on the screen. Its content size
// is always that of its text or box. The node's colour is that of the letters; outline and shadow keep their own.
//
//   Add<Label>({.at = {40, 20}, .color = color::kYellow}, "Hello", font, 24);
//   Add<Label>({.at = center}, text, TextStyle{.font = font, .size = 20, .align = Align::Center, .maxWidth = 400});
class Label : public Node {
 public:
  Label();

  void Init(std::string_view text = {}, const TextStyle& style = {});
  void Init(std::string_view text, std::string_view font, float size);

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);

  // See TextStyle for what each of these means.
  TextStyle GetStyle() const;
  void SetStyle(const TextStyle& style);
  void SetFont(std::string_view font);
  void SetFontSize(float size);
  void SetOutline(Color color, float width);
  void SetShadow(Color color = color::kBlack, Vec2 offset = TextShadow().offset);
  void SetAlign(Align align, VerticalAlign verticalAlign = VerticalAlign::Top);
  void SetMaxWidth(float width);
  void SetLineSpacing(float spacing);
  // Sets the box.
  void SetContentSize(Size box) override;

  int GetLineCount() const { return layout_.lineCount; }
  float GetLineHeight() const { return layout_.fontSize * kLineHeight; }
  // In characters.
  int GetLength() const { return static_cast<int>(layout_.letters.size()); }
  const TextLayout& GetLayout() const { return layout_; }

  // Makes a character a child of its own, to be moved or faded, until the text or style next changes.
  // Null for white space and beyond the text.
  Node* GetLetter(int index);

  std::string_view ShownText() const override { return text_; }

 protected:
  void Draw(Renderer& renderer, const Affine& toWorld) override;
  void OnChildRemoved(Node& child) override;

 private:
  void LayOut();
  Node* MakeLetterNode(const PlacedLetter& letter);
  float ChooseDensity(float onScreen);
  void Rasterize(float density);

  std::string text_;
  TextStyle style_;
  TextLayout layout_;
  TextImage image_;
  float densityLastDrawn_ = 0;
  std::map<int, Node*> letterNodes_;
};

}  // namespace engine
