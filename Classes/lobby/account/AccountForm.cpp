#include "lobby/account/AccountForm.h"

#include "framework/config/GameConfig.h"
#include "framework/ui/UiKit.h"
#include "lobby/login/LoginParts.h"

using namespace engine;

namespace {

constexpr float kTitleSize = 26;
constexpr float kRowPitch = 65;
constexpr Size kFieldSize{316, 46};
constexpr Size kCaptionRoom{136, 56};
constexpr Color kCaptionColor{137, 188, 245};
constexpr Size kButtonSize{220, 78};
constexpr std::size_t kMostNameLetters = 18;
constexpr std::size_t kMostPasswordLetters = 16;

}  // namespace

float AccountForm::CaptionSizeForLanguage() {
  const Language language = GameConfig::getInstance()->getappLanguage();
  return language == Language::SimplifiedChinese || language == Language::TraditionalChinese ? 24 : 20;
}

void AccountForm::BuildFrame(const Layout& layout) {
  ModalLayerEx::Init();
  SetLayerType(LayerAppearType::Drop);
  nextRowY_ = layout.firstRowY;
  captionSize_ = layout.captionSize;
  const float titleY = layout.box.height - 45;
  box_ = Add<NineSlice>({.at = DesignCenter() + Vec2(0, layout.rise)}, "Common_Bg_Small.png", layout.box);
  box_->Add<Sprite>({.at = {38, titleY}}, "Common_white_point.png");
  box_->Add<Label>({.at = {54, titleY}, .anchor = anchor::kLeft}, Loc(layout.titleKey), LocFont(), kTitleSize);
  menu_ = box_->Add<Menu>();
  login::AddCloseButton(*menu_, {476, titleY - 2}, [this] { BtClose(); });
}

EditBox* AccountForm::AddRow(std::string_view name, std::string_view captionKey, const std::string& placeholder) {
  const float y = std::exchange(nextRowY_, nextRowY_ - kRowPitch);
  box_->Add<Label>({.at = {160, y}, .anchor = anchor::kRight}, Loc(captionKey),
                   TextStyle{.font = LocFont(),
                             .size = captionSize_,
                             .color = kCaptionColor,
                             .align = Align::Right,
                             .verticalAlign = VerticalAlign::Center,
                             .box = kCaptionRoom});
  auto* field =
      box_->Add<EditBox>({.at = {174, y}, .anchor = anchor::kLeft, .name = name}, kFieldSize, "Common_Gray.png");
  field->SetFont(kSystemFont, 28);
  field->SetPlaceholder(placeholder);
  field->PlaceholderLabel().SetFontSize(24);
  return field;
}

EditBox* AccountForm::AddNameRow(const std::string& placeholder) {
  EditBox* field = AddRow("NameField", "KEY_LOGIN_NICKNAME", placeholder);
  field->SetCapitalizesWords(true);
  field->SetMaxLength(kMostNameLetters);
  return field;
}

EditBox* AccountForm::AddPasswordRow(std::string_view name, std::string_view captionKey,
                                     const std::string& placeholder) {
  EditBox* field = AddRow(name, captionKey, placeholder);
  field->SetMasked(true);
  field->SetMaxLength(kMostPasswordLetters);
  return field;
}

void AccountForm::AddButton(std::string_view name, Vec2 offset, ButtonColor color, std::string_view textKey,
                            Callback onPress) {
  const bool green = color == ButtonColor::Green;
  menu_->AddChild(MenuItemSpriteEx::create(green ? "Common_Bt_Green3_Normal.png" : "Common_Bt_Blue3_Normal.png",
                                           green ? "Common_Bt_Green3_Press.png" : "Common_Bt_Blue3_Press.png", "",
                                           std::move(onPress), kButtonSize, Loc(textKey), kTitleSize),
                  {.at = offset + Vec2(box_->GetWidth() / 2, 0), .name = name});
}

void AccountForm::BtClose() {
  PlayButtonSound();
  CloseWindow();
}

void WebAccountForm::BuildFrame(std::string_view titleKey, float captionSize, Callback onSubmit) {
  AccountForm::BuildFrame(
      {.titleKey = titleKey, .box = {521, 421}, .rise = 30, .firstRowY = 305, .captionSize = captionSize});
  AddButton("Submit", {0, 80}, ButtonColor::Green, "KEY_SIGNUP_MODIFY", std::move(onSubmit));
}

void WebAccountForm::Post(const Request& request, const std::string& form, Callback onTimeOut) {
  constexpr float kTimeoutSeconds = 18;
  constexpr int kDelayTenths = 5;
  PostWebWithMark(request.mark, GameConfig::getInstance()->GetHostURL(request.path), form);
  LoadDlg::ShowLoadDlg(request.dialogTag, request.dialogTextKey, kTimeoutSeconds, std::move(onTimeOut), kDelayTenths);
}

bool WebAccountForm::TakeReply(const Request& request, const std::string& mark, const std::string& body) {
  if (mark != request.mark || body.empty()) return false;
  ModalManager::getInstance()->RemoveModalLayer(request.dialogTag);
  return true;
}

void WebAccountForm::ShowFailure(std::string_view textKey) {
  TipDlg::showTipDlg(kResultTag, textKey, Tips_Type::Alert);
}
