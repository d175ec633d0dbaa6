#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"

namespace engine {

// A field to type into, on a nine-slice background. A tap starts editing; Return, Back, a touch elsewhere or disabling
// the box ends it. Lengths count characters.
class EditBox : public ImageView, private TextReceiver {
 public:
  ~EditBox() override;

  void Init(Size size, std::string_view background = {});

  std::string GetText() const;
  // Calls no handler.
  void SetText(std::string_view text);
  void SetFont(std::string_view font, float size);
  void SetTextColor(Color color) { label_->SetColor(color); }
  // Shown while the box is empty. It follows SetFont; style it further through PlaceholderLabel.
  void SetPlaceholder(std::string_view text) { placeholder_->SetText(text); }
  Label& PlaceholderLabel() { return *placeholder_; }
  // 0 is no limit.
  void SetMaxLength(std::size_t length);
  // Shows dots, as for a password.
  void SetMasked(bool masked);
  // Wraps the text from the top left. Return still ends editing.
  void SetMultiline(bool multiline);
  // The first letter of each typed word becomes a capital.
  void SetCapitalizesWords(bool capitalizes) { capitalizesWords_ = capitalizes; }

  void SetOnChanged(Handler<EditBox> handler) { onChanged_ = std::move(handler); }
  void SetOnEnded(Handler<EditBox> handler) { onEnded_ = std::move(handler); }
  // After the ended handler, when it was Return that ended editing.
  void SetOnReturn(Handler<EditBox> handler) { onReturn_ = std::move(handler); }

  bool IsEditing() const;
  void BeginEditing();
  void EndEditing();

  void SetEnabled(bool enabled) override;
  void SetContentSize(Size size) override;
  std::string_view ShownText() const override;

 protected:
  void OnClicked() override;
  void OnExit() override;
  void Draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  void OnText(std::string_view text) override;
  void OnComposition(std::string_view text) override;
  void OnKey(Key key) override;
  void OnFocusLost() override;

  void Insert(char32_t code);
  void Erase(std::size_t index);
  void MoveCaret(std::size_t index);
  void Refresh();
  void ScrollToCaret();
  Rect TextArea() const;
  // In the label's space.
  Rect CaretBox(std::size_t index) const;
  std::size_t IndexNearest(Vec2 world) const;

  std::u32string text_;
  std::u32string composition_;  // Shown at the caret, not yet part of the text.
  std::size_t caret_ = 0;
  std::size_t maxLength_ = 0;
  double caretMovedAt_ = 0;
  Vec2 scroll_;
  bool masked_ = false;
  bool multiline_ = false;
  bool capitalizesWords_ = false;
  Ref<Label> label_ = Create<Label>();
  Ref<Label> placeholder_ = Create<Label>();
  Handler<EditBox> onChanged_;
  Handler<EditBox> onEnded_;
  Handler<EditBox> onReturn_;
};

}  // namespace engine
