/*
 * Turns the editor's stage list from XML text into a map keyed by stage name and back, and judges
 * which numbers of a stage the table can hold. ReadStageList parses the text and hands each stage
 * element to ReadStage, which shares the work between the ball-count and star readers here and
 * StageFiles, which reads the events. Writing goes the other way, from WriteStageList through
 * WriteStage. The validity checks take no part in reading or writing; callers ask them separately.
 */
#include "editor/StageList.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "framework/stage/StageFiles.h"

namespace editor {
namespace {

using namespace stage_xml;

// Exclusive bounds: ball numbers run from 0 to 15, and both cushions and pockets from 0 to 5.
constexpr int kBalls = 16;
constexpr int kSides = 6;
constexpr int kColours = kSwitchColours;
// A star whose radius has no whole part is drawn this big.
constexpr float kStarRadius = 15;

// Leaves `count` as it was when the attribute gives no number or one outside 0 to 65535. Without
// the upper bound the cast would wrap, turning 65536 into 0.
void TakeCount(const Element* element, const char* attribute, std::uint16_t& count) {
  if (const auto value = Int(element, attribute); value && *value >= 0 && *value <= UINT16_MAX)
    count = static_cast<std::uint16_t>(*value);
}

// The type is set only for an arc; a line relies on the default type of MapTrack. With any other
// "track" text just the two times are read.
MapTrack ReadTrack(const Element* element) {
  MapTrack track;
  track.halfPeriod = Float(element, "half_period").value_or(0);
  track.startTime = Float(element, "start_time").value_or(0);
  // A missing attribute gives the default position, so StrChangeToPos is not asked to parse it.
  // Note that "from" and "to" are positions on a line but angles on an arc.
  const auto position = [element](const char* attribute) {
    return Has(element, attribute) ? StageFiles::StrChangeToPos(Text(element, attribute)) : MapItemPos{};
  };
  if (Text(element, "track") == "arc") {
    track.type = MapTrackType::Arc;
    track.arc = {position("center"), Float(element, "range").value_or(0), Float(element, "from").value_or(0),
                 Float(element, "to").value_or(0)};
  } else if (Text(element, "track") == "line") {
    track.line = {position("from"), position("to")};
  }
  return track;
}

MapPuzzleStar ReadStar(const Element* element, std::size_t slot) {
  MapPuzzleStar star;
  // Truncation makes 0.9 and -0.5 count as no radius and become 15, while 1.5 is kept as it is.
  if (const auto radius = Float(element, "radius")) star.radius = std::trunc(*radius) == 0 ? kStarRadius : *radius;
  // Names start at 1: a name of 0 or less in slot 2 becomes 3.
  if (const auto name = Int(element, "name")) star.name = *name <= 0 ? static_cast<std::int32_t>(slot) + 1 : *name;
  // A fixed position wins when an element has both "pos" and "track".
  if (Has(element, "pos")) {
    star.pos = StageFiles::StrChangeToPos(Text(element, "pos"));
  } else if (Has(element, "track")) {
    star.kind = MapStarKind::Moving;
    star.track = ReadTrack(element);
  }
  return star;
}

// A child's place among its siblings is its slot, and children other than stars use up a slot too:
// star, other, star fills slots 0 and 2. A second "calc" element replaces the stars of the first.
void ReadCalc(const Element* calc, TargetBallInfo& stage) {
  stage.stars = {};
  std::size_t slot = 0;
  for (const Element* child = calc->FirstChildElement(); child && slot < stage.stars.size();
       child = child->NextSiblingElement(), ++slot) {
    if (std::string_view(child->Name()) == "star") stage.stars[slot] = ReadStar(child, slot);
  }
}

}  // namespace

// The limit is in bytes, not characters: 244 pass and 245 do not.
bool IsStageNameTooLong(std::string_view name) { return name.size() > kMostStageNameBytes; }

// The ".." test looks anywhere in the name, so "a..b" is refused as well. A zero byte would cut
// the name short where it is passed on as a C string, as WriteStage does.
bool IsSafeStageName(std::string_view name) {
  return !name.empty() && !IsStageNameTooLong(name) && name.find_first_of("/\\") == std::string_view::npos &&
         name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool IsValidSwitch(const MapPuzzleSwitch& trigger) {
  const auto within = [](std::int32_t value, int count) { return value >= 0 && value < count; };
  switch (trigger.type) {
    case MapSwitchType::Push:
      return within(trigger.push.color, kColours);
    case MapSwitchType::Boundary:
      return within(trigger.boundary.index, kSides);
    case MapSwitchType::Hole:
      return within(trigger.hole.index, kSides);
    case MapSwitchType::Double:
      return within(trigger.pair.color, kColours);
  }
  // Reached when the stored type is none of the enumerators.
  return false;
}

bool IsValidEffect(const MapPuzzleSwitchResult& effect) { return effect.index >= 0 && effect.index < kBalls; }

// Each value out of range counts once, however far out it is: a target count of 20 and one effect
// on ball 16 give 2.
std::size_t CountBeyondTable(const TargetBallInfo& stage) {
  std::size_t count = 0;
  for (const std::uint16_t balls : {stage.target, stage.friendBalls, stage.obstacle, stage.enemy})
    count += balls >= kBalls ? 1 : 0;
  for (const MapPuzzleEvent& event : stage.events) {
    count += static_cast<std::size_t>(std::ranges::count_if(event.switches, std::not_fn(IsValidSwitch)));
    count += static_cast<std::size_t>(std::ranges::count_if(event.results, std::not_fn(IsValidEffect)));
  }
  return count;
}

TargetBallInfo ReadStage(const Element* element) {
  TargetBallInfo stage;
  if (Has(element, "name")) stage.name = Text(element, "name");
  for (const Element* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
    const std::string_view name = child->Name();
    if (name == "ball") {
      TakeCount(child, "target", stage.target);
      TakeCount(child, "friend", stage.friendBalls);
      TakeCount(child, "obstacle", stage.obstacle);
      TakeCount(child, "enemy", stage.enemy);
    } else if (name == "calc") {
      ReadCalc(child, stage);
    } else if (name == "event") {
      stage.events.push_back(StageFiles::ReadEvent(child));
    }
  }
  return stage;
}

bool ReadStageList(std::string_view text, StageMap& stages) {
  tinyxml2::XMLDocument document;
  if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return false;
  for (const Element* element : Stages(document)) {
    TargetBallInfo stage = ReadStage(element);
    // The first stage of a name wins, whether it was in the map before or came earlier in the
    // text; a later one is dropped.
    stages.try_emplace(stage.name, std::move(stage));
  }
  return true;
}

void WriteStage(const TargetBallInfo& stage, tinyxml2::XMLDocument& document) {
  Element* element = document.NewElement("stage");
  document.InsertEndChild(element);
  element->SetAttribute("name", stage.name.c_str());
  Element* balls = element->InsertNewChildElement("ball");
  balls->SetAttribute("target", stage.target);
  balls->SetAttribute("friend", stage.friendBalls);
  balls->SetAttribute("obstacle", stage.obstacle);
  balls->SetAttribute("enemy", stage.enemy);
  StageFiles::SaveStars(stage.stars, element->InsertNewChildElement("calc"));
  for (const MapPuzzleEvent& event : stage.events) StageFiles::SaveEvent(event, element);
}

std::string WriteStageList(const StageMap& stages) {
  tinyxml2::XMLDocument document;
  document.InsertEndChild(document.NewDeclaration());
  for (const auto& [name, stage] : stages) {
    // The map key decides the written name, so a stage stored under a new key is saved under it
    // even if its own `name` still differs.
    TargetBallInfo named = stage;
    named.name = name;
    WriteStage(named, document);
  }
  tinyxml2::XMLPrinter printer;
  document.Print(&printer);
  // CStrSize counts the closing zero byte, which must not end up in the string.
  return {printer.CStr(), static_cast<std::size_t>(printer.CStrSize() - 1)};
}

}  // namespace editor
