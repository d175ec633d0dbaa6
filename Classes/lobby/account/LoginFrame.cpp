/*
 * Builds the login form for a game account and passes on what is typed. Init must create both
 * fields before it calls RestoreInput, which writes to them. BtLogin posts the texts to the login
 * scene when CheckLogin has no objection, while BtRegister opens the registration form as a
 * further modal layer.
 */
#include "lobby/account/LoginFrame.h"

#include "data/UserDocData.h"
#include "framework/base/Charset.h"
#include "framework/ui/UiKit.h"
#include "lobby/account/AccountRules.h"
#include "lobby/account/RegisterFrame.h"
#include "lobby/login/LoginParts.h"

void LoginFrame::Init() {
  BuildFrame(
      {.titleKey = "KEY_LOGIN_TITLE", .box = {521, 361}, .firstRowY = 235, .captionSize = CaptionSizeForLanguage()});
  name_ = AddNameRow(Loc("KEY_LOGIN_INPUTACCOUNT"));
  password_ = AddPasswordRow("PasswordField", "KEY_LOGIN_PASSWORD", Loc("KEY_LOGIN_INPUTPASSWORD"));
  AddButton("Register", {-116, 70}, ButtonColor::Blue, "KEY_LOGIN_REGISTER", [this] { BtRegister(); });
  AddButton("Submit", {116, 70}, ButtonColor::Green, "KEY_LOGIN_TITLE", [this] { BtLogin(); });
  RestoreInput();
}

void LoginFrame::RestoreInput() {
  const AccountInfo& last = UserDoc().getaccountFileInfo().last;
  // The account file holds the name in GBK and the field takes UTF-8. After a login of another
  // type the name stays empty.
  name_->SetText(last.type == AccountType::Password ? charset::GbkToUtf8(last.name.View()) : "");
  password_->SetText("");
}

void LoginFrame::BtLogin() {
  PlayButtonSound();
  const std::string name = name_->GetText(), password = password_->GetText();
  if (const auto refusal = account::CheckLogin(name, password)) return login::ShowRefusal(*refusal);
  account::PostTypedLogin(name, password);
}

void LoginFrame::BtRegister() {
  PlayButtonSound();
  ModalManager::getInstance()->AddModalLayer(RegisterFrame::create(), RegisterFrame::kTag);
}
