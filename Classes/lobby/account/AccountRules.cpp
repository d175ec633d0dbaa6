#include "lobby/account/AccountRules.h"

#include "framework/core/Notification.h"
#include "framework/tool/TextTool.h"

namespace account {
namespace {

// In GBK bytes, of which a Chinese character takes two.
struct Length {
  std::size_t least, most;
};

constexpr Length kNameLength{4, 12};
constexpr Length kPasswordLength{6, 16};

// Symbols are sought in the UTF-8, because the second byte of a GBK character may look like one.
bool Obeys(std::string_view text, Length length) {
  const std::size_t bytes = TextTool::UTF8TOGBK(text).size();
  return bytes >= length.least && bytes <= length.most && TextTool::bHaveSymbol(text);
}

bool IsWeak(std::string_view gbkName, std::string_view password) {
  return TextTool::bWeekPassWord(gbkName, TextTool::UTF8TOGBK(password));
}

}  // namespace

Refusal CheckLogin(std::string_view name, std::string_view password) {
  if (!Obeys(name, kNameLength)) return "KEY_TIP_LOGIN_NICKRULE";
  if (!Obeys(password, kPasswordLength)) return "KEY_TIP_LOGIN_PASSRULE";
  return std::nullopt;
}

Refusal CheckRegistration(std::string_view name, const NewPassword& typed) {
  if (!Obeys(name, kNameLength)) return "KEY_TIP_LOGIN_NICKRULE";
  if (typed.password != typed.confirmation) return "KEY_TIP_LOGIN_PASSDIFF";
  if (!Obeys(typed.password, kPasswordLength)) return "KEY_TIP_LOGIN_PASSRULE";
  if (IsWeak(TextTool::UTF8TOGBK(name), typed.password)) return "KEY_TIP_WEEKPASSROD";
  return std::nullopt;
}

Refusal CheckPasswordChange(std::string_view gbkName, std::string_view storedDigest, std::string_view oldPassword,
                            const NewPassword& typed) {
  if (!Obeys(oldPassword, kPasswordLength) || PasswordDigest(oldPassword) != storedDigest) return "KEY_PASS_OLDERR";
  if (!Obeys(typed.password, kPasswordLength)) return "KEY_PASS_NEWNORULE";
  if (typed.password == oldPassword) return "KEY_PASS_NEWDIFF_EX";
  if (typed.password != typed.confirmation) return "KEY_PASS_NEWDIFF";
  if (IsWeak(gbkName, typed.password)) return "KEY_TIP_WEEKPASSROD";
  return std::nullopt;
}

std::string PasswordDigest(std::string_view password) { return TextTool::GetMd5Str(TextTool::UTF8TOGBK(password)); }

void PostTypedLogin(std::string_view name, std::string_view password) {
  PushNotification("Notification_LoginPool", TextTool::UTF8TOGBK(name) + "," + PasswordDigest(password));
}

std::optional<AccountInfo> ReadTypedLogin(std::string_view value) {
  const std::size_t comma = value.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  return AccountInfo{
      .type = AccountType::Password, .name = value.substr(0, comma), .password = value.substr(comma + 1)};
}

// "type,social id,name,digest". Commas beyond the three belong to the name.
std::optional<AccountInfo> ReadSocialLogin(std::string_view value) {
  if (std::ranges::count(value, ',') < 3) return std::nullopt;
  const std::size_t id = value.find(',') + 1, name = value.find(',', id) + 1, digest = value.rfind(',') + 1;
  return AccountInfo{.type = static_cast<AccountType>(engine::Value(value.substr(0, id - 1)).AsInt()),
                     .name = TextTool::UTF8TOGBK(value.substr(name, digest - 1 - name)),
                     .password = value.substr(digest),
                     .socialId = value.substr(id, name - 1 - id)};
}

}  // namespace account
