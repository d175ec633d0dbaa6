/*
 * Turns the login server's messages into the state that screens ask for later. Subsidy, supply and
 * settings arrive as numbers in a text, and a text with too few numbers counts as none. The supply
 * differs from the rest in that reading it uses it up.
 */
#include "data/system/ServerNews.h"

#include <utility>

#include "data/catalogue/Props.h"
#include "data/store/PackLists.h"
#include "engine/services/Settings.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/TextTool.h"

namespace {

constexpr std::int64_t kSubsidyPeriod = 1800;  // Seconds.
constexpr int kAnyLanguage = 0;
constexpr int kGemSettingKey = 1;

// Two passes are needed: if one of two records with id 7 needs payment, both go, whichever comes
// first.
void DropPaidEvents(std::vector<MPMSG::ActionInfo>& events) {
  std::set<std::uint16_t> paid;
  for (const MPMSG::ActionInfo& event : events) {
    if (event.needsPayment == 1) paid.insert(event.actionId);
  }
  std::erase_if(events, [&](const MPMSG::ActionInfo& event) { return paid.contains(event.actionId); });
}

}  // namespace

const MPMSG::MobileGameInfo* ServerNews::GetLoclanguageUpInfo() const {
  // Tries the app's language, then kAnyLanguage, then settles for the first record. The pointer
  // leads into versions_ and is good only until SetVersions is called.
  for (const int language : {static_cast<int>(GameConfig::getInstance()->getappLanguage()), kAnyLanguage}) {
    const auto found = std::ranges::find(versions_, language, &MPMSG::MobileGameInfo::language);
    if (found != versions_.end()) return &*found;
  }
  return versions_.empty() ? nullptr : &versions_.front();
}

int ServerNews::SetSubsidy(std::string_view text, std::int64_t balance) {
  enum { kTime, kCoins, kLimit, kValues };
  const std::vector<int> values = TextTool::explodeInt(",", text);
  // "1000,500,2000" with a balance of 1500 gives 500 coins and the next time 2800. A balance of
  // 2000 is not below the limit and gives 0.
  const bool due = values.size() >= kValues && balance < values[kLimit];
  nextSubsidyTime_ = due ? values[kTime] + kSubsidyPeriod : kNoSubsidy;
  return due ? values[kCoins] : 0;
}

std::vector<MPMSG::ItemInfo> ServerNews::LmGetLowReward(int& coins) {
  // The exchange empties supply_ before the text is read, so a malformed supply is used up as
  // well. "300,5000" sets `coins` to 300 and hands out 5000 coins.
  const std::vector<int> values = TextTool::explodeInt(",", std::exchange(supply_, std::nullopt).value_or(""));
  if (values.size() < 2) return {};
  coins = values[0];
  engine::Settings::Get().Save("SupplyCoin", coins);
  return {{prop::kCoins, values[1]}};
}

void ServerNews::SetEvents(std::vector<MPMSG::ActionInfo> events) {
  const GameConfig& config = *GameConfig::getInstance();
  if (!config.getbCanPay()) DropPaidEvents(events);
  events_.list = std::move(events);
  events_.running = false;
  // Only the first timed event in the list counts for `running` and `time`.
  const auto timed = std::ranges::find(events_.list, 1, &MPMSG::ActionInfo::timed);
  if (timed == events_.list.end()) return;
  const std::int64_t now = config.GetServerTime();
  events_.running = now >= timed->startTime && now <= timed->endTime;
  // For an event from 100 to 200, the time is 100 at 50, the event's value at 150, and 200 at 250.
  events_.time = events_.running ? timed->value : now < timed->startTime ? timed->startTime : timed->endTime;
}

void ServerNews::SetServerSettings(const MPMSG::MsgMCI& message) {
  values_ = message.values;
  settings_.clear();
  const std::vector<int> numbers = TextTool::explodeInt(":", message.settings.View());
  // "1:50:2:80" gives 50 for gems and 80 for coins, as every key but 1 means coins. A last key
  // without a value is dropped.
  for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
    const GameMoneyType kind = numbers[i] == kGemSettingKey ? GameMoneyType::Gems : GameMoneyType::Coins;
    settings_.push_back({static_cast<std::uint8_t>(kind), numbers[i + 1]});
  }
  GameConfig::getInstance()->setbFreeSitMode(message.flags & MPMSG::MsgMCI::kFreeSeating);
}
