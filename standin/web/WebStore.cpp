/*
 * Sells packs and pays them out. MakeOrder stores an order on the buyer's account and returns its
 * random id; OrderPaid later finds the order by that id alone and credits the pack. An order keeps
 * the pack's type and count, and these two are the key by which the catalogue is searched each
 * time. Orders and the like reward each carry a flag that is set on the first payout, so a
 * repeated request pays nothing more.
 */
#include <fmt/format.h>

#include "standin/core/JsonMembers.h"
#include "standin/core/Secrets.h"
#include "standin/web/WebApi.h"

namespace standin {
namespace {

constexpr std::size_t kOrderDigits = 24;

// What the store calls a pack, and what a platform with its own payment does.
std::array<std::string, 2> ProductNames(const Pack& pack) {
  const std::string count = std::to_string(pack.count);
  if (pack.type == Pack::kGemPack) return {"g_gem_" + count, "Gem " + count};
  if (pack.type == Pack::kCoinPack) return {"g_coin_" + count, "Coin " + count};
  return {"g_banknote_" + count, "BankNote " + count};
}

// The result points into the catalogue, or is null when no pack has both values.
const Pack* FindPack(const Catalogue& catalogue, std::int64_t type, std::int64_t count) {
  const auto found =
      std::ranges::find_if(catalogue.packs, [&](const Pack& p) { return p.type == type && p.count == count; });
  return found == catalogue.packs.end() ? nullptr : &*found;
}

// Goes through every account that has orders, as the billing names no user. The order points into
// its account's own list, so use it before that list changes. Both pointers are null when nothing
// matches.
std::pair<Account*, Order*> FindOrder(Accounts& accounts, std::string_view id) {
  for (Account* const account : accounts.Select([](const Account& a) { return !a.orders.empty(); })) {
    const auto order = std::ranges::find(account->orders, id, &Order::id);
    if (order != account->orders.end()) return {account, &*order};
  }
  return {};
}

// Chips are added to the account itself; gems and coins go through the books, with item 0 for
// coins. Saving is left to the caller.
void Credit(World& world, Account& account, const Pack& pack) {
  if (pack.type == Pack::kChipPack) {
    account.chips += pack.amount;
  } else {
    world.BooksOf(account).Grant({pack.type == Pack::kGemPack ? kGems : 0, pack.amount});
  }
}

}  // namespace

WebReply WebApi::PackList(const WebRequest&) {
  std::vector<std::string> products;
  for (const Pack& pack : world_.catalogue.packs) {
    products.push_back(fmt::format("{},{},{},{},{},{}", ProductNames(pack)[0], pack.price, pack.type, pack.count,
                                   pack.amount, pack.bonusPercent));
  }
  return JsonText(MemberWriter{}("status", 0)("product", products).json);
}

WebReply WebApi::MakeOrder(const WebRequest& request) {
  Account* const account = world_.accounts.FindByName(request.Text("uname"));
  const Pack* const pack = FindPack(world_.catalogue, request.Number("wid"), request.Number("wnum"));
  if (!account || !pack) return "error";
  // A copy of type and count, not a pointer, so the order can be saved with the account.
  account->orders.push_back({RandomHex(kOrderDigits), pack->type, pack->count});
  world_.accounts.Save(*account);
  return fmt::format("{},{}", account->orders.back().id, pack->count);
}

// The billing may report an order more than once.
WebReply WebApi::OrderPaid(const WebRequest& request) {
  const auto [account, order] = FindOrder(world_.accounts, request.Text("order"));
  // Looked up anew, so the amount is the one the catalogue holds at payment. A missing order and a
  // pack no longer on sale both leave null and give 404, with the order still unpaid.
  const Pack* const pack = order ? FindPack(world_.catalogue, order->payType, order->packCount) : nullptr;
  if (!pack) return WebReply::kNotFound;
  if (std::ranges::count(ProductNames(*pack), request.Text("product")) == 0) return WebReply::kBadRequest;
  // exchange returns the old flag: false on the first report, which credits, and true on a repeat,
  // which skips the credit and still answers "ok". One save then covers both flag and credit.
  if (!std::exchange(order->paid, true)) Credit(world_, *account, *pack);
  world_.accounts.Save(*account);
  return "ok";
}

WebReply WebApi::LikeReward(const WebRequest& request) {
  Account* const account = UserOf(request);
  if (!account || request.Text("tempwd") != std::to_string(account->loginKey)) return WebReply::kForbidden;
  // The first claim gets likeCoins, later ones 0. The answer carries this claim's coins, not the
  // balance.
  const std::int32_t coins = std::exchange(account->claims.likeReward, true) ? 0 : world_.catalogue.prices.likeCoins;
  world_.BooksOf(*account).AddCoins(coins);
  world_.accounts.Save(*account);
  return fmt::format(R"({{"status":"OK","money":{}}})", coins);
}

}  // namespace standin
