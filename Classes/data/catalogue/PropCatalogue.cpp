/*
 * Keeps the props by id and derives from them what the store shows: display grades, id lists,
 * prices by period and the scales of the attribute bars. AnalyticalPtiMsg fills the records first;
 * AnalyticalPciMsg and SetLimitProps then look props up in them and skip what they do not find, so
 * both have to come after it. Prop records are replaced in place and not erased, while the offers
 * are rebuilt whole. The static functions at the end keep both messages in sealed files.
 */
#include "data/catalogue/PropCatalogue.h"

#include <utility>

#include "data/UserDocData.h"
#include "data/catalogue/Amounts.h"
#include "data/document/DataFiles.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/TextTool.h"

namespace {

constexpr std::size_t kFirstLevelRow = 1;
constexpr std::uint16_t kLastInOrder = 65535;
constexpr std::uint16_t kFreeCueAimLine = 140;
constexpr std::uint8_t kPocketEffectGrade = 4;
constexpr std::uint8_t kTopGrade = 5;
constexpr int kStoreTabs = 6;
constexpr std::array kTableExperienceFactors = {1.5f, 1.8f, 2.0f, 2.5f, 3.0f};

PropTypeInfoEX BuiltInCue(int id, CueAttributes maxima, CueAttributes tableParameters) {
  PropTypeInfoEX cue;
  cue.id = id;
  cue.maxima[kFirstLevelRow] = maxima;
  cue.tableParameters[kFirstLevelRow] = tableParameters;
  cue.storeOrder = cue.bookOrder = kLastInOrder;
  return cue;
}

// The end of a chain shows one grade more.
std::uint8_t DisplayGrade(const MPMSG::PropTypeInfo& cue) {
  // Grade 4 first counts as 5, so a cue of grade 4 that rises into another shows 5, and one with
  // no riseTarget shows 6. The starter cue gets no such addition.
  const int grade = cue.grade == kPocketEffectGrade ? kTopGrade : cue.grade;
  return static_cast<std::uint8_t>(grade + (cue.riseTarget == 0 && cue.id != prop::kStarterCue));
}

// `prices` may be shorter than kRentPeriods: rents use all four periods, repairs the first three.
// A day price of 10 gives 10, 30, 60 and 360. The product is made in 64 bits before it is
// narrowed.
void PriceByPeriod(std::span<std::int32_t> prices, std::int64_t dayPrice) {
  for (std::size_t i = 0; i < prices.size(); ++i) {
    prices[i] = static_cast<std::int32_t>(dayPrice * prop::kRentPeriods[i].priceFactor);
  }
}

// False, with `row` as it was, when the text has fewer than three numbers.
bool ReadAttributes(std::string_view text, int cue, CueAttributes& row) {
  const std::vector<float> values = TextTool::explodeFloat(",", text);
  if (values.size() < 3) return false;
  const auto hundredths = [&](int index) { return Rounded<std::uint16_t>(values[index] * 100.0); };
  // The free cue's third number must be there but is not used: "0.85,0.85,0.5" gives 85, 85 and
  // 140 for it, and 85, 85 and 50 for another cue.
  row = {hundredths(0), hundredths(1), cue == prop::kFreeCue ? kFreeCueAimLine : hundredths(2)};
  return true;
}

int UpToHundred(int value) { return (value + 99) / 100 * 100; }

// A cache is trusted only when it is exactly what this version would have been sent.
template <class Message>
std::optional<Message> ReadCache(const SealedFile& file) {
  const auto bytes = SaveQueue::Get().Load(file);
  auto message = bytes ? MPMSG::DecodeBody<Message>(*bytes).record : std::nullopt;
  if (!message || message->recordSize != Message{}.recordSize) return std::nullopt;
  // The file holds the record without its head, so the head's size is added before comparing. A
  // file with bytes beyond those that were decoded has another size and is refused.
  if (MPMSG::Encode(*message).size() != MPMSG::kHeadSize + bytes->size()) return std::nullopt;
  return message;
}

}  // namespace

PropCatalogue::PropCatalogue() {
  props_[prop::kFreeCue] = BuiltInCue(prop::kFreeCue, {85, 85, 50}, {65, 65, 50});
  props_[prop::kStarterCue] = BuiltInCue(prop::kStarterCue, {88, 85, 85}, {68, 65, 77});
  props_[prop::kFreeTable].id = prop::kFreeTable;
}

const PropTypeInfoEX* PropCatalogue::GetPropInfo(int id) const {
  const auto found = props_.find(id);
  return found != props_.end() ? &found->second : nullptr;
}

PropTypeInfoEX* PropCatalogue::FindProp(int id) { return const_cast<PropTypeInfoEX*>(GetPropInfo(id)); }

const MPMSG::PropDiscount* PropCatalogue::GetLimitPropInfo(std::uint16_t offerId) const {
  const auto found = offers_.find(offerId);
  return found != offers_.end() ? &found->second : nullptr;
}

PropItemType PropCatalogue::GetPropType(int id) const {
  if (prop::IsCue(id)) return PropItemType::Cue;
  if (prop::IsTable(id)) return PropItemType::Table;
  if (prop::IsRepair(id)) return PropItemType::Repair;
  const PropTypeInfoEX* type = GetPropInfo(id);
  return type && type->fragmentsNeeded != 0 && type->notComposable == 0 ? PropItemType::Fragment : PropItemType::Other;
}

int PropCatalogue::GetCueMaxParam(int attribute) const {
  const bool named = attribute >= 0 && attribute < std::ssize(attributeScales_);
  return named ? attributeScales_[attribute] : std::ranges::max(attributeScales_);
}

std::vector<int> PropCatalogue::GetLvUnlockCue(int level) const {
  std::vector<int> cues;
  for (const auto& [id, type] : props_) {
    if (prop::IsCue(id) && type.onSale && type.unlockLevel == level) cues.push_back(id);
  }
  return cues;
}

std::vector<int> PropCatalogue::GetLvUnlockShopType(int level) {
  std::vector<int> tabs;
  for (int tab = 0; tab < kStoreTabs; ++tab) {
    if (GameConfig::GetStoreTabUnlockLevel(tab) == level) tabs.push_back(tab);
  }
  return tabs;
}

void PropCatalogue::AnalyticalPtiMsg(const MPMSG::MsgPTI& message) {
  for (auto* list : {&lists_.coinCues, &lists_.gemCues, &lists_.topGradeCues, &lists_.tables, &lists_.items}) {
    list->clear();
  }
  for (const MPMSG::PropTypeInfo& sent : message.records) AddProp(sent);
  // A second pass, because AddProp resets riseSource and a target may come later in the message
  // than its source. A riseTarget of 0 is no cue and is passed over.
  for (const MPMSG::PropTypeInfo& sent : message.records) {
    PropTypeInfoEX* risen = prop::IsCue(sent.id) && prop::IsCue(sent.riseTarget) ? FindProp(sent.riseTarget) : nullptr;
    if (risen) risen->riseSource = sent.id;
  }
  // Prices wait for all the records: a cue's repair prices come from another prop, which may
  // follow the cue in the message.
  PriceTables();
  PriceCues();
}

void PropCatalogue::AddProp(const MPMSG::PropTypeInfo& sent) {
  PropTypeInfoEX& type = props_[sent.id];
  // The whole record is replaced, so what earlier messages left in it is gone, except for the two
  // tables put back below. storeOrder, bookOrder and unlockLevel go back to 0 until
  // AnalyticalPciMsg sets them again.
  const PropTypeInfoEX before = std::exchange(type, {sent});
  // A cue's level rows come in another message.
  type.maxima = before.maxima;
  type.tableParameters = before.tableParameters;
  if (prop::IsCue(sent.id)) {
    type.displayGrade = DisplayGrade(sent);
    ListCue(type);
  } else if (!prop::IsTable(sent.id) && sent.onSale && (sent.flags & MPMSG::PropTypeInfo::kListed)) {
    lists_.items.push_back(sent.id);
  }
}

void PropCatalogue::ListCue(const PropTypeInfoEX& cue) {
  if (cue.onSale && cue.gemPrice != 0) lists_.gemCues.push_back(cue.id);
  if (cue.onSale && cue.gemPrice == 0 && cue.coinPrice != 0) lists_.coinCues.push_back(cue.id);
  // Not tied to onSale, so the cue book also shows cues that the store does not sell.
  if (cue.displayGrade == kTopGrade) lists_.topGradeCues.push_back(cue.id);
}

void PropCatalogue::PriceTables() {
  for (int id = prop::kFirstTable; id <= prop::kLastTable; ++id) {
    PropTypeInfoEX* table = FindProp(id);
    if (!table) continue;
    table->experienceFactor = kTableExperienceFactors[id - prop::kFirstTable];
    PriceByPeriod(table->rentPrices, table->gemPrice);
    const bool sold = table->onSale && (table->coinPrice != 0 || table->gemPrice != 0);
    // A table that is not sold is still listed if the player has it. The bag is read at this
    // moment, so such a table gained later is not added before the next prop message.
    if (sold || UserDoc().GetUserHaveProp(id)) lists_.tables.push_back(id);
  }
}

void PropCatalogue::PriceCues() {
  for (int id = prop::kFirstCue; id <= prop::kLastCue; ++id) {
    PropTypeInfoEX* cue = FindProp(id);
    if (!cue) continue;
    PriceByPeriod(cue->rentPrices, cue->gemPrice);
    // Cue 71 is repaired by prop 1071. Without such a prop the repair prices keep the values they
    // had.
    if (const PropTypeInfoEX* repair = GetPropInfo(id + prop::kRepairOffset)) {
      cue->coinRepairPrice = repair->coinPrice;
      PriceByPeriod(cue->gemRepairPrices, repair->gemPrice);
    }
  }
}

void PropCatalogue::AnalyticalPciMsg(const MPMSG::MsgPCI& message) {
  CueAttributes top;
  for (const MPMSG::CueConfigInfo& sent : message.records) {
    const bool isFree = sent.cueNumber == 0;
    PropTypeInfoEX* cue = FindProp(isFree ? prop::kFreeCue : sent.cueNumber + sent.kFirstCueBase);
    // The free cue has no levels: whatever row is sent, row 1 is filled.
    const std::size_t row = isFree ? kFirstLevelRow : sent.row;
    if (!cue || row >= cue->maxima.size()) continue;
    // These three belong to the cue, not to the row: its last accepted row in the message sets
    // them.
    cue->storeOrder = sent.storeOrder;
    cue->bookOrder = sent.bookOrder;
    cue->unlockLevel = sent.unlockLevel;
    ReadAttributes(sent.tableParameters.View(), cue->id, cue->tableParameters[row]);
    // A row with unreadable maxima keeps its old values and does not count towards the scales.
    if (CueAttributes& most = cue->maxima[row]; ReadAttributes(sent.maxima.View(), cue->id, most)) {
      top = {std::max(top.force, most.force), std::max(top.spin, most.spin), std::max(top.aimLine, most.aimLine)};
    }
  }
  // Greatest values of 120, 95 and 140 give scales of 200, 100 and 200.
  attributeScales_ = {UpToHundred(top.force), UpToHundred(top.spin), UpToHundred(top.aimLine)};
}

bool PropCatalogue::IsShownOffer(const MPMSG::PropDiscount& offer) const {
  const int id = offer.propId;
  const bool ofAnotherGame = offer.audience != 0 || (id >= 582 && id <= 596) || (id >= 511 && id <= 514);
  const PropTypeInfoEX* type = GetPropInfo(id);
  // A prop that needs fragments but cannot be composed is hidden, and so is an offer whose prop is
  // not in the catalogue yet.
  return !ofAnotherGame && type && (type->fragmentsNeeded == 0 || type->notComposable == 0);
}

void PropCatalogue::SetLimitProps(const std::vector<MPMSG::PropDiscount>& offers) {
  offers_.clear();
  lists_.offers.clear();
  for (const MPMSG::PropDiscount& offer : offers) {
    if (!IsShownOffer(offer)) continue;
    lists_.offers.push_back(offer.offerId);
    offers_.emplace(offer.offerId, offer);
  }
}

void PropCatalogue::TakeLimitPropStock(std::uint16_t offerId, int count) {
  const auto found = offers_.find(offerId);
  if (found != offers_.end())
    found->second.stock = static_cast<std::uint16_t>(std::max(found->second.stock - count, 0));
}

std::optional<MPMSG::MsgPTI> PropCatalogue::ReadPtiMsg() { return ReadCache<MPMSG::MsgPTI>(files::PropCache()); }

std::optional<MPMSG::MsgPCI> PropCatalogue::ReadPciMsg() { return ReadCache<MPMSG::MsgPCI>(files::CueCache()); }

void PropCatalogue::WritePtiMsg(wire::ByteView record) {
  SaveQueue::Get().Save(files::PropCache(), {record.begin(), record.end()});
}

void PropCatalogue::WritePciMsg(wire::ByteView record) {
  SaveQueue::Get().Save(files::CueCache(), {record.begin(), record.end()});
}
