/*
 * Registers a game account over the web and logs in with it. BtRegister checks the three fields
 * and posts the form; the answer comes back later through USHttpRequestWeb, or RegTimeOut reports
 * the failure. The typed texts stay in the fields meanwhile, because the login after a success
 * reads them again.
 */
#include "lobby/account/RegisterFrame.h"

#include <fmt/format.h>

#include <cstdlib>

#include "data/UserDocData.h"
#include "framework/base/Url.h"
#include "framework/config/Shortcuts.h"
#include "framework/platform/Utility.h"
#include "lobby/account/AccountRules.h"
#include "lobby/login/LoginParts.h"

namespace {

// The confirmation itself is not sent: m_pwd and m_spwd both carry the digest of the password.
// Name, device and channel are encoded, since a "&" or "=" in them would break up the form.
std::string RegistrationForm(std::string_view name, std::string_view password) {
  const std::string digest = account::PasswordDigest(password);
  // The form has no field for this, so 0 or 1 is drawn at random.
  const int sex = std::rand() % 2;
  return fmt::format("action=memberInsert&uname={}&m_pwd={}&m_spwd={}&mobileno={}&email=&sex={}&channel={}",
                     url::Encode(name), digest, digest, url::Encode(UserDoc().getstrDeviceIdentify()), sex,
                     url::Encode(Utility::getChannelName()));
}

}  // namespace

void RegisterFrame::Init() {
  BuildFrame("KEY_LOGIN_REGISTER", CaptionSizeForLanguage(), [this] { BtRegister(); });
  name_ = AddNameRow(Loc("KEY_LOGIN_MAXCHAR", "4-12"));
  password_ = AddPasswordRow("PasswordField", "KEY_LOGIN_PASSWORD", Loc("KEY_LOGIN_MAXCHAR", "6-16"));
  confirmation_ = AddPasswordRow("ConfirmationField", "KEY_LOGIN_PSDAGAIN", Loc("KEY_LOGIN_REPSD"));
}

void RegisterFrame::BtRegister() {
  PlayButtonSound();
  const std::string name = name_->GetText();
  const account::NewPassword typed{password_->GetText(), confirmation_->GetText()};
  if (const auto refusal = account::CheckRegistration(name, typed)) return login::ShowRefusal(*refusal);
  Post(kRequest, RegistrationForm(name, typed.password), RegTimeOut);
}

void RegisterFrame::USHttpRequestWeb(const std::string& mark, const std::string& body) {
  if (!TakeReply(kRequest, mark, body)) return;
  if (body == "false 1") return ShowFailure("KEY_NICKNAME_UNSUCCESS");
  if (body == "false 2") return ShowFailure("KEY_NICKNAME_HAVEFAILED");
  if (body == "false 4") return ShowFailure("KEY_NICKNAME_INVALID");
  if (body != "true") return;
  // Must come before CloseWindow, as the fields belong to this form.
  account::PostTypedLogin(name_->GetText(), password_->GetText());
  CloseWindow();
}

void RegisterFrame::RegTimeOut() { ShowFailure("KEY_TIP_LOGIN_PREGFAIL"); }
