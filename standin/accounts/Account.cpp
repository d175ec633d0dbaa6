#include "standin/accounts/Account.h"

#include "framework/base/Charset.h"
#include "framework/base/LevelTable.h"

namespace standin {
namespace {

constexpr std::int64_t kSecondsPerWeek = 7 * kSecondsPerDay;
constexpr std::int64_t kMondayToEpoch = 3 * kSecondsPerDay;  // 1970 began on a Thursday.

}  // namespace

std::string Account::GbkName() const { return charset::Utf8ToGbk(name); }

int Account::Level() const { return MPLOGIC_JKQ::GetLevelByExp(experience); }

std::int64_t Account::CoinsWonIn(std::int64_t week) const {
  return weeklyHandicap + (coinsWonByWeek.contains(week) ? coinsWonByWeek.at(week) : 0);
}

BagItem Account::Item(std::int32_t propId) const { return bag.contains(propId) ? bag.at(propId) : BagItem{}; }

MPMSG::MsgRPA Account::BagMessage() const {
  MPMSG::MsgRPA message{id};
  for (const auto& [propId, item] : bag) message.items.emplace_back(item).propId = propId;
  return message;
}

std::int64_t WeekOf(std::int64_t time) { return (time + kMondayToEpoch) / kSecondsPerWeek; }

std::int64_t EndOfWeek(std::int64_t week) { return (week + 1) * kSecondsPerWeek - kMondayToEpoch; }

}  // namespace standin
