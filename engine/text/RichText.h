#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handler.h"
#include "engine/scene/Node.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/TextStyle.h"

namespace engine {

// Styled runs of text and other nodes, flowing from the top left on shared baselines. It is laid out at the end of the
// frame, or at once by Format; its content size is then the wrapping width by the height of all lines. It is anchored
// in the middle: anchor it at the top left for text that grows downwards.
class RichText : public Node {
 public:
  RichText();

  // Of the style, only font, size, colour, outline and shadow count. The tag goes to the nodes made for the piece.
  void AddText(std::string_view text, const TextStyle& style, int tag = kNoTag);
  void AddNode(Ref<Node> node, int tag = kNoTag);
  void AddLineBreak();

  // 0, as at first, does not wrap.
  void SetWrapWidth(float width);
  // Takes the width as the wrapping width.
  void SetContentSize(Size size) override { SetWrapWidth(size.width); }
  void SetLineSpacing(float spacing);

  void Format();
  // Runs once, after the next layout.
  void SetLayoutCallback(Handler<RichText> callback);

 protected:
  void OnEnter() override;
  void OnLayout() override { Format(); }

 private:
  struct Piece {
    TextStyle style;
    Ref<Node> node;
    int tag = kNoTag;
    std::size_t end = 0;  // In `letters_`.
  };
  struct Part {
    Node* node;
    float x;
    float descent;
  };

  void AddPiece(Piece piece, std::span<const MeasuredLetter> letters);
  void Invalidate();
  std::vector<Part> MakeParts(const LineRange& line);
  Part MakePart(const Piece& piece, std::span<const MeasuredLetter> letters, float x);
  float PlaceLine(const LineRange& line, float top);
  const Piece& PieceAt(std::size_t letter) const;

  std::vector<Piece> pieces_;
  std::vector<MeasuredLetter> letters_;
  Node* lines_;  // Its origin is the top left corner.
  Handler<RichText> layoutCallback_;
  float wrapWidth_ = 0;
  float lineSpacing_ = 0;
  bool stale_ = false;
};

}  // namespace engine
