/*
 * Turns a "stage" element into a MapData. ReadXMLNode reads the ids and the mode, then hands each
 * child element to the reader chosen by its name. Most plain fields change only when their
 * attribute is present, so a caller's defaults survive. Stars, switches, results and tracks are
 * instead built anew, and a number missing among the attributes they read becomes 0.
 */
#include <tinyxml2.h>

#include "framework/stage/StageFiles.h"

namespace {

using namespace stage_xml;

// Scaled values are kept as whole numbers: a MinFoolDegree of 1.5 is stored as 15, a luckyball of
// 0.25 as 25. The writer divides by the same factors.
constexpr float kTenths = 10;
constexpr float kPercent = 100;

std::int32_t IntOf(const Element* element, const char* attribute) { return Int(element, attribute).value_or(0); }
float FloatOf(const Element* element, const char* attribute) { return Float(element, attribute).value_or(0); }

MapItemPos PosOf(const Element* element, const char* attribute) {
  return StageFiles::StrChangeToPos(Text(element, attribute));
}

// Each of these leaves the field alone when the attribute is absent.
void Take(const Element* element, const char* attribute, std::int32_t& field) {
  // An attribute that is present but holds no number still overwrites the field, with 0.
  if (Has(element, attribute)) field = IntOf(element, attribute);
}

void Take(const Element* element, const char* attribute, bool& field) {
  // Only the number 1 is true here; "2" and "true" both give false, unlike with Flag.
  if (Has(element, attribute)) field = IntOf(element, attribute) == 1;
}

void TakeScaled(const Element* element, const char* attribute, float factor, std::int32_t& field) {
  // What is left of the fraction after scaling is cut off, so 1.25 in tenths becomes 12. Truncate
  // also keeps a huge product within the range of the field.
  if (Has(element, attribute)) field = Truncate(FloatOf(element, attribute) * factor);
}

MapTrack ReadTrack(const Element* element) {
  MapTrack track;
  track.halfPeriod = FloatOf(element, "half_period");
  track.startTime = FloatOf(element, "start_time");
  const auto type = Named<MapTrackType>(element, "track", kTrackNames);
  // An absent or unknown type is stored as Line, but the tests below look at the optional, so no
  // endpoints are read for it.
  track.type = type.value_or(MapTrackType::Line);
  // "from" and "to" are points for a line and plain numbers for an arc, so they can be read only
  // once the type is known.
  if (type == MapTrackType::Line) track.line = {PosOf(element, "from"), PosOf(element, "to")};
  if (type == MapTrackType::Arc) {
    track.arc = {PosOf(element, "center"), FloatOf(element, "range"), FloatOf(element, "from"), FloatOf(element, "to")};
  }
  return track;
}

MapPuzzleStar ReadStar(const Element* element) {
  MapPuzzleStar star;
  // Read as a whole number, so "12.7" gives a radius of 12.
  star.radius = static_cast<float>(IntOf(element, "radius"));
  star.name = IntOf(element, "name");
  // A fixed position wins when both attributes are present. With neither, the star keeps the kind
  // and position it was constructed with.
  if (Has(element, "pos")) {
    star.pos = PosOf(element, "pos");
  } else if (Has(element, "track")) {
    star.kind = MapStarKind::Moving;
    star.track = ReadTrack(element);
  }
  return star;
}

MapPuzzleSwitch::Double ReadDouble(const Element* element) {
  // These values are positional, so their order has to follow the members of Double.
  return {PosOf(element, "a"),    FloatOf(element, "ra"), Flag(element, "ha"),    PosOf(element, "b"),
          FloatOf(element, "rb"), Flag(element, "hb"),    IntOf(element, "color")};
}

MapPuzzleSwitch ReadSwitch(const Element* element) {
  using enum MapSwitchType;
  MapPuzzleSwitch item;
  item.name = IntOf(element, "name");
  const auto type = Named<MapSwitchType>(element, "type", kSwitchNames);
  item.type = type.value_or(Push);
  const auto index = IntOf(element, "index");
  // Like the track, these tests use the optional rather than item.type: an unrecognised type is
  // kept as Push, with the push details left as constructed.
  if (type == Push) item.push = {PosOf(element, "pos"), FloatOf(element, "radius"), IntOf(element, "color")};
  if (type == Boundary) item.boundary = {index, FloatOf(element, "middle"), FloatOf(element, "range")};
  if (type == Hole) item.hole = {index};
  if (type == Double) item.pair = ReadDouble(element);
  return item;
}

MapPuzzleSwitchResult ReadResult(const Element* element) {
  using enum MapResultType;
  MapPuzzleSwitchResult result;
  result.name = IntOf(element, "name");
  result.index = IntOf(element, "index");
  const auto type = Named<MapResultType>(element, "type", kResultNames);
  result.type = type.value_or(Show);
  // The default is not read for a teleport, nor for an unknown type that falls back to Show. Case
  // does not matter, so "ON" counts as on.
  if (type == Show || type == Move) result.defaultOn = Is(element, "default", "on");
  if (type == Move) result.track = ReadTrack(element);
  if (type == Teleport) {
    result.a = PosOf(element, "a");
    result.b = PosOf(element, "b");
  }
  return result;
}

void ReadRobot(const Element* element, MapData& data) {
  Take(element, "RobotIQ", data.RobotIQ);
  Take(element, "SmartRate", data.SmartRate);
  TakeScaled(element, "MinFoolDegree", kTenths, data.MinFoolDegree);
  TakeScaled(element, "MaxFoolDegree", kTenths, data.MaxFoolDegree);
  Take(element, "CalcIgnoreHitBoundaryTimes", data.CalcIgnoreHitBoundaryTimes);
  Take(element, "HitBoundaryReduceRate", data.HitBoundaryReduceRate);
  Take(element, "MaxComboToFool", data.MaxComboToFool);
  Take(element, "Prefer40", data.Prefer40);
  Take(element, "UseHitPoint", data.UseHitPoint);
}

void ReadMethod(const Element* element, MapData& data) {
  Take(element, "target_ball", data.target_ball);
  Take(element, "friend_ball", data.friend_ball);
  Take(element, "nontarget_ball", data.nontarget_ball);
  Take(element, "enemy_ball", data.enemy_ball);
  Take(element, "total_cue", data.total_cue);
  Take(element, "foul_cue", data.foul_cue);
  Take(element, "total_round", data.total_round);
  Take(element, "win_round", data.win_round);
  Take(element, "total_time", data.total_time);
  Take(element, "goal_time", data.goal_time);
  Take(element, "foul_time", data.foul_time);
  Take(element, "life", data.life);
  Take(element, "pass_score", data.pass_score);
  // A longer path is cut to the limit, not rejected.
  if (Has(element, "path")) data.path = Text(element, "path").substr(0, MapData::kMaxPathLength);
}

void ReadChances(const Element* score, MapData& data) {
  // The chances sit on the first child of "score", whatever its name. Without a child the pointer
  // is null and both fields stay as they are.
  const Element* chances = Child(score, nullptr);
  TakeScaled(chances, "luckyball", kPercent, data.luckyball);
  TakeScaled(chances, "luckyhole", kPercent, data.luckyhole);
}

void ReadCalc(const Element* element, MapData& data) {
  Take(element, "star2", data.star2);
  Take(element, "star3", data.star3);
  // Unlike star2 and star3, the stars are always rewritten: a "calc" without children resets all
  // three.
  StageFiles::ReadStars(element, data.stars);
}

void ReadShow(const Element* element, MapData& data) {
  Take(element, "lvDesk", data.lvDesk);
  // Gives lvNpc a fallback before the attribute is tried: with celebrityId 12 and no lvNpc in the
  // file, it becomes 12.
  data.lvNpc = data.celebrityId;
  Take(element, "lvNpc", data.lvNpc);
  Take(element, "lvVitality", data.lvVitality);
  Take(element, "pass_score_C", data.pass_score_C);
  Take(element, "cueId", data.cueId);
}

}  // namespace

void StageFiles::ReadXMLNode(const tinyxml2::XMLElement* stage, MapData& data) {
  // The ids have to be read before the children, because ReadShow copies celebrityId.
  Take(stage, "celebrityId", data.celebrityId);
  Take(stage, "lvId", data.lvId);
  // Events are appended below, so a reused MapData would otherwise keep those of the previous
  // stage.
  data.events.clear();
  data.mode = Named<MapMode>(stage, "mode", kModeNames).value_or(MapMode::Unknown);
  for (const Element* child : Children(stage, nullptr)) {
    const std::string_view name = child->Name();
    if (name == "AI") ReadRobot(child, data);
    if (name == "method") ReadMethod(child, data);
    if (name == "score") ReadChances(child, data);
    if (name == "calc") ReadCalc(child, data);
    if (name == "show") ReadShow(child, data);
    if (name == "event") data.events.push_back(ReadEvent(child));
  }
}

void StageFiles::ReadStars(const tinyxml2::XMLElement* calc, std::array<MapPuzzleStar, 3>& stars) {
  const auto children = Children(calc, nullptr);
  for (std::size_t slot = 0; slot < stars.size(); ++slot) {
    // A slot goes by the position among all children, not among the stars: star, other, star fills
    // slots 0 and 2 and resets slot 1. Children after the third are ignored.
    const bool isStar = slot < children.size() && std::string_view(children[slot]->Name()) == "star";
    stars[slot] = isStar ? ReadStar(children[slot]) : MapPuzzleStar{};
  }
}

MapPuzzleEvent StageFiles::ReadEvent(const tinyxml2::XMLElement* event) {
  MapPuzzleEvent record;
  // Each list keeps the order of the file, but how switches and results were interleaved is not
  // kept.
  for (const Element* child : Children(event, "switch")) record.switches.push_back(ReadSwitch(child));
  for (const Element* child : Children(event, "result")) record.results.push_back(ReadResult(child));
  return record;
}

MapItemPos StageFiles::StrChangeToPos(std::string_view text) {
  // "12.5,-3" gives 12.5 and -3, since the first number ends at the comma. A half that cannot be
  // read becomes 0 on its own, where Point would give nothing at all.
  return {ParseFloat(text).value_or(0), ParseFloat(AfterComma(text)).value_or(0)};
}
