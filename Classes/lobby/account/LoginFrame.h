#pragma once

#include "lobby/account/AccountForm.h"

// Asks for a game account's name and password, and hands them to the login scene, which closes it.
class LoginFrame : public AccountForm {
 public:
  static constexpr char kTag[] = "MODEAL_TAG_LOGINFRAME";

  static engine::Ref<LoginFrame> create() { return engine::Create<LoginFrame>(); }

  void Init();
  // Empties the form, but for the name of a game account that was used last.
  void RestoreInput();
  void BtLogin();
  void BtRegister();

 private:
  engine::EditBox* name_ = nullptr;
  engine::EditBox* password_ = nullptr;
};
