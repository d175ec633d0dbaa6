/*
 * Builds the usage reports and hands them over for sending. The start report is posted directly,
 * while the others pass through StatisticsEvents_Custom, which signs them and adds them to the
 * queue events_. Periods of use outlive the app as a string of marks in the settings: start and
 * end append to it, and UpStatisticsAppUseTime turns it into periods, reports them and empties it.
 * A session's end is therefore usually reported by the next start.
 */
#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "engine/services/Settings.h"
#include "framework/base/LevelTable.h"
#include "framework/base/Md5.h"
#include "framework/base/Port.h"
#include "framework/base/Url.h"
#include "framework/config/GameConfig.h"
#include "framework/config/WebApi.h"
#include "framework/platform/Utility.h"
#include "framework/ports/UserDocPort.h"
#include "framework/tool/TextTool.h"

using engine::Settings;

namespace {

// Holds marks of the form "<kind>@<seconds>,".
constexpr char kUseTimeKey[] = "AppTime";
// These numbers are part of the saved text, so changing them would misread marks left by an
// earlier run.
enum MarkKind { kStartMark = 1, kEndMark = 2 };

struct UsePeriod {
  int start = 0;
  // 0 when the app was not ended in good order.
  int end = 0;
};

// Pairs each start with the end that directly follows it. "1@100,2@160,1@200," gives the periods
// 100 to 160 and 200 to 0. An end without an open start is ignored, and a second start leaves the
// first period with end 0.
std::vector<UsePeriod> ReadUsePeriods(std::string_view marks) {
  std::vector<UsePeriod> periods;
  bool open = false;
  for (const std::string& mark : TextTool::explodeStr(",", marks)) {
    std::vector<int> kindAndTime = TextTool::explodeInt("@", mark);
    // A mark that lacks a part is filled up with zeros, so both elements can be read below.
    kindAndTime.resize(2);
    // Tests the state left by the previous mark, so it must stand before the update of open. When
    // open is true a period has just been pushed, and back() is valid.
    if (open && kindAndTime[0] == kEndMark) periods.back().end = kindAndTime[1];
    open = kindAndTime[0] == kStartMark;
    if (open) periods.push_back({kindAndTime[1]});
  }
  std::erase_if(periods, [](const UsePeriod& period) { return period.start == 0; });
  return periods;
}

void AppendMark(MarkKind kind) {
  const std::string earlier = Settings::Get().GetString(kUseTimeKey);
  Settings::Get().Save(kUseTimeKey, fmt::format("{}{}@{},", earlier, static_cast<int>(kind), std::time(nullptr)));
}

std::string DeviceIdentity() {
  auto* document = Port<UserDocPort>::Get();
  return document ? document->getstrDeviceIdentify() : std::string();
}

// User id, level, coins and cue.
std::string DescribePlayer() {
  auto* document = Port<UserDocPort>::Get();
  // Without a document the default player and cue 0 fill in, so the text keeps its four values.
  const UserDocPort::Player player = document ? document->GetPlayer() : UserDocPort::Player();
  return fmt::format("{},{},{},{}", player.userId, MPLOGIC_JKQ::GetLevelByExp(player.experience), player.coins,
                     document ? document->GetEquippedCue() : 0);
}

std::string SigningSalt() { return Deployment::Text("salt.statistics", "5B1E7C93A4D0486F9C27E8B35A61F0D4"); }

}  // namespace

void GameConfig::StatisticsEvents_AppStart() {
  const engine::Size frame = engine::Director::Get().GetFrameSize();
  // The server expects the width under "height" and the height under "width".
  const std::string body = fmt::format(
      "action=MobileStart&gt=mkq&mac={}&channel={}&ver={:.2f}&height={:.0f}&width={:.0f}&os_system={}&model={}&plat={}",
      url::Encode(DeviceIdentity()), url::Encode(Utility::getChannelName()), Utility::getServerVersion(), frame.width,
      frame.height, url::Encode(Utility::GetOSVersion()), url::Encode(Utility::GetModel()), webapi::kPlatform);
  PostWebWithMark("MobileStart", GetHostURL(webapi::kInterfacePath), body);
}

void GameConfig::StatisticsEvents_Custom(std::string_view type, std::string_view log) {
  // The signature covers the plain type and log, before URL encoding, in this order and with the
  // salt last.
  const std::string sign = Md5Hex(fmt::format("{}{}{}", type, log, SigningSalt()));
  events_.Add(GetHostURL(webapi::kInterfacePath),
              fmt::format("action=MobileEvent&type={}&log={}&sign={}", url::Encode(type), url::Encode(log), sign));
}

void GameConfig::statisticsEvents_ChangeStatus(StatisticsStatus status) {
  if (status != StatisticsStatus::Background && status != StatisticsStatus::Exit) return;
  // The :d prints the bool as 1 or 0 instead of true or false.
  const std::string place = fmt::format("{},{:d},0,{},{},{},{}", static_cast<int>(usage_.screen), usage_.autoMatched,
                                        Utility::getChannelName(), Utility::getNetworkType(), usage_.difficulty,
                                        Settings::Get().GetInt("StatisticsFirstEnter"));
  const std::string figures =
      fmt::format("{},{},{},{},{},{},{}", std::abs(std::time(nullptr) - usage_.startTime), longest_.socket,
                  usage_.checkedHits, usage_.hits, longest_.guest, longest_.social, longest_.login);
  // The log has no names, only positions: 4 values for the player, 7 for the place, 2 constants
  // and 7 figures. Adding or removing one shifts all that follow.
  StatisticsEvents_Custom("UserChangeStatus_world", fmt::format("{},{},0,-1,{}", DescribePlayer(), place, figures));
  // Only the shot counters begin anew; the start time and the longest waits carry over into the
  // next report.
  usage_.checkedHits = usage_.hits = 0;
}

void GameConfig::Statistics_AppStart() {
  // Must come before the new mark. Otherwise the session just begun would be reported with end 0
  // and its mark erased, and its end mark would later find no start.
  UpStatisticsAppUseTime();
  AppendMark(kStartMark);
}

void GameConfig::Statistics_AppEnd() { AppendMark(kEndMark); }

void GameConfig::UpStatisticsAppUseTime() {
  // Without a network the marks stay in the settings and pile up until a later call.
  if (!Utility::HasNetwork()) return;
  for (const UsePeriod& period : ReadUsePeriods(Settings::Get().GetString(kUseTimeKey))) {
    StatisticsEvents_Custom("MobileTime",
                            fmt::format("{},{:.2f},{},{},{}", DeviceIdentity(), Utility::getServerVersion(),
                                        Utility::getChannelName(), period.start, period.end));
  }
  // Emptied once the periods are queued, so that the next call does not report them again.
  Settings::Get().Save(kUseTimeKey, "");
}
