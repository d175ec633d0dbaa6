// The cue and table in use, and the settings of each cue.
#include <fmt/format.h>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "data/ports/RoomsPort.h"
#include "engine/services/Settings.h"
#include "framework/core/Notification.h"

namespace {

constexpr int kNotEquipment = -10;

bool IsEquipment(PropItemType kind) { return kind == PropItemType::Cue || kind == PropItemType::Table; }

std::string ChoiceKey(PropItemType kind, UserId user) {
  return fmt::format("{}{}", kind == PropItemType::Cue ? "USER_CUE_" : "USER_DESK_", user);
}

// False when the value is too low.
bool Assign(CueSaveConfig& config, CueConfigType type, std::uint16_t value) {
  switch (type) {
    case CueConfigType::Skin:
      config.skin = static_cast<CueSkinType>(value);
      break;
    case CueConfigType::AutoRepair:
      config.autoRepair = value != 0;
      break;
    case CueConfigType::Force:
      config.attributes.force = value;
      // The low value is already in `config` by now, so the caller has to pass a copy and drop it
      // on false, as SetCueConfig does.
      return value >= CueSaveConfig::kLeastForce;
    case CueConfigType::Spin:
      config.attributes.spin = value;
      return value >= CueSaveConfig::kLeastSpin;
    case CueConfigType::AimLine:
      config.attributes.aimLine = value;
      break;
  }
  return true;
}

}  // namespace

void UserDocData::EquipProp(PropItemType kind, int id) {
  if (!IsEquipment(kind) || GameData().GetPropType(id) != kind) return;
  const bool isCue = kind == PropItemType::Cue;
  // The free cue and the free table have negative ids and are sent as 0; the settings below keep
  // the real id.
  GameData().LmEquipProp(isCue ? MPMSG::MsgUPL::kEquipCue : MPMSG::MsgUPL::kEquipTable, std::max(id, 0));
  engine::Settings::Get().Save(ChoiceKey(kind, player_.userId), id);
  if (!isCue) return;
  if (UserInGame()) ReportCue(id);
  PushNotification("Notification_EquipCue", "");
}

void UserDocData::ReportCue(int cue) {
  TableConnection* table = GameData().GetCurTable();
  table ? table->UserUseCue() : GameData().LmUseProp(cue, 1);
}

void UserDocData::ReportSkin(int cue, CueSkinType skin) {
  TableConnection* table = GameData().GetCurTable();
  table ? table->UserUseCue() : GameData().LmSetCueSkin(cue, skin);
}

int UserDocData::GetCurEquipProp(PropItemType kind, bool stored) {
  if (!IsEquipment(kind)) return kNotEquipment;
  const int free = kind == PropItemType::Cue ? prop::kFreeCue : prop::kFreeTable;
  const int chosen = engine::Settings::Get().GetInt(ChoiceKey(kind, player_.userId), free);
  if (GetUserHaveProp(chosen) && GameData().GetPropType(chosen) == kind) return chosen;
  // Equipping also saves the choice, so the next call finds the free one, which counts as held,
  // and does not come here again.
  EquipProp(kind, free);
  // With `stored`, the caller still learns the id that was just given up: a stored cue 90 that is
  // not held any more gives 90 once and -1 from then on.
  return stored ? chosen : free;
}

std::optional<CueAttributes> UserDocData::MaximaOf(int cue, bool worn) {
  const PropTypeInfoEX* type = GameData().GetPropInfo(cue);
  std::size_t row = GetUserCueStar(cue);
  // A worn cue plays its row 0 only while it is worn: what is kept for it is its level's row.
  const MPMSG::UserItemInfo* item = row == 0 && !worn ? GetUserPropInfo(cue) : nullptr;
  // A worn cue of level 2 has star 0 but gets row 3 here, the same row as when it is repaired.
  if (item) row = static_cast<std::size_t>(std::max(item->level, 0)) + 1;
  if (!type || row >= type->maxima.size()) return std::nullopt;
  return type->maxima[row];
}

CueSaveConfig UserDocData::GetUserCueConfig(int cue) {
  // Without saved settings the values are worked out anew on each call and not stored, so they
  // follow the cue's level.
  if (const auto saved = cueConfigs_.find(cue); saved != cueConfigs_.end()) return saved->second;
  const PropTypeInfoEX* type = GameData().GetPropInfo(cue);
  if (!type) return {};
  return {.cueId = cue,
          .autoRepair = type->gemPrice == 0 && type->coinPrice != 0,
          .attributes = MaximaOf(cue).value_or(CueAttributes{})};
}

bool UserDocData::SetCueConfig(int cue, CueConfigType type, std::uint16_t value) {
  CueSaveConfig config = GetUserCueConfig(cue);
  // The first setting kept for a worn cue starts from its level's row, which the cue has again once repaired.
  if (!cueConfigs_.contains(cue)) config.attributes = MaximaOf(cue, false).value_or(config.attributes);
  // An unknown cue brings an empty config, whose cueId does not match.
  if (cue == 0 || config.cueId != cue || !Assign(config, type, value)) return false;
  cueConfigs_[cue] = config;
  WriteUserDocInfo();
  if (type == CueConfigType::Skin) ReportSkin(cue, config.skin);
  return true;
}

void UserDocData::RestoreCueConfig(int cue) {
  const auto saved = cueConfigs_.find(cue);
  // Only the attributes go back to the level's row; skin and autoRepair stay. Nothing is written
  // to file here.
  if (saved != cueConfigs_.end()) saved->second.attributes = MaximaOf(cue, false).value_or(saved->second.attributes);
}

void UserDocData::KeepCueConfigThroughRepair(int cue) {
  const auto saved = cueConfigs_.find(cue);
  // Has to run before the repair reaches the bag, since a cue that is not worn any more is left as
  // it is.
  if (saved == cueConfigs_.end() || GetUserCueStatus(cue) != CueStatus::Worn) return;
  // Attributes equal to the worn row are a copy that wear left in the settings, not the player's choice.
  if (MaximaOf(cue, true) == std::optional(saved->second.attributes)) RestoreCueConfig(cue);
}
