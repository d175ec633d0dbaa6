/*
 * Draws a button and a check box on top of ImageView. Both ask for the highlighted and enabled
 * state anew in each Draw, so the setters only store pictures and values. Button draws its caption
 * itself, after the picture, so that it lies on top.
 */
#include "engine/widgets/Button.h"

namespace engine {
namespace {

constexpr Color kPressedShade{200, 200, 200};

Skin::Look StateLook(const Widget& widget) {
  return {widget.IsHighlighted() ? kPressedShade : color::kWhite, !widget.IsEnabled()};
}

}  // namespace

void Button::Init(std::string_view normal, std::string_view pressed, Handler<Widget> onClick) {
  SetPictures(normal, pressed);
  SetOnClick(std::move(onClick));
  title_->SetAlign(Align::Center, VerticalAlign::Center);
}

// Sets all three, so leaving out `disabled` passes an empty name over one given earlier; call
// SetDisabledPicture afterwards.
void Button::SetPictures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
  SetPicture(normal);
  pressed_.SetPicture(pressed);
  disabled_.SetPicture(disabled);
}

void Button::SetNineSlice(bool sliced, const Rect& capInsets) {
  for (Skin* skin : {&GetSkin(), &pressed_, &disabled_}) {
    skin->SetSlices(sliced ? std::optional(capInsets) : std::nullopt);
  }
}

void Button::SetTitle(std::string_view text, std::string_view font, float size) {
  title_->SetFont(font);
  title_->SetFontSize(size);
  title_->SetText(text);
}

void Button::Draw(Renderer& renderer, const Affine& toWorld) {
  // A disabled button never shows the pressed picture. If the chosen skin tests false, the normal
  // one is drawn with the shade from StateLook; a special picture gets no shade, as it shows the
  // state itself.
  Skin& special = IsEnabled() ? pressed_ : disabled_;
  if (special && (IsHighlighted() || !IsEnabled())) {
    special.Draw(renderer, toWorld, *this, GetContentRect(), {});
  } else {
    GetSkin().Draw(renderer, toWorld, *this, GetContentRect(), StateLook(*this));
  }
  DrawAsPartOf(*this, *title_, renderer, toWorld * Affine::Translation(GetContentCenter()));
}

void CheckBox::Init(std::string_view clear, std::string_view checked, Handler<CheckBox> onChanged) {
  ImageView::Init(clear);
  mark_.SetPicture(checked);
  onChanged_ = std::move(onChanged);
  SetTouchEnabled(true);
}

void CheckBox::OnClicked() {
  // Flipped first, so the handler already sees the new value in IsChecked.
  checked_ = !checked_;
  onChanged_(*this);
}

void CheckBox::Draw(Renderer& renderer, const Affine& toWorld) {
  GetSkin().Draw(renderer, toWorld, *this, GetContentRect(), StateLook(*this));
  if (!checked_) return;
  // The mark keeps its own size, whatever the size of the box, and takes the same shade.
  mark_.Draw(renderer, toWorld, *this, Rect::Around(GetContentCenter(), mark_.GetSize()), StateLook(*this));
}

}  // namespace engine
