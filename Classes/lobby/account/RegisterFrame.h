#pragma once

#include "lobby/account/AccountForm.h"

// Creates a game account on the web server, and has the login scene log in with it.
class RegisterFrame : public WebAccountForm {
 public:
  static constexpr char kTag[] = "MODEAL_TAG_REGISTER";

  static engine::Ref<RegisterFrame> create() { return engine::Create<RegisterFrame>(); }

  void Init();
  void BtRegister();
  void USHttpRequestWeb(const std::string& mark, const std::string& body) override;
  static void RegTimeOut();

 private:
  static constexpr Request kRequest{"Mark_RegisterAccount", "iphoneapi/iphreg.php", "MODEAL_TAG_LOAD_REGACCOUNT",
                                    "KEY_LOAD_REG"};

  engine::EditBox* name_ = nullptr;
  engine::EditBox* password_ = nullptr;
  engine::EditBox* confirmation_ = nullptr;
};
