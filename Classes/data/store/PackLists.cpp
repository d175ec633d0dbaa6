/*
 * Turns a price offer into three lists of packs, one for each GameMoneyType. Both entry points
 * empty the lists and hand each pack to AnalysisPayLocInfo, which picks the list, the icon and the
 * name from the pay type and the amount. The JSON way joins the prices with a property list by
 * billing point and works out the bonuses itself, which needs sorted lists of which none is empty.
 * The web way finds the bonuses in the reply.
 */
#include "data/store/PackLists.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "data/catalogue/Amounts.h"
#include "engine/services/Plist.h"
#include "framework/config/Shortcuts.h"
#include "framework/core/Json.h"
#include "framework/tool/TextTool.h"

namespace {

struct PackLooks {
  std::array<std::uint64_t, 5> leastAmounts;  // Of levels 2 to 6.
  const char* icon;
  const char* nameKey;
};

// In the order of GameMoneyType.
constexpr PackLooks kLooks[] = {
    {{330, 690, 1536, 4100, 8424}, "Pay_Gems_%d.png", "KEY_GEM_NAME_%d"},
    {{36000, 78000, 179200, 492000, 1036800}, "Pay_Coin_%d.png", "KEY_COIN_NAME_%d"},
    {{360, 780, 1792, 4920, 10368}, "shop_money_icon_%d.png", "STR_SHOP_ITEM_CHIP_TITLE%d"},
};

// Gems is 11, so the pay types 11, 12 and 13 become 0, 1 and 2, which index both kLooks and
// lists_. The range is not checked here; AnalysisPayLocInfo does that before it calls.
int ListIndex(int payType) { return payType - static_cast<int>(GameMoneyType::Gems); }

bool PayItemInfo_Sort(const PayItemInfo& a, const PayItemInfo& b) { return a.amount < b.amount; }

// Against the rate of the smallest pack.
void ComputeBonuses(std::vector<PayItemInfo>& packs) {
  // The list must be sorted and not empty, since front() is taken as the smallest pack.
  const double rate = static_cast<double>(packs.front().amount) / packs.front().PriceAsNumber();
  for (PayItemInfo& pack : std::span(packs).subspan(1)) {
    const double expected = pack.PriceAsNumber() * rate;
    const double extra = static_cast<double>(pack.amount) - expected;
    // If the first pack gives 60 for 1.00, a pack for 5.00 is expected to give 300; with 330 it
    // has 30 extra, a bonus of 10 percent. Fractions are rounded up, and a pack no better than the
    // rate keeps its 0.
    if (extra > 0) pack.bonusPercent = Truncated<std::uint8_t>(std::ceil(extra * 100 / expected));
  }
}

std::map<std::string, double> ReadPrices(const Json::Value& list) {
  std::map<std::string, double> prices;
  for (const Json::Value& entry : list) {
    const Json::Value& price = json::Member(entry, "price");
    const auto billingPoint = json::TextMember(entry, "billing_point");
    // An entry without a code or a numeric price is left out, and a repeated code keeps its last
    // price.
    if (billingPoint && price.isNumeric()) prices[*billingPoint] = price.asDouble();
  }
  return prices;
}

}  // namespace

double PayItemInfo::PriceAsNumber() const { return engine::Value(price).AsDouble(); }

const std::vector<PayItemInfo>& PackLists::GetPayList(GameMoneyType type) const {
  return lists_[ListIndex(static_cast<int>(type))];
}

void PackLists::AnalyticalPayList(const std::string& prices, const std::string& tablePath) {
  // Done before the offer is parsed, so an offer without a currency code leaves every list empty.
  ClearPacks();
  const Json::Value offer = json::Parse(prices);
  const std::string currency = json::TextMember(offer, "currency_code").value_or("");
  if (currency.empty()) return;
  const engine::Value table = engine::LoadPlist(tablePath);
  for (const auto& [billingPoint, price] : ReadPrices(json::Member(offer, "billing_list"))) {
    const engine::Value& entry = table[billingPoint];
    AnalysisPayLocInfo(entry["payType"].AsInt(), {.billingPoint = billingPoint,
                                                  .price = fmt::format("{:.2f}", price),
                                                  .currency = currency,
                                                  .amount = static_cast<std::uint64_t>(entry["payGetCount"].AsInt64()),
                                                  .packCount = static_cast<std::uint16_t>(entry["payCount"].AsInt())});
  }
  // ComputeBonuses reads the first pack of each list, so it can run only when none is empty.
  if (std::ranges::any_of(lists_, [](const auto& packs) { return packs.empty(); })) return;
  SortPacks();
  std::ranges::for_each(lists_, ComputeBonuses);
}

void PackLists::AnalyticalWebPayList(const std::string& reply) {
  enum { kBillingPoint, kPrice, kPayType, kPackCount, kAmount, kBonus, kFields };
  const Json::Value offer = json::Parse(reply);
  const Json::Value& products = json::Member(offer, "product");
  // Checked before ClearPacks, so that the earlier packs survive a bad reply. A missing status
  // counts as a failure too, as an empty optional is unequal to 0.
  if (json::IntMember(offer, "status") != 0 || !products.isArray()) return;
  ClearPacks();
  for (const Json::Value& product : products) {
    const auto fields = TextTool::explodeStr(",", product.isString() ? product.asString() : "");
    // A product needs six fields in the order of the enum; further ones are ignored.
    if (fields.size() < kFields) continue;
    const auto number = [&](int field) { return engine::Value(fields[field]).AsInt64(); };
    AnalysisPayLocInfo(static_cast<int>(number(kPayType)),
                       {.billingPoint = fields[kBillingPoint],
                        .price = fields[kPrice],
                        .currency = Loc("KEY_MONEY_ICON"),
                        .amount = static_cast<std::uint64_t>(number(kAmount)),
                        .bonusPercent = static_cast<std::uint8_t>(number(kBonus)),
                        .packCount = static_cast<std::uint16_t>(number(kPackCount))});
  }
  SortPacks();
}

void PackLists::AnalysisPayLocInfo(int payType, PayItemInfo pack) {
  if (payType < static_cast<int>(GameMoneyType::Gems) || payType > static_cast<int>(GameMoneyType::Chips)) return;
  const PackLooks& looks = kLooks[ListIndex(payType)];
  // Each threshold reached adds a level, so levels run from 1 to 6: 700 gems reach 330 and 690,
  // which gives level 3.
  const auto level = 1 + std::ranges::count_if(looks.leastAmounts, [&](auto least) { return pack.amount >= least; });
  pack.payType = static_cast<GameMoneyType>(payType);
  pack.icon = FormatText(looks.icon, level);
  pack.nameKey = FormatText(looks.nameKey, level);
  lists_[ListIndex(payType)].push_back(std::move(pack));
}

void PackLists::ClearPacks() {
  for (auto& packs : lists_) packs.clear();
}

void PackLists::SortPacks() {
  // Packs of equal amount keep the order in which they were added.
  for (auto& packs : lists_) std::ranges::stable_sort(packs, PayItemInfo_Sort);
}
