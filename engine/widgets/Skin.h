#pragma once

#include <optional>
#include <string_view>

#include "engine/render/PictureNode.h"

namespace engine {

// A picture that is part of a widget's own look rather than one of its children.
class Skin {
 public:
  // An empty name clears it.
  void SetPicture(std::string_view name);
  void SetFrame(Ref<SpriteFrame> frame);
  // With cap insets (see NineSlice) its corners keep their size; with nothing it stretches as a whole.
  void SetSlices(std::optional<Rect> capInsets);

  explicit operator bool() const { return static_cast<bool>(frame_); }
  SpriteFrame* GetFrame() const { return frame_; }
  Size GetSize() const { return frame_ ? frame_->GetSize() : Size(); }
  std::string_view GetName() const { return frame_ ? frame_->GetName() : std::string_view(); }
  bool IsSliced() const { return capInsets_.has_value(); }

  // Draws in the owner's colour, on top of which come `tint` and `grey`.
  struct Look {
    Color tint = color::kWhite;
    bool grey = false;
  };
  void Draw(Renderer& renderer, const Affine& toWorld, const Node& owner, const Rect& place, const Look& look);

 private:
  void Rebuild();

  Ref<SpriteFrame> frame_;
  std::optional<Rect> capInsets_;
  Ref<PictureNode> node_;
};

// Draws a node that is in no tree as if it were a child of `owner`, with colour and opacity cascading.
void DrawAsPartOf(const Node& owner, Node& part, Renderer& renderer, const Affine& toWorld);

}  // namespace engine
