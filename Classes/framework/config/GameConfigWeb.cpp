/*
 * Asks the web API for switches and numbers, builds the request URLs and applies the replies. A
 * request carries a mark, and USHttpRequestWeb uses the mark of a reply to decide how its body is
 * read. SetAppNet stores the network before it builds a URL, because GetHostURL picks the host
 * from it. The switches land in server_, where RealRoomType reads one of them, while the numbers
 * go to the saved settings.
 */
#include <fmt/format.h>

#include <cmath>

#include "engine/services/Settings.h"
#include "framework/base/Port.h"
#include "framework/base/Url.h"
#include "framework/config/GameConfig.h"
#include "framework/config/Shortcuts.h"
#include "framework/config/WebApi.h"
#include "framework/core/AppGlobals.h"
#include "framework/core/Json.h"
#include "framework/platform/Utility.h"
#include "framework/ports/SystemDataPort.h"
#include "framework/ports/UserDocPort.h"
#include "framework/ui/dialogs/TipDlg.h"

namespace {

constexpr char kConfigurationMark[] = "MARK_GETCONFIG";
constexpr char kSurveyMark[] = "MARK_ANSITION";
constexpr char kLikeRewardMark[] = "Mark_GetFacebookLike";

struct SeatingVariants {
  int free;
  int fixed;
};
constexpr SeatingVariants kOneOnOneRooms[] = {{10, 17}, {14, 18}};

// A member that is absent or not an integer leaves the switch as it was; 1 turns it on and any
// other integer turns it off.
void ReadSwitch(const Json::Value& reply, const char* name, bool& on) {
  if (const auto value = json::IntMember(reply, name)) on = *value == 1;
}

void StoreNumber(const Json::Value& reply, const char* name, const char* settingKey) {
  if (const auto value = json::IntMember(reply, name)) engine::Settings::Get().Save(settingKey, *value);
}

void GrantLikeReward(const Json::Value& reply) {
  const int coins = json::IntMember(reply, "money").value_or(0);
  // An absent amount counts as 0, so a reply that does not parse ends here, with no coins and no
  // dialog.
  if (json::TextMember(reply, "status") != "OK" || coins <= 0) return;
  if (auto* document = Port<UserDocPort>::Get()) document->LocAddUserCoin(coins);
  PushNotification("Notification_UserInfoUpdata");
  TipDlg::showTipDlg("MODEAL_TAG_TIP_COMMON", Loc("KEY_FACEBOOKLIKE_RESULT", coins), Tips_Type::Info, true);
}

}  // namespace

void GameConfig::SetAppNet(std::int8_t net) {
  server_.net = net;
  // Without a network the choice is still stored, so later URLs get the right host; just the
  // requests are skipped.
  if (!Utility::HasNetwork()) return;
  // The version travels in whole hundredths. Rounding matters: 1.15 * 100 can come out just below
  // 115, and cutting it off would send 114.
  const std::string query =
      fmt::format("{}?action=getconfig&gamesort=mkq&channel={}&ver={}&lang={}&plat={}", webapi::kInterfacePath,
                  url::Encode(Utility::getChannelName()), std::lround(Utility::getServerVersion() * 100),
                  GetWebInterfaceLang(), webapi::kPlatform);
  GetWebWithMark(kConfigurationMark, GetHostURL(query));
  GetWebWithMark(kSurveyMark, GetHostURL("iphoneapi/active.php?action=getSurveyTop"));
  if (auto* data = Port<SystemDataPort>::Get()) data->WebGetPayInfo();
}

std::string GameConfig::GetHostURL(std::string_view path, bool https) const {
  std::string host = webapi::MainHost();
  // The test network is checked first, so a regional server on it still uses the test host.
  if (server_.net == kTestNet) {
    host = Deployment::Text("web.host.test", host);
  } else if (server_.type == ServerType::Regional) {
    host = Deployment::Text("web.host.regional", host);
  }
  // An empty path gives the bare host, with no scheme even when https is set.
  return path.empty() ? host : fmt::format("{}{}/{}", https ? "https://" : "", host, path);
}

void GameConfig::USHttpRequestWeb(const std::string& mark, const std::string& body) {
  if (mark == kConfigurationMark) ApplyWebConfiguration(body);
  if (mark == kSurveyMark) ReadSwitch(json::Parse(body), "haveSurvey", server_.survey);
  if (mark == kLikeRewardMark) GrantLikeReward(json::Parse(body));
}

void GameConfig::ApplyWebConfiguration(const std::string& reply) {
  const Json::Value configuration = json::Parse(reply);
  ReadSwitch(configuration, "mkq_old_zxs", server_.freeSeating);
  ReadSwitch(configuration, "haveMiniGame", server_.miniGames);
  StoreNumber(configuration, "strokePower", "GameEfforts");
  StoreNumber(configuration, "Spin", "GameHitPoint");
}

int GameConfig::RealRoomType(int type) const {
  // With free seating, 17 becomes 10 and 18 becomes 14; without it, 10 becomes 17 and 14 becomes
  // 18. Types outside the table come back unchanged.
  for (const SeatingVariants& room : kOneOnOneRooms) {
    if (type == room.free || type == room.fixed) return server_.freeSeating ? room.free : room.fixed;
  }
  return type;
}

void GameConfig::ShowLikeWeb() {
  Utility::OpenURLWithWeb(webapi::PageAddress("page.social", "pages/social"));
  getFacebookLikeReward();
}

void GameConfig::getFacebookLikeReward() {
  auto* document = Port<UserDocPort>::Get();
  const UserDocPort::Player player = document ? document->GetPlayer() : UserDocPort::Player();
  if (player.userId == 0 || player.temporaryPassword == 0) return;
  const std::string query = fmt::format("{}?action=facebook_like&uid={}&tempwd={}", webapi::kInterfacePath,
                                        player.userId, player.temporaryPassword);
  GetWebWithMark(kLikeRewardMark, GetHostURL(query));
}
