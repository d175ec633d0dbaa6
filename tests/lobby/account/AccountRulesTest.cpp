/*
 * Runs the account rules over tables of input and compares the one refusal each call returns,
 * where an empty Refusal means accepted. Several rows break more than one rule, so they fix the
 * order of the checks as well. The last test reads comma-separated logins.
 */
#include "framework/base/Charset.h"
#include "lobby/account/AccountRules.h"

namespace {

using namespace account;

TEST(AccountRules, LoginAndRegistrationNameTheFirstFault) {
  constexpr Refusal kName = "KEY_TIP_LOGIN_NICKRULE", kRule = "KEY_TIP_LOGIN_PASSRULE", kWeak = "KEY_TIP_WEEKPASSROD";
  // Name length counts in GBK bytes, 4 to 12: six Chinese characters make 12 and pass, one digit
  // more fails. Passwords take 6 to 16 characters. Registration reports a mismatch before a broken
  // rule, and it alone refuses weak passwords.
  const struct {
    std::string name, password, confirmation;
    Refusal login, registration;
  } cases[] = {
      {"ab_cd", "maple7", "maple7", {}, {}},
      {"abc", "x", "y", kName, kName},
      {"ab-cd", "maple7", "maple7", kName, kName},
      {"六个汉字刚好", "sixteen_letters1", "sixteen_letters1", {}, {}},
      {"六个汉字刚好1", "maple7", "maple7", kName, kName},
      {"運動", "maple7", "maple7", {}, {}},  // In GBK the first one's second byte is a backslash.
      {"😀😀😀😀", "maple7", "maple7", kName, kName},
      {"pool99", "maple", "other", kRule, "KEY_TIP_LOGIN_PASSDIFF"},
      {"pool99", "seventeen_letters", "seventeen_letters", kRule, kRule},
      {"pool99", "maple,7", "maple,7", kRule, kRule},
      {"pool99", "abcdef", "abcdef", {}, kWeak},
      {"pool99", "mypool99x", "mypool99x", {}, kWeak},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckLogin(c.name, c.password), c.login) << c.name << ' ' << c.password;
    EXPECT_EQ(CheckRegistration(c.name, {c.password, c.confirmation}), c.registration) << c.name << ' ' << c.password;
  }
}

TEST(AccountRules, APasswordChangeNamesTheFirstFault) {
  const struct {
    std::string old, password, confirmation;
    Refusal refusal;
  } cases[] = {
      {"chalk42", "maple7", "maple7", {}},
      {"chalk43", "x", "y", "KEY_PASS_OLDERR"},
      {"chalk42", "x", "y", "KEY_PASS_NEWNORULE"},
      {"chalk42", "chalk42", "y", "KEY_PASS_NEWDIFF_EX"},
      {"chalk42", "Annie12", "y", "KEY_PASS_NEWDIFF"},
      {"chalk42", "Annie12", "Annie12", "KEY_TIP_WEEKPASSROD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckPasswordChange("Annie", PasswordDigest("chalk42"), c.old, {c.password, c.confirmation}), c.refusal);
  }
}

TEST(AccountRules, ASocialNameMayHoldCommas) {
  // The first two commas and the last one part the fields, and what lies between them is the name.
  // Three fields, as below, leave no name and are refused.
  const AccountInfo account = ReadSocialLogin("3,1001,李, Jr.,digest").value();
  EXPECT_EQ(account.type, AccountType::Social);
  EXPECT_EQ(account.socialId.View(), "1001");
  EXPECT_EQ(charset::GbkToUtf8(account.name.View()), "李, Jr.");
  EXPECT_EQ(account.password.View(), "digest");
  EXPECT_FALSE(ReadSocialLogin("3,1001,digest"));
  EXPECT_FALSE(ReadTypedLogin("Annie"));
}

}  // namespace
