/*
 * Holds an editable text as UTF-32, so that an index counts code points and not bytes, together
 * with the caret and the input method's pending composition. While the box has the text focus,
 * input arrives through OnText, OnComposition and OnKey. Edits end in MoveCaret, whose Refresh
 * rebuilds the label and then scrolls it to the caret. Draw clips both to the text area. The
 * destructor and OnExit give the focus up, so that Input does not keep a box that has gone.
 */
#include "engine/widgets/EditBox.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr float kSidePadding = 10;
constexpr float kMultilinePadding = 8;
constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 1;
constexpr char32_t kMask = U'•';
constexpr Color kPlaceholderColor{140, 152, 176};

}  // namespace

EditBox::~EditBox() { Input::Get().ReleaseTextFocus(*this); }

void EditBox::Init(Size size, std::string_view background) {
  ImageView::Init(background);
  SetNineSlice(true);
  SetTouchEnabled(true);
  label_->SetAnchor(anchor::kBottomLeft);
  placeholder_->Place({.anchor = anchor::kBottomLeft, .color = kPlaceholderColor});
  SetContentSize(size);
}

std::string EditBox::GetText() const { return EncodeUtf8(text_); }

void EditBox::SetText(std::string_view text) {
  text_ = DecodeUtf8(text);
  if (maxLength_ > 0 && text_.size() > maxLength_) text_.resize(maxLength_);
  MoveCaret(text_.size());
}

void EditBox::SetFont(std::string_view font, float size) {
  for (Label* label : {label_.Get(), placeholder_.Get()}) {
    label->SetFont(font);
    label->SetFontSize(size);
  }
  Refresh();
}

void EditBox::SetMaxLength(std::size_t length) {
  maxLength_ = length;
  // Going through SetText again cuts the present text to the new limit and puts the caret at its
  // end.
  SetText(GetText());
}

void EditBox::SetMasked(bool masked) {
  masked_ = masked;
  Refresh();
}

void EditBox::SetMultiline(bool multiline) {
  multiline_ = multiline;
  Refresh();
}

void EditBox::SetEnabled(bool enabled) {
  ImageView::SetEnabled(enabled);
  if (!enabled) EndEditing();
}

void EditBox::SetContentSize(Size size) {
  ImageView::SetContentSize(size);
  Refresh();
}

std::string_view EditBox::ShownText() const {
  return label_->GetText().empty() ? placeholder_->GetText() : label_->GetText();
}

bool EditBox::IsEditing() const { return Input::Get().GetTextFocus() == static_cast<const TextReceiver*>(this); }

void EditBox::BeginEditing() {
  // The focus comes first, because ScrollToCaret follows the caret only while IsEditing is true.
  if (!IsEditing()) Input::Get().SetTextFocus(*this, GetWorldBox());
  MoveCaret(text_.size());
}

void EditBox::EndEditing() {
  if (!IsEditing()) return;
  // Released before OnFocusLost, so the refresh there scrolls the text back to its start and the
  // ended handler finds the box no longer editing.
  Input::Get().ReleaseTextFocus(*this);
  OnFocusLost();
}

void EditBox::OnClicked() {
  if (!IsEditing()) return BeginEditing();
  MoveCaret(IndexNearest(GetTouch().location));
}

void EditBox::OnExit() { Input::Get().ReleaseTextFocus(*this); }

void EditBox::OnFocusLost() {
  OnComposition({});
  onEnded_(*this);
}

void EditBox::OnText(std::string_view text) {
  const std::size_t lengthBefore = text_.size();
  for (const char32_t code : DecodeUtf8(text)) Insert(code);
  // Insert does not refresh. Clearing the composition does so once, after the last character.
  OnComposition({});
  if (text_.size() != lengthBefore) onChanged_(*this);
}

void EditBox::OnComposition(std::string_view text) {
  composition_ = DecodeUtf8(text);
  MoveCaret(caret_);
}

void EditBox::OnKey(Key key) {
  if (!composition_.empty()) return;  // The key belongs to the input method.
  // Keeps the box alive if a handler drops the last other reference; Return still uses it after
  // the ended handler has run.
  const Ref<EditBox> held = this;
  switch (key) {
    case Key::Back:
      return EndEditing();
    case Key::Return:
      EndEditing();
      return onReturn_(*this);
    case Key::Backspace:
      return caret_ > 0 ? Erase(caret_ - 1) : void();
    case Key::Delete:
      return Erase(caret_);
    case Key::Left:
      // At 0 the subtraction would wrap to the largest size_t, which MoveCaret would clamp to the
      // end of the text.
      return MoveCaret(caret_ > 0 ? caret_ - 1 : 0);
    case Key::Right:
      return MoveCaret(caret_ + 1);
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(text_.size());
  }
}

void EditBox::Insert(char32_t code) {
  // Control characters are dropped, line breaks among them, even in a multiline box.
  if (code < U' ' || (maxLength_ > 0 && text_.size() >= maxLength_)) return;
  const bool startsWord = caret_ == 0 || text_[caret_ - 1] == U' ';
  if (capitalizesWords_ && startsWord && code >= U'a' && code <= U'z') code -= U'a' - U'A';
  text_.insert(caret_++, 1, code);
}

void EditBox::Erase(std::size_t index) {
  if (index >= text_.size()) return;
  text_.erase(index, 1);
  MoveCaret(index);
  onChanged_(*this);
}

void EditBox::MoveCaret(std::size_t index) {
  caret_ = std::min(index, text_.size());
  // Restarts the blink, so the caret is visible right after each move.
  caretMovedAt_ = Director::Get().GetTime();
  Refresh();
}

void EditBox::Refresh() {
  std::u32string shown = std::u32string(text_).insert(caret_, composition_);
  // Masks the composition as well, one dot for each code point.
  if (masked_) shown.assign(shown.size(), kMask);
  const Rect area = TextArea();
  const VerticalAlign align = multiline_ ? VerticalAlign::Top : VerticalAlign::Center;
  label_->SetAlign(Align::Left, align);
  label_->SetContentSize({0, area.height});
  label_->SetMaxWidth(multiline_ ? area.width : 0);
  label_->SetText(EncodeUtf8(shown));
  placeholder_->SetAlign(Align::Left, align);
  placeholder_->Place({.at = area.Origin(), .size = area.GetSize()});
  ScrollToCaret();
}

void EditBox::ScrollToCaret() {
  const Rect area = TextArea();
  // While editing, the caret stands after the composition. Otherwise index 0 brings the start of
  // the text into view.
  const Rect caret = CaretBox(IsEditing() ? caret_ + composition_.size() : 0);
  // The furthest the text may shift left: with an area 200 wide and a label of 300 it is 200 - 2 -
  // 300 = -102, and 0 for a text that fits.
  const float spareLength = std::min(0.0f, area.width - kCaretWidth - label_->GetWidth());
  if (multiline_) {
    scroll_ = {0, std::max(0.0f, -caret.y)};
  } else {
    // Shifts no more than needed. In an area 200 wide, a caret at x 250 of a 300 wide label has
    // its right edge at 252, so the scroll goes from 0 to -52. Moving the caret back to x 10 then
    // gives -10. The spare length closes the blank left at the right after erasing.
    scroll_ = {std::max({std::min(scroll_.x, area.width - caret.MaxX()), -caret.x, spareLength}), 0};
  }
  label_->SetPosition(area.Origin() + scroll_);
}

Rect EditBox::TextArea() const { return GetContentRect().Grown(-kSidePadding, multiline_ ? -kMultilinePadding : 0); }

Rect EditBox::CaretBox(std::size_t index) const {
  const TextLayout& layout = label_->GetLayout();
  // An index past the last letter, as in an empty text, takes the pen position at the end.
  const Vec2 pen = index < layout.letters.size() ? layout.letters[index].pen : layout.endPen;
  return {pen.x, pen.y - kDescent * layout.fontSize, kCaretWidth, label_->GetLineHeight()};
}

std::size_t EditBox::IndexNearest(Vec2 world) const {
  // The label's position already includes the scroll, so this gives a point in the space that
  // CaretBox uses.
  const Vec2 point = ToLocal(world) - label_->GetPosition();
  const auto distance = [&](std::size_t index) { return CaretBox(index).Center().DistanceTo(point); };
  std::size_t nearest = 0;
  for (std::size_t index = 1; index <= text_.size(); ++index) {
    if (distance(index) < distance(nearest)) nearest = index;
  }
  return nearest;
}

void EditBox::Draw(Renderer& renderer, const Affine& toWorld) {
  ImageView::Draw(renderer, toWorld);
  // Wider by the caret on both sides, so that a caret at the edge is not cut.
  renderer.PushClipBox(toWorld.Bounds(TextArea().Grown(kCaretWidth, 0)));
  DrawAsPartOf(*this, label_->GetText().empty() ? *placeholder_ : *label_, renderer, toWorld);
  // Shown for the first half of each period: 1.3 seconds after a move leaves 0.3 and draws it, 1.7
  // leaves 0.7 and does not.
  if (IsEditing() && std::fmod(Director::Get().GetTime() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2) {
    const Rect caret = CaretBox(caret_ + composition_.size()).Moved(label_->GetPosition());
    renderer.FillRect(caret, label_->GetColor() * GetDisplayedColor(), toWorld);
  }
  renderer.PopClipBox();
}

}  // namespace engine
