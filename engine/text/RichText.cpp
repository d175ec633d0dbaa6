/*
 * Keeps text and nodes as pieces over one flat run of measured letters, and rebuilds what is shown
 * when something has changed. Changes go through Invalidate, which marks the layout stale; Format
 * then has the letters broken into lines, and PlaceLine sets each line's parts on one baseline. A
 * piece stores only where its letters end, so pieces must stay in the order of their letters.
 */
#include "engine/text/RichText.h"

#include <algorithm>

#include "engine/text/Label.h"
#include "engine/text/Utf8.h"

namespace engine {

RichText::RichText() : lines_(Add<Node>()) {
  SetAnchor(anchor::kCenter);
  CascadeOpacityThroughout();
}

void RichText::AddText(std::string_view text, const TextStyle& style, int tag) {
  // The box and `maxWidth` are left at 0, so a label made from part of a piece does not wrap a
  // second time.
  const TextStyle look{style.font, style.size, style.color, style.outline, style.shadow};
  AddPiece({.style = look, .tag = tag}, MeasureLetters(DecodeUtf8(text), style.font, style.size));
}

void RichText::AddNode(Ref<Node> node, int tag) {
  if (!node) return;
  const MeasuredLetter letter{kInlineObject, node->GetBoundingBox().width};
  AddPiece({.node = std::move(node), .tag = tag}, {&letter, 1});
}

// The break takes the size of the text before it, which is the height of the blank line that it may start.
void RichText::AddLineBreak() { AddText("\n", pieces_.empty() ? TextStyle() : TextStyle(pieces_.back().style)); }

void RichText::AddPiece(Piece piece, std::span<const MeasuredLetter> letters) {
  letters_.insert(letters_.end(), letters.begin(), letters.end());
  piece.end = letters_.size();
  pieces_.push_back(std::move(piece));
  Invalidate();
}

void RichText::SetWrapWidth(float width) {
  wrapWidth_ = width;
  Invalidate();
}

void RichText::SetLineSpacing(float spacing) {
  lineSpacing_ = spacing;
  Invalidate();
}

void RichText::SetLayoutCallback(Handler<RichText> callback) {
  layoutCallback_ = std::move(callback);
  Invalidate();
}

void RichText::Invalidate() {
  stale_ = true;
  if (IsRunning()) RequestLayout();
}

void RichText::OnEnter() { RequestLayout(); }

void RichText::Format() {
  // Cleared before the work, so a change made by the callback below marks the layout stale again.
  if (!std::exchange(stale_, false)) return;
  // The pieces hold references to the added nodes, which therefore outlive this and are put back
  // by MakePart.
  lines_->RemoveAllChildren(Cleanup::No);
  Size size(wrapWidth_, 0);
  for (const LineRange& line : BreakLines(letters_, wrapWidth_)) {
    if (line.begin > 0) size.height += lineSpacing_;
    size.height += PlaceLine(line, -size.height);
    if (wrapWidth_ <= 0) size.width = std::max(size.width, line.width);
  }
  // Lines were placed downwards from 0, since the total height is known only now. Raising their
  // parent puts them between 0 and that height.
  lines_->SetY(size.height);
  // The override would take this size as a new wrapping width and invalidate the layout just made.
  Node::SetContentSize(size);
  std::exchange(layoutCallback_, {})(*this);
}

// Returns the line's height.
float RichText::PlaceLine(const LineRange& line, float top) {
  const std::vector<Part> parts = MakeParts(line);
  // An empty line takes its height from the piece of the letter at its start. After a final
  // newline there is no such letter, so the last one stands in.
  if (parts.empty()) return PieceAt(std::min(line.begin, letters_.size() - 1)).style.size * kLineHeight;
  float ascent = 0;
  float descent = 0;
  for (const Part& part : parts) {
    ascent = std::max(ascent, part.node->GetBoundingBox().height - part.descent);
    descent = std::max(descent, part.descent);
  }
  for (const Part& part : parts) {
    const Vec2 corner(part.x, top - ascent - part.descent);
    // Moves the node by the distance between its box's corner and the wanted one, so its anchor
    // need not be known.
    part.node->SetPosition(part.node->GetPosition() + corner - part.node->GetBoundingBox().Origin());
  }
  return ascent + descent;
}

std::vector<RichText::Part> RichText::MakeParts(const LineRange& line) {
  std::vector<Part> parts;
  float x = 0;
  for (std::size_t begin = line.begin; begin < line.end;) {
    const Piece& piece = PieceAt(begin);
    // A part ends with its piece or its line, whichever is first: pieces ending at 3 and 8 cut the
    // line [0, 5) into [0, 3) and [3, 5).
    const auto letters = std::span(letters_).subspan(begin, std::min(piece.end, line.end) - begin);
    parts.push_back(MakePart(piece, letters, x));
    for (const MeasuredLetter& letter : letters) x += letter.advance;
    begin += letters.size();
  }
  return parts;
}

RichText::Part RichText::MakePart(const Piece& piece, std::span<const MeasuredLetter> letters, float x) {
  if (piece.node) {
    return {lines_->AddChild(piece.node, {.tag = piece.tag}), x, piece.node->GetBoundingBox().height * kDescent};
  }
  std::u32string text;
  for (const MeasuredLetter& letter : letters) text += letter.code;
  return {lines_->Add<Label>({.tag = piece.tag}, EncodeUtf8(text), piece.style), x, piece.style.size * kDescent};
}

// Finds the first piece that ends beyond the letter, which must exist. With ends 3, 3 and 5,
// letter 3 is in the third piece; the second is empty and is passed over.
const RichText::Piece& RichText::PieceAt(std::size_t letter) const {
  return *std::ranges::upper_bound(pieces_, letter, {}, &Piece::end);
}

}  // namespace engine
