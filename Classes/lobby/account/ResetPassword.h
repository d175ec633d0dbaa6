#pragma once

#include "lobby/account/AccountForm.h"

// Changes the password of the game account that is logged in. Success leads to the login scene. Any tag will do.
class ResetPassword : public WebAccountForm {
 public:
  static engine::Ref<ResetPassword> create() { return engine::Create<ResetPassword>(); }

  void Init();
  void BtChange();
  void USHttpRequestWeb(const std::string& mark, const std::string& body) override;
  static void ChangeTimeOut();
  static void BtReLogin();

 private:
  static constexpr Request kRequest{"Mark_ChangeUsePass", "iphoneapi/iphinterface.php", "MODEAL_TAG_LOAD_CHANGEPASS",
                                    "KEY_PASS_ING"};

  engine::EditBox* oldPassword_ = nullptr;
  engine::EditBox* newPassword_ = nullptr;
  engine::EditBox* confirmation_ = nullptr;
};
