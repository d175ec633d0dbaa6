// Accounts made by the web server, and its copy of the champion progress.
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "data/ports/ChampionScriptPort.h"
#include "data/saving/SaveQueue.h"
#include "data/system/WebAddress.h"
#include "framework/base/Port.h"
#include "framework/core/Json.h"
#include "framework/tool/TextTool.h"

namespace {

constexpr char kGuestMark[] = "WebGetGuestAccount";
constexpr char kChampionMark[] = "GetChampionData";
constexpr char kSocialMark[] = "MarkSocial_";
constexpr int kSocialPlatform = 33;

std::string SocialSalt() { return Deployment::Text("salt.social", "6C1F0B7E52A94D38B0E7C4A19D35F862"); }

void OnChampionData(const std::string& archive) {
  if (auto* scripts = Port<ChampionScriptPort>::Get()) scripts->CompareArchive(archive);
  PushNotification("Notification_GetChampionData", "");
}

}  // namespace

void UserDocData::WebGetGuestAccount() {
  guestRequest_.Start();
  PostWebWithMark(kGuestMark, InterfaceAddress(),
                  fmt::format("action=logtourist_mobile&iphcode={}&flag=android&channel={}",
                              url::Encode(device_.identity), url::Encode(device_.channel)));
}

void UserDocData::WebGetSocialAccount(AccountType type, const std::string& socialId, const std::string& name,
                                      std::uint8_t sex) {
  const int platform = type == AccountType::Social ? kSocialPlatform : 0;
  const std::string signature = Md5Hex(std::to_string(platform) + socialId + SocialSalt());
  const std::string sexField = sex == kUnknownSex ? "" : "&sex=" + url::Encode(sex != 0 ? "女" : "男");
  socialRequest_.Start();
  PostWebWithMark(
      fmt::format("{}{}_{}", kSocialMark, static_cast<int>(type), socialId),
      GameConfig::getInstance()->GetHostURL("iphoneapi/iphreg.php"),
      fmt::format("action=platisbind&plat={}&openid={}&uname={}&sign={}{}&channel={}", platform, url::Encode(socialId),
                  url::Encode(name), signature, sexField, url::Encode(device_.channel)));
}

void UserDocData::UpdataCpDoc(UserId user) {
  if (auto* scripts = Port<ChampionScriptPort>::Get()) scripts->StorageInitWithPath(GetCpDocFileFullName(user));
  // What was paid for before the game last ended goes into this progress.
  GameData().CreditUnconsumedPurchases();
  GetWebWithMark(kChampionMark, InterfaceAddress(fmt::format("action=get_champion_data2&uid={}&atype=2", user)));
}

void UserDocData::USHttpRequestWeb(const std::string& mark, const std::string& body) {
  if (const auto typeAndId = MarkArguments(mark, kSocialMark)) return OnSocialAccount(*typeAndId, body);
  if (body.empty()) return;
  if (mark == kChampionMark) OnChampionData(body);
  if (mark == kGuestMark) OnGuestAccount(body);
}

void UserDocData::OnGuestAccount(const std::string& body) {
  enum { kName = 1, kPassword, kUserId, kItems };
  GameConfig& config = *GameConfig::getInstance();
  config.setiMaxGuestTime(guestRequest_.StopAgainst(config.getiMaxGuestTime()));
  const std::vector<std::string> items = TextTool::explodeStr(",", body);
  if (items.size() < kItems) return;
  accounts_.guest = {.type = AccountType::Guest,
                     .userId = static_cast<UserId>(engine::Value(items[kUserId]).AsInt()),
                     .name = items[kName],
                     .password = items[kPassword]};
  WriteAccountFileInfo();
  // The server keeps the account from now on, and the login that follows must not use one that the folder can forget.
  SaveQueue::Get().Drain();
  PushNotification("Notification_GetGuest", "");
}

void UserDocData::OnSocialAccount(std::string_view typeAndId, const std::string& body) {
  GameConfig& config = *GameConfig::getInstance();
  if (!body.empty()) config.setiMaxSocialTime(socialRequest_.StopAgainst(config.getiMaxSocialTime()));
  const Json::Value reply = json::Parse(body);
  if (json::TextMember(reply, "flag") != "success") return PushNotification("Notification_GetSocial_Failed", "");
  const std::size_t split = typeAndId.find('_');
  PushNotification(
      "Notification_GetSocial",
      fmt::format("{},{},{},{}", typeAndId.substr(0, split), typeAndId.substr(split + 1),
                  json::TextMember(reply, "uname").value_or(""), json::TextMember(reply, "pwd").value_or("")));
}
