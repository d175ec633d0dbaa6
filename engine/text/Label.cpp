/*
 * Text and style become a layout, the layout a texture, and the texture up to three quads. Changes
 * that affect the shape go through LayOut, which discards the letter nodes and the image; the next
 * visible Draw then rasterises at the density it needs. A character handed out by GetLetter
 * becomes a child label and is blanked in the parent's image, so that it is not drawn twice.
 */
#include "engine/text/Label.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Pixels a point.
constexpr float kLowestDensity = 0.25f;
constexpr float kHighestDensity = 8;

bool IsSameDensity(float a, float b) { return std::abs(a - b) < 1e-4f; }

float DensityOnScreen(const Affine& toWorld) {
  // These are the lengths of the transformed axes, so rotation does not count. The larger one
  // wins: scaled 2 by 1 at 3 pixels a point, the text needs 6.
  const float scale = std::max(std::hypot(toWorld.a, toWorld.b), std::hypot(toWorld.c, toWorld.d));
  return std::clamp(scale * Director::Get().GetPixelsPerPoint(), kLowestDensity, kHighestDensity);
}

// Upright text that starts on a whole pixel is copied to the screen without being filtered.
Affine OnWholePixel(Affine toWorld) {
  if (toWorld.b != 0 || toWorld.c != 0) return toWorld;
  const float density = Director::Get().GetPixelsPerPoint();
  // At 2 pixels a point, 10.3 becomes 20.6, rounds to 21 and gives 10.5.
  toWorld.tx = std::round(toWorld.tx * density) / density;
  toWorld.ty = std::round(toWorld.ty * density) / density;
  return toWorld;
}

}  // namespace

Label::Label() { SetAnchor(anchor::kCenter); }

void Label::Init(std::string_view text, const TextStyle& style) {
  text_ = text;
  SetStyle(style);
}

void Label::Init(std::string_view text, std::string_view font, float size) {
  Init(text, {.font = std::string(font), .size = size});
}

void Label::SetText(std::string_view text) {
  // Laying out the same text again would destroy the letter nodes already handed out.
  if (text == text_) return;
  text_ = text;
  LayOut();
}

TextStyle Label::GetStyle() const {
  TextStyle style = style_;
  // The node's colour may have been set since the style was, so style_.color can be out of date.
  style.color = GetColor();
  return style;
}

void Label::SetStyle(const TextStyle& style) {
  style_ = style;
  SetColor(style.color);
  LayOut();
}

void Label::SetFont(std::string_view font) {
  style_.font = font;
  LayOut();
}

void Label::SetFontSize(float size) {
  style_.size = size;
  LayOut();
}

void Label::SetOutline(Color color, float width) {
  style_.outline = {color, width};
  LayOut();
}

// Draw reads the shadow from the style each time, so neither layout nor image has to be renewed.
void Label::SetShadow(Color color, Vec2 offset) { style_.shadow = {color, offset}; }

void Label::SetAlign(Align align, VerticalAlign verticalAlign) {
  style_.align = align;
  style_.verticalAlign = verticalAlign;
  LayOut();
}

void Label::SetMaxWidth(float width) {
  style_.maxWidth = width;
  LayOut();
}

void Label::SetLineSpacing(float spacing) {
  style_.lineSpacing = spacing;
  LayOut();
}

void Label::SetContentSize(Size box) {
  style_.box = box;
  LayOut();
}

void Label::LayOut() {
  // The map is emptied before the walk, so OnChildRemoved cannot erase entries from the map being
  // walked.
  for (const auto& [index, node] : std::exchange(letterNodes_, {})) RemoveChild(node);
  layout_ = LayOutText(text_, style_);
  image_ = {};
  // The base version is named on purpose: the override here stores a box and calls LayOut, which
  // would never end.
  Node::SetContentSize(layout_.size);
}

Node* Label::GetLetter(int index) {
  if (index < 0 || index >= GetLength()) return nullptr;
  const PlacedLetter& letter = layout_.letters[static_cast<std::size_t>(index)];
  if (letter.code <= U' ') return nullptr;
  if (!letterNodes_.contains(index)) letterNodes_[index] = MakeLetterNode(letter);
  return letterNodes_[index];
}

Node* Label::MakeLetterNode(const PlacedLetter& letter) {
  // The present image still shows this letter; dropping it makes the next Draw rasterise without
  // it.
  image_ = {};
  SetCascadeColor(true);
  SetCascadeOpacity(true);
  // Box and maximum width are left out, so the single letter is not laid out by them, and the size
  // is the one the layout settled on.
  const TextStyle style{
      .font = style_.font, .size = layout_.fontSize, .outline = style_.outline, .shadow = style_.shadow};
  auto* node = Add<Label>({}, EncodeUtf8({&letter.code, 1}), style);
  // The child is placed by its middle, and its box starts one descent below the pen.
  node->SetPosition(letter.pen + node->GetContentCenter() - Vec2(0, kDescent * layout_.fontSize));
  return node;
}

void Label::OnChildRemoved(Node& child) {
  // The map holds bare pointers. Forgetting a removed child keeps GetLetter from returning it and
  // LayOut from removing it again.
  std::erase_if(letterNodes_, [&](const auto& entry) { return entry.second == &child; });
}

// While its scale is changing, the text is stretched instead of being rasterised again every frame.
float Label::ChooseDensity(float onScreen) {
  const float before = std::exchange(densityLastDrawn_, onScreen);
  // The first draw and a scale that has held still for a frame get the exact density. At 2 pixels
  // a point, a zoom that shows 2, 2.4, 3 and 3 is rasterised at 2, stretched for two frames, and
  // rasterised at 3 in the fourth.
  if (before == 0 || IsSameDensity(before, onScreen)) return onScreen;
  const float unscaled = Director::Get().GetPixelsPerPoint();
  // Keeps the present image while the scale moves, unless it is coarser than unscaled text needs
  // or the text is back at its natural size.
  return IsSameDensity(onScreen, unscaled) ? unscaled : std::max(image_.pixelsPerPoint, unscaled);
}

void Label::Rasterize(float density) {
  // Blanked in a copy, since GetLetter still needs the codes in layout_. The indices fit because
  // LayOut clears the nodes whenever it replaces the layout.
  std::vector<PlacedLetter> letters = layout_.letters;
  for (const auto& [index, node] : letterNodes_) letters[static_cast<std::size_t>(index)].code = U' ';
  image_ = RasterizeText(letters, style_, layout_.fontSize, density);
}

void Label::Draw(Renderer& renderer, const Affine& toWorld) {
  const Color fill = IsGrey() ? color::kGrey.WithAlpha(GetDisplayedColor().a) : GetDisplayedColor();
  if (fill.a == 0) return;
  const float density = ChooseDensity(DensityOnScreen(toWorld));
  if (!IsSameDensity(density, image_.pixelsPerPoint)) Rasterize(density);
  if (!image_.texture) return;

  const auto drawLayer = [&](const Rect& uv, Color color, Vec2 offset) {
    if (color.a == 0) return;
    renderer.DrawQuad({.texture = image_.texture, .grey = IsGrey()}, MakeQuad(image_.place, uv, color),
                      OnWholePixel(toWorld * Affine::Translation(offset)));
  };
  // Outline and shadow keep their own colours but fade with the label's opacity.
  const Color fade = color::kWhite.WithAlpha(fill.a);
  // Drawn from back to front. The shadow uses the outline's shape, even when the outline itself is
  // not drawn.
  drawLayer(image_.outlineUv, style_.shadow.color * fade, style_.shadow.offset);
  if (style_.outline.width > 0) drawLayer(image_.outlineUv, style_.outline.color * fade, {});
  drawLayer(image_.fillUv, fill, {});
}

}  // namespace engine
