/*
 * Sends the client the props, cue configurations and offers, and carries out purchases, sales, cue
 * upgrades and the two mini-games. Store requests run through Books, whose Refusal goes to Commit:
 * that saves the account or sends the error, and a handler sends its own answer only after a
 * success. The mini-games check and take the stake themselves, then pay from a queue of preset
 * payouts or, when that is empty, by a weighted draw.
 */
#include <fmt/format.h>

#include <optional>

#include "framework/base/Charset.h"
#include "standin/login/LoginSession.h"

namespace standin {
namespace {

using namespace MPMSG;

// The largest payout must still fit the answer's 32 bits.
constexpr std::int32_t kLargestStake = 20'000'000;

// The level price fills two fields of the row, and repair props are sent without the kListed flag.
PropTypeInfo RowOf(const Prop& prop) {
  return {.id = prop.id,
          .chineseName = charset::Utf8ToGbk(prop.chineseName),
          .otherName = charset::Utf8ToGbk(prop.name),
          .strengthenCoins = static_cast<std::int32_t>(prop.levelCoins),
          .grade = prop.grade,
          .composeTarget = prop.composesInto,
          .riseTarget = prop.risesInto,
          .onSale = prop.onSale,
          .coinPrice = prop.coins,
          .gemPrice = prop.gems,
          .sellValue = prop.sellValue,
          .fragmentsNeeded = prop.fragments,
          .levelUpCoins = prop.levelCoins,
          .materialId = prop.material,
          .materialCount = prop.materials,
          .flags = IsRepair(prop.id) ? std::uint8_t{0} : PropTypeInfo::kListed};
}

// Attributes are kept in hundredths: a force of 85, spin of 120 and line of 7 give
// "0.85,1.20,0.07".
std::string Decimals(const CueAttributes& attributes) {
  return fmt::format("{:.2f},{:.2f},{:.2f}", attributes.force / 100.0, attributes.spin / 100.0,
                     attributes.line / 100.0);
}

// The cue number is the distance from kFirstCueBase and has to fit in 8 bits, as does the row.
CueConfigInfo ConfigOf(const Catalogue& catalogue, const Prop& cue, int row, std::uint16_t order) {
  return {.cueNumber = static_cast<std::uint8_t>(cue.id - CueConfigInfo::kFirstCueBase),
          .row = static_cast<std::uint8_t>(row),
          .bookOrder = order,
          .unlockLevel = cue.unlockLevel,
          .storeOrder = order,
          .maxima = Decimals(catalogue.Maxima(cue.id, row)),
          .tableParameters = Decimals(catalogue.TableParameters(cue.id, row))};
}

// Draws a multiplier with a chance in proportion to its share. The shares must add up to more than
// 0, since the total is a divisor.
int DrawMultiplier(const std::map<int, int>& odds, std::mt19937& random) {
  std::uint32_t total = 0;
  for (const auto& [multiplier, share] : odds) total += static_cast<std::uint32_t>(share);
  auto ticket = static_cast<int>(random() % total);
  // Subtracts one share after another until the ticket falls below 0. With shares of 5 for 0, 3
  // for 2 and 2 for 10, a ticket of 6 goes to 1 and then to -2, which picks multiplier 2. The
  // ticket starts below the total, so an entry is always found.
  return std::ranges::find_if(odds, [&](const auto& entry) { return (ticket -= entry.second) < 0; })->first;
}

// Uses up the payout it returns, so each preset one serves a single game.
std::optional<std::uint32_t> TakeFirst(std::vector<std::uint32_t>& payouts) {
  if (payouts.empty()) return std::nullopt;
  const std::uint32_t first = payouts.front();
  payouts.erase(payouts.begin());
  return first;
}

}  // namespace

void LoginSession::On(const MsgPTIRequest&) {
  MsgPTI answer;
  for (const Prop& cue : world_.catalogue.cues) answer.records.push_back(RowOf(cue));
  for (const Prop& prop : world_.catalogue.props) answer.records.push_back(RowOf(prop));
  connection_.Send(answer);
}

void LoginSession::On(const MsgPCIRequest&) {
  const Catalogue& catalogue = world_.catalogue;
  std::uint16_t order = 0;
  // The list opens with an entry for the base id itself, made from a bare Prop: cue number 0, row
  // 0, order 0. The catalogue's cues follow with orders from 1 on.
  MsgPCI answer{{ConfigOf(catalogue, {.id = CueConfigInfo::kFirstCueBase}, 0, order)}};
  for (const Prop& cue : catalogue.cues) {
    ++order;
    // All rows of a cue share its order number.
    for (int row = 0; row < kCueRows; ++row) answer.records.push_back(ConfigOf(catalogue, cue, row, order));
  }
  connection_.Send(answer);
  // A client skips offers for props that it does not know, which on its first start was all of them.
  On(MsgQDC{});
}

// Also called after the cue configurations are sent. The stock comes from the player's own Books
// and is not copied from the offer.
void LoginSession::On(const MsgQDC&) {
  MsgRDC answer;
  for (const Offer& offer : world_.catalogue.offers) {
    answer.records.push_back({.offerId = static_cast<std::uint16_t>(offer.id),
                              .propId = offer.prop,
                              .coinPrice = offer.coins,
                              .gemPrice = offer.gems,
                              .discountTenths = offer.discountTenths,
                              .stock = static_cast<std::uint16_t>(MyBooks().OfferStock(offer)),
                              .unitsPerPurchase = offer.units});
  }
  connection_.Send(answer);
}

void LoginSession::On(const MsgBPT& request) {
  const PropAmount prop{.propId = request.prop.propId, .count = request.prop.count};
  if (Commit(request.kId, MyBooks().Buy(prop.propId, prop.count, Currency::Coins))) connection_.Send(MsgRPT{prop});
}

void LoginSession::On(const MsgBPD& request) {
  const PropAmount prop{.propId = request.prop.propId, .count = request.prop.count};
  if (Commit(request.kId, MyBooks().Buy(prop.propId, prop.count, Currency::Gems))) connection_.Send(MsgRPD{prop});
}

void LoginSession::On(const MsgSPC& request) {
  const PropAmount prop{.propId = request.prop.propId, .count = request.prop.count};
  // Noted before the sale because the answer states the proceeds: 1200 coins before and 1500 after
  // give 300.
  const std::int64_t before = account_->coins;
  if (!Commit(request.kId, MyBooks().Sell(prop.propId, prop.count))) return;
  connection_.Send(MsgSPC{User(), prop, static_cast<std::uint32_t>(account_->coins - before)});
}

void LoginSession::On(const MsgDCP& request) {
  // The request itself goes back as the confirmation.
  if (Commit(request.kId, MyBooks().BuyOffer(request.offerId, request.count))) connection_.Send(request);
}

void LoginSession::On(const MsgCOP& request) {
  if (!Commit(request.kId, MyBooks().Compose(request.fragmentId))) return;
  // FindProp is dereferenced unchecked, which relies on Compose refusing an id that the catalogue
  // lacks.
  connection_.Send(MsgCOP{User(), request.fragmentId, world_.catalogue.FindProp(request.fragmentId)->composesInto});
}

void LoginSession::On(const MsgUGC& request) {
  if (!Commit(request.kId, MyBooks().LevelUp(request.cue))) return;
  // Read after the upgrade, so the client gets the new level.
  connection_.Send(MsgUGC{.sender = {User()}, .cue = request.cue, .outcome = account_->Item(request.cue).level});
}

void LoginSession::On(const MsgADC& request) {
  if (!Commit(request.kId, MyBooks().Rise(request.cue))) return;
  connection_.Send(
      MsgADC{.sender = {User()}, .cue = request.cue, .outcome = world_.catalogue.FindProp(request.cue)->risesInto});
}

void LoginSession::On(const MsgLDO& request) {
  const bool slots = request.kind == MiniGameKind::Slots;
  const bool offered =
      (slots || request.kind == MiniGameKind::Claw) && request.stake > 0 && request.stake <= kLargestStake;
  // The order matters: TryPay takes the stake, so it may run only after the game and the stake
  // have been accepted.
  if (!offered || !MyBooks().TryPay(request.stake))
    return Refuse(request.kId, static_cast<std::uint16_t>(Refusal::Failed));
  const Prices& prices = world_.catalogue.prices;
  Controls& controls = world_.controls;
  // A preset payout is an amount of coins, while a drawn one is the stake times the multiplier:
  // 500 at 3 pays 1500. The argument of value_or is evaluated in either case, so the random
  // generator advances and the odds must be usable even when a preset payout is taken.
  const std::uint32_t payout =
      TakeFirst(slots ? controls.slotsPayouts : controls.clawPayouts)
          .value_or(static_cast<std::uint32_t>(
              request.stake * DrawMultiplier(slots ? prices.slotsOdds : prices.clawOdds, world_.random)));
  // The stake is already gone, so a payout equal to it restores the old balance. The save that
  // follows covers both steps.
  MyBooks().AddCoins(payout);
  world_.accounts.Save(*account_);
  connection_.Send(MsgDOR{User(), static_cast<std::uint32_t>(request.stake), {{.coins = payout}}});
}

}  // namespace standin
