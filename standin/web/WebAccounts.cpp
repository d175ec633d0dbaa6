/*
 * Makes accounts and changes their passwords for guests, social logins and registered players.
 * What travels as a password here is a digest of 32 hex digits, either sent by the client or made
 * up and handed out in the answer. Names pass the same rules on each way in: Register refuses a
 * bad or taken one, while guests and new social accounts get a name from FreeName.
 */
#include <fmt/format.h>

#include "framework/base/Charset.h"
#include "framework/base/Md5.h"
#include "standin/core/JsonMembers.h"
#include "standin/core/Secrets.h"
#include "standin/web/WebApi.h"

namespace standin {
namespace {

constexpr std::size_t kDigestDigits = 32;
constexpr std::size_t kShortestName = 4;  // In GBK bytes.
constexpr std::size_t kLongestName = 12;
constexpr std::string_view kNotInNames = "!\"#$%&'()*,-@<>?[\\]^{}";

constexpr const char* kRegistrationFailed = "false 1";
constexpr const char* kNameTaken = "false 2";
constexpr const char* kNameInvalid = "false 4";

// Upper-case hex digits fail too, so a digest has one spelling and can be compared as text.
bool IsDigest(std::string_view text) {
  return text.size() == kDigestDigits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Looks at single bytes. Those of a multi-byte UTF-8 letter are 0x80 or above and pass, which
// needs the unsigned type. The comma is barred, and CreateGuest relies on that to separate its
// fields.
bool IsAllowedInName(unsigned char letter) {
  return letter >= ' ' && kNotInNames.find(static_cast<char>(letter)) == std::string_view::npos;
}

bool IsValidName(std::string_view name) {
  // Length counts in GBK, where a Chinese character takes two bytes: two of them reach the minimum
  // of 4, though they are 6 bytes in UTF-8.
  const std::size_t length = charset::Utf8ToGbk(name).size();
  return length >= kShortestName && length <= kLongestName && std::ranges::all_of(name, IsAllowedInName);
}

// For accounts whose password the player never sees.
std::string MakeDigest() { return Md5Hex(RandomHex(kDigestDigits)); }

}  // namespace

// As much of the wish as makes a free name, or else the prefix and a number.
std::string WebApi::FreeName(std::string_view wish, std::string_view prefix) {
  std::string allowed;
  std::ranges::copy_if(wish, std::back_inserter(allowed), IsAllowedInName);
  std::string name = charset::GbkToUtf8(MPMSG::FitGbk(charset::Utf8ToGbk(allowed), kLongestName));
  // A wish that is valid and free skips the loop. The remainder keeps at most seven digits, so
  // "Guest" with 2345678 from 12345678 just fits the 12 bytes, and "Pal" with one digit just
  // reaches 4.
  for (UserId number = world_.accounts.NextId(); !IsValidName(name) || world_.accounts.FindByName(name); ++number) {
    name = fmt::format("{}{}", prefix, number % 10'000'000);
  }
  return name;
}

// A device identity is no secret, so it never leads back to an earlier guest.
WebReply WebApi::CreateGuest(const WebRequest&) {
  const std::string digest = MakeDigest();
  const Account& guest = world_.accounts.Create(FreeName("", "Guest"), digest);
  return fmt::format("ok,{},{},{}", guest.name, digest, guest.id);
}

// Only a password's hash is kept, so every social login hands out a new one.
WebReply WebApi::BindSocial(const WebRequest& request) {
  const std::string socialId = request.Text("openid"), digest = MakeDigest();
  // The signature covers platform, id and this run's salt, so one made with an earlier run's salt
  // fails.
  if (socialId.empty() || request.Text("sign") != Md5Hex(request.Text("plat") + socialId + socialSalt_)) {
    return R"({"flag":"failure"})";
  }
  Account* account = world_.accounts.FindBySocialId(socialId);
  // Name and sex from the request count at the first login; later ones keep what the account has.
  if (!account) {
    account = &world_.accounts.Create(FreeName(request.Text("uname"), "Pal"), digest);
    account->socialId = socialId;
    account->face = account->sexAndHead = request.Text("sex") == "女";
  }
  world_.accounts.SetPassword(*account, digest);
  return JsonText(MemberWriter{}("flag", std::string("success"))("uname", account->name)("pwd", digest).json);
}

WebReply WebApi::Register(const WebRequest& request) {
  const std::string name = request.Text("uname"), digest = request.Text("m_pwd");
  if (!IsValidName(name)) return kNameInvalid;
  if (world_.accounts.FindByName(name)) return kNameTaken;
  // Both fields must hold the same well-formed digest.
  if (!IsDigest(digest) || digest != request.Text("m_spwd")) return kRegistrationFailed;
  Account& account = world_.accounts.Create(name, digest);
  account.face = account.sexAndHead = request.Number("sex") != 0;
  world_.accounts.Save(account);
  return "true";
}

WebReply WebApi::ChangePassword(const WebRequest& request) {
  Account* const account = UserOf(request);
  // An unknown user, a malformed new digest and a wrong old password get the same answer. The new
  // digest is checked for form before anything is stored.
  if (!account || !IsDigest(request.Text("newpwd")) ||
      !PasswordMatches(account->passwordHash, request.Text("oldpwd"))) {
    return R"({"status":"error"})";
  }
  world_.accounts.SetPassword(*account, request.Text("newpwd"));
  return R"({"status":"ok"})";
}

}  // namespace standin
