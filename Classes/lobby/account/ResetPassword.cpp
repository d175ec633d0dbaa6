/*
 * Changes a password on the web server and then sends the player back to log in. BtChange checks
 * the typed texts against the stored account before it posts; the reply arrives in
 * USHttpRequestWeb. A success clears the stored password and shows a message whose callback is
 * BtReLogin.
 */
#include "lobby/account/ResetPassword.h"

#include <fmt/format.h>

#include "data/UserDocData.h"
#include "framework/core/Json.h"
#include "framework/ui/UiKit.h"
#include "lobby/account/AccountRules.h"
#include "lobby/login/JxLoginLayer.h"
#include "lobby/login/LoginParts.h"

void ResetPassword::Init() {
  constexpr float kCaptionSize = 20;
  BuildFrame("KEY_RESET_PSD", kCaptionSize, [this] { BtChange(); });
  const std::string lengthHint = Loc("KEY_LOGIN_MAXCHAR", "6-16");
  oldPassword_ = AddPasswordRow("OldPasswordField", "KEY_INPUT_OLDPD", lengthHint);
  newPassword_ = AddPasswordRow("PasswordField", "KEY_INPUT_NEWPD", lengthHint);
  confirmation_ = AddPasswordRow("ConfirmationField", "KEY_INPUT_REPD", Loc("KEY_LOGIN_REPSD"));
}

void ResetPassword::BtChange() {
  PlayButtonSound();
  const AccountInfo& last = UserDoc().getaccountFileInfo().last;
  const std::string old = oldPassword_->GetText();
  const account::NewPassword typed{newPassword_->GetText(), confirmation_->GetText()};
  // The old password is checked here against the stored digest, so a refused input costs no
  // request.
  const auto refusal =
      account::CheckPasswordChange(UserDoc().getuserInfo().name.View(), last.password.View(), old, typed);
  if (refusal) return login::ShowRefusal(*refusal);
  // Both passwords go out as digests, in the same form as the stored one.
  const std::string form = fmt::format("action=modifypwd&uid={}&oldpwd={}&newpwd={}", last.userId,
                                       account::PasswordDigest(old), account::PasswordDigest(typed.password));
  Post(kRequest, form, ChangeTimeOut);
}

void ResetPassword::USHttpRequestWeb(const std::string& mark, const std::string& body) {
  if (!TakeReply(kRequest, mark, body)) return;
  // A reply whose status is anything but "ok" counts as a failure.
  if (json::TextMember(json::Parse(body), "status") != "ok") return ShowFailure("KEY_CHANGEPASS_FAILED");
  // The stored digest belongs to the old password, so it is dropped before the player is led to a
  // new login.
  UserDoc().CleanLastAccountPass();
  MsgDlg::ShowMsgDlg(kResultTag, "KEY_CHANGEPASS_SUCESS", "KEY_MSG_RE_LOGIN", [] { BtReLogin(); });
}

void ResetPassword::ChangeTimeOut() { ShowFailure("KEY_CHANGEPASS_FAILED"); }

void ResetPassword::BtReLogin() {
  PlayButtonSound();
  JxLoginLayer::Open(false);
}
