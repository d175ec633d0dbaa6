/*
 * Each byte of the text selects one cell of the strip by its distance from firstCharacter_. The
 * content size depends on the text's length and the cell alone.
 */
#include "engine/text/DigitLabel.h"

namespace engine {

void DigitLabel::Init(std::string_view text, std::string_view strip, Size cell, char firstCharacter) {
  cell_ = cell;
  firstCharacter_ = firstCharacter;
  SetPicture(strip);
  SetText(text);
}

void DigitLabel::SetText(std::string_view text) {
  text_ = text;
  SetContentSize({cell_.width * static_cast<float>(text_.size()), cell_.height});
}

void DigitLabel::DrawPicture(Renderer& renderer, const Affine& toWorld, Color color) {
  const Size strip = GetPictureSize();
  Rect place(Vec2(), cell_);
  for (const char character : text_) {
    // With '/' as the first character and cells 38 wide, '2' is cell 3 and starts at 114.
    const Rect part(Vec2(cell_.width * static_cast<float>(character - firstCharacter_), strip.height - cell_.height),
                    cell_);
    // Testing the centre still admits a last cell that the strip cuts slightly short.
    if (part.x >= 0 && part.Center().x < strip.width) DrawPart(renderer, part, place, toWorld, color);
    place.x += cell_.width;
  }
}

}  // namespace engine
