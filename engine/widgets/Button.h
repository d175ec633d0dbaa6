#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"

namespace engine {

// A button that stands by itself, outside any menu. Without a pressed picture it darkens, and without a disabled one
// it turns grey. SetPicture changes the normal one.
//
//   Add<Button>({.at = corner}, "close.png", "close_pressed.png", [this] { Close(); });
class Button : public ImageView {
 public:
  void Init(std::string_view normal = {}, std::string_view pressed = {}, Handler<Widget> onClick = {});

  void SetPictures(std::string_view normal, std::string_view pressed, std::string_view disabled = {});
  void SetDisabledPicture(std::string_view disabled) { disabled_.SetPicture(disabled); }
  void SetNineSlice(bool sliced, const Rect& capInsets = {}) override;

  // The caption in the middle, empty at first. Its position is its offset from the middle.
  Label& Title() { return *title_; }
  void SetTitle(std::string_view text, std::string_view font, float size);

  std::string_view ShownText() const override { return title_->GetText(); }

 protected:
  void Draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  Skin pressed_;
  Skin disabled_;
  Ref<Label> title_ = Create<Label>();
};

// A box that a click checks or clears. The checked picture is drawn, centred, over the other.
class CheckBox : public ImageView {
 public:
  void Init(std::string_view clear = {}, std::string_view checked = {}, Handler<CheckBox> onChanged = {});

  bool IsChecked() const { return checked_; }
  // Does not call the handler.
  void SetChecked(bool checked) { checked_ = checked; }
  void SetOnChanged(Handler<CheckBox> handler) { onChanged_ = std::move(handler); }

  std::string_view ShownPicture() const override { return checked_ ? mark_.GetName() : ImageView::ShownPicture(); }

 protected:
  void OnClicked() override;
  void Draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  Skin mark_;
  Handler<CheckBox> onChanged_;
  bool checked_ = false;
};

}  // namespace engine
