// What the account forms accept, and how an account reaches the login scene. Typed texts are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/login/AccountInfo.h"

namespace account {

// The dictionary key that says what is wrong; nothing when the input may be sent.
using Refusal = std::optional<std::string_view>;

struct NewPassword {
  std::string password;
  std::string confirmation;
};

Refusal CheckLogin(std::string_view name, std::string_view password);
Refusal CheckRegistration(std::string_view name, const NewPassword& typed);
Refusal CheckPasswordChange(std::string_view gbkName, std::string_view storedDigest, std::string_view oldPassword,
                            const NewPassword& typed);

// All that is ever sent or stored of a password: the MD5 of its GBK bytes.
std::string PasswordDigest(std::string_view password);

// Has the login scene log in with them.
void PostTypedLogin(std::string_view name, std::string_view password);
// The values of "Notification_LoginPool" and of "Notification_GetSocial"; nothing when fields are missing.
std::optional<AccountInfo> ReadTypedLogin(std::string_view value);
std::optional<AccountInfo> ReadSocialLogin(std::string_view value);

}  // namespace account
