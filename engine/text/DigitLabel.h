#pragma once

#include <string>
#include <string_view>

#include "engine/render/PictureNode.h"

namespace engine {

// Text spelled from a picture that holds equal cells, left to right, for consecutive characters. A character that the
// strip lacks leaves a gap. SetPicture changes the strip.
//
//   Add<DigitLabel>({.at = center}, "/25", "Num/Score.png", Size(38, 60), '/');
class DigitLabel : public PictureNode {
 public:
  void Init(std::string_view text = {}, std::string_view strip = {}, Size cell = {}, char firstCharacter = '0');

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);

  std::string_view ShownText() const override { return text_; }

 protected:
  void OnFrameChanged() override {}
  void DrawPicture(Renderer& renderer, const Affine& toWorld, Color color) override;

 private:
  std::string text_;
  Size cell_;
  char firstCharacter_ = '0';
};

}  // namespace engine
