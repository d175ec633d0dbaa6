/*
 * Builds the catalogue from JSON compiled into the program and answers lookups in it.
 * LoadCatalogue merges the data files and adds a repair item for each cue; the lookups return
 * pointers into the catalogue's own vectors, or null.
 */
#include "standin/catalogue/Catalogue.h"

#include "net/messages/CatalogueMessages.h"
#include "standin/core/JsonMembers.h"

namespace standin {
namespace {

// Each holds some of the catalogue's members.
constexpr std::string_view kDataFiles[] = {
#include <DataFiles.inl>
};

// The table plays a little below what the store shows, and spin has a physical limit.
constexpr int kTableDiscount = 20;
constexpr int kFullSpin = 100;

Prop RepairItemOf(const Prop& cue) {
  // Cue 42 gets repair item 1042, priced in gems if the cue itself costs gems and in coins
  // otherwise.
  Prop item{.id = cue.id + kRepairOffset};
  (cue.gems > 0 ? item.gems : item.coins) = cue.repair;
  return item;
}

}  // namespace

bool RoomConfig::IsSnooker() const {
  return type == MPMSG::RoomKind::kSnooker || type == MPMSG::RoomKind::kSnookerChallenge;
}

bool RoomConfig::IsChallenge() const {
  return type == MPMSG::RoomKind::kPoolChallenge || type == MPMSG::RoomKind::kSnookerChallenge;
}

bool RoomConfig::IsKnockout() const { return type == MPMSG::RoomKind::kKnockout; }

const Prop* Catalogue::FindProp(std::int32_t id) const {
  // Repair ids lie above the cue range, so they are looked up among the props.
  const std::vector<Prop>& list = IsCue(id) ? cues : props;
  const auto found = std::ranges::find(list, id, &Prop::id);
  return found == list.end() ? nullptr : &*found;
}

const RoomConfig* Catalogue::FindRoom(std::string_view name) const {
  const auto found = std::ranges::find(rooms, name, &RoomConfig::name);
  return found == rooms.end() ? nullptr : &*found;
}

CueAttributes Catalogue::Maxima(std::int32_t cue, int row) const {
  const Prop* const prop = IsCue(cue) ? FindProp(cue) : nullptr;
  if (!prop || row == 0) return freeCue;
  const auto& [force, spin, line] = prop->attributes;
  // Row 1 is level 0 and adds nothing; row 3 adds the gain twice.
  const int level = row - 1;
  return {force + level * gainPerLevel.force, spin + level * gainPerLevel.spin, line + level * gainPerLevel.line};
}

CueAttributes Catalogue::TableParameters(std::int32_t cue, int row) const {
  const CueAttributes shown = Maxima(cue, row);
  // A shown spin of 130 becomes 110 and is capped at 100; 90 becomes 70.
  return {shown.force - kTableDiscount, std::min(shown.spin - kTableDiscount, kFullSpin), shown.line};
}

Catalogue LoadCatalogue() {
  Catalogue catalogue;
  for (const std::string_view file : kDataFiles) FromJson(ParseJson(file), catalogue);
  // This waits for all files, since reading a list clears it first.
  for (const Prop& cue : catalogue.cues) catalogue.props.push_back(RepairItemOf(cue));
  return catalogue;
}

}  // namespace standin
