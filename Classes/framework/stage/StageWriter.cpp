/*
 * Builds the "stage" element of a MapData inside a tinyxml2 document, using the names that the
 * reader looks for. SaveMap fixes the order of the children and lets the mode decide which of
 * them, and which attributes, are written. The helpers work through Writer, a thin handle whose
 * chained calls add attributes and child elements. Floats and points go out with two decimals, so
 * finer detail is lost on saving.
 */
#include <fmt/core.h>
#include <tinyxml2.h>

#include "framework/stage/StageFiles.h"

namespace {

using namespace stage_xml;

constexpr int kPoolTableType = 3;

// Sets the attributes of one element, in the order of the calls.
class Writer {
 public:
  explicit Writer(Element* element) : element_(element) {}

  Element* Get() const { return element_; }
  // Appends the child at the end, so the order of these calls is the order in the file. The
  // document owns the element; a Writer only points to it and must not outlive it.
  Writer Add(const char* name) const { return Writer(element_->InsertNewChildElement(name)); }

  // Takes the types that tinyxml2 formats itself, and the C strings that the overloads below
  // produce. For a float the plain overload wins over this template, which is what gives floats
  // their two decimals.
  const Writer& Set(const char* attribute, auto value) const {
    element_->SetAttribute(attribute, value);
    return *this;
  }
  const Writer& Set(const char* attribute, const std::string& text) const { return Set(attribute, text.c_str()); }
  const Writer& Set(const char* attribute, float value) const { return Set(attribute, fmt::format("{:.2f}", value)); }
  const Writer& Set(const char* attribute, MapItemPos pos) const {
    return Set(attribute, StageFiles::PosChangeToStr(pos));
  }

 private:
  Element* element_;
};

const char* NameOf(auto value, const auto& names) {
  const auto index = static_cast<std::size_t>(value);
  // A value past the end of the table gives an empty text instead of an access out of bounds. A
  // negative one turns into a huge index and ends the same way.
  return index < names.size() ? names[index] : "";
}

// Divides by the factor that the reader multiplies by: 15 goes out as 1.50, and below 25 percent
// as 0.25. The two decimals of Set are enough for both.
float FromTenths(std::int32_t value) { return static_cast<float>(value) / 10; }
float FromPercent(std::int32_t value) { return static_cast<float>(value) / 100; }

void WriteTrack(const Writer& out, const MapTrack& track) {
  out.Set("half_period", track.halfPeriod).Set("start_time", track.startTime);
  out.Set("track", NameOf(track.type, kTrackNames));
  if (track.type == MapTrackType::Line) {
    // The overloads give the shared names their two forms: a point such as "1.00,2.00" here, a
    // single number such as "90.00" for an arc.
    out.Set("from", track.line.from).Set("to", track.line.to);
  } else {
    out.Set("center", track.arc.center).Set("range", track.arc.range);
    out.Set("from", track.arc.from).Set("to", track.arc.to);
  }
}

void WriteSwitch(const Writer& out, const MapPuzzleSwitch& item) {
  out.Set("name", item.name).Set("type", NameOf(item.type, kSwitchNames));
  // Each case writes the attributes that ReadSwitch reads for that type. A new type needs a case
  // here, a branch there and an entry in kSwitchNames.
  switch (item.type) {
    case MapSwitchType::Push:
      out.Set("pos", item.push.pos).Set("radius", item.push.radius).Set("color", item.push.color);
      break;
    case MapSwitchType::Boundary:
      out.Set("index", item.boundary.index).Set("middle", item.boundary.middle).Set("range", item.boundary.range);
      break;
    case MapSwitchType::Hole:
      out.Set("index", item.hole.index);
      break;
    case MapSwitchType::Double:
      out.Set("a", item.pair.a).Set("ra", item.pair.ra).Set("ha", item.pair.ha);
      out.Set("b", item.pair.b).Set("rb", item.pair.rb).Set("hb", item.pair.hb).Set("color", item.pair.color);
      break;
  }
}

void WriteResult(const Writer& out, const MapPuzzleSwitchResult& result) {
  out.Set("index", result.index).Set("name", result.name).Set("type", NameOf(result.type, kResultNames));
  if (result.type == MapResultType::Teleport) {
    out.Set("a", result.a).Set("b", result.b);
    // A teleport ends here because it has neither a default state nor a track, matching
    // ReadResult.
    return;
  }
  out.Set("default", result.defaultOn ? "on" : "off");
  if (result.type == MapResultType::Move) WriteTrack(out, result.track);
}

void WriteIdentity(const Writer& out, const MapData& data) {
  // The name is composed from the ids. The reader ignores this attribute, and GetMapList composes
  // the name again for its keys.
  out.Set("name", StageFiles::MapName(data)).Set("celebrityId", data.celebrityId).Set("lvId", data.lvId);
  // A mode without a name is left out, and the reader takes a missing mode as Unknown.
  if (const char* mode = StageFiles::ModeName(data.mode); *mode) out.Set("mode", mode);
  // These two are the same for every stage and are not read back by ReadXMLNode.
  out.Set("pool", kPoolTableType).Set("disable_jump", 0);
}

void WriteRobot(const Writer& out, const MapData& data) {
  out.Set("RobotIQ", data.RobotIQ).Set("SmartRate", data.SmartRate);
  out.Set("MinFoolDegree", FromTenths(data.MinFoolDegree)).Set("MaxFoolDegree", FromTenths(data.MaxFoolDegree));
  out.Set("CalcIgnoreHitBoundaryTimes", data.CalcIgnoreHitBoundaryTimes);
  out.Set("HitBoundaryReduceRate", data.HitBoundaryReduceRate).Set("MaxComboToFool", data.MaxComboToFool);
  // Written as 1 or 0, because tinyxml2 would write a bool as "true" or "false" and the reader's
  // Take accepts only 1.
  out.Set("Prefer40", int{data.Prefer40}).Set("UseHitPoint", int{data.UseHitPoint});
}

void WriteMethod(const Writer& out, const MapData& data) {
  // Only the fields of the current mode are saved, so values belonging to another mode do not
  // survive a save and reload. An Unknown mode leaves the element without attributes.
  switch (data.mode) {
    case MapMode::Normal:
      out.Set("specify", 0).Set("total_round", data.total_round).Set("win_round", data.win_round);
      break;
    case MapMode::NewPuzzle:
      out.Set("total_cue", data.total_cue).Set("foul_cue", data.foul_cue);
      out.Set("target_ball", data.target_ball).Set("friend_ball", data.friend_ball);
      out.Set("nontarget_ball", data.nontarget_ball).Set("enemy_ball", data.enemy_ball).Set("path", data.path);
      break;
    case MapMode::Lightning:
      out.Set("total_time", data.total_time).Set("goal_time", data.goal_time).Set("foul_time", data.foul_time);
      out.Set("pass_score", data.pass_score);
      break;
    case MapMode::Endless:
      out.Set("life", data.life).Set("pass_score", data.pass_score);
      break;
    case MapMode::Unknown:
      break;
  }
}

void WriteScore(const Writer& out, const MapData& data) {
  for (const char* value : {"base", "luckyball", "luckyhole", "luckydouble", "clearance"}) out.Set(value, 0);
  // Must stay the first child of "score", as ReadChances looks there and not for the name. The
  // zeros above are not read back.
  out.Add("lucky_chance").Set("luckyball", FromPercent(data.luckyball)).Set("luckyhole", FromPercent(data.luckyhole));
}

void WriteShow(const Writer& out, const MapData& data) {
  out.Set("lvDesk", data.lvDesk).Set("lvNpc", data.lvNpc).Set("lvVitality", data.lvVitality);
  if (data.mode == MapMode::Normal) out.Set("cueId", data.cueId);
  // The same two modes write pass_score in WriteMethod.
  if (data.mode == MapMode::Lightning || data.mode == MapMode::Endless) out.Set("pass_score_C", data.pass_score_C);
}

}  // namespace

void StageFiles::SaveMap(const MapData& data, tinyxml2::XMLDocument& document) {
  // Goes after whatever the document already holds, so one call per stage builds a list of
  // top-level elements, the form that Stages collects.
  const Writer stage(document.InsertEndChild(document.NewElement("stage"))->ToElement());
  WriteIdentity(stage, data);
  if (data.mode == MapMode::Normal) WriteRobot(stage.Add("AI"), data);
  WriteMethod(stage.Add("method"), data);
  // "calc" has two shapes: star children for a puzzle, the star2 and star3 attributes for every
  // other mode. A puzzle gets no "score" element at all.
  if (data.mode == MapMode::NewPuzzle) {
    SaveStars(data.stars, stage.Add("calc").Get());
  } else {
    WriteScore(stage.Add("score"), data);
    stage.Add("calc").Set("star2", data.star2).Set("star3", data.star3);
  }
  for (const MapPuzzleEvent& event : data.events) SaveEvent(event, stage.Get());
  WriteShow(stage.Add("show"), data);
}

void StageFiles::SaveStars(const std::array<MapPuzzleStar, 3>& stars, tinyxml2::XMLElement* calc) {
  // All three are written, even untouched ones, because ReadStars assigns slots by position and a
  // skipped star would shift the rest.
  for (const MapPuzzleStar& star : stars) {
    const Writer out = Writer(calc).Add("star");
    out.Set("name", star.name).Set("radius", star.radius);
    // Exactly one of "pos" and "track" is written, since ReadStar tells the kind of star by which
    // one it finds.
    if (star.kind == MapStarKind::Fixed) {
      out.Set("pos", star.pos);
    } else {
      WriteTrack(out, star.track);
    }
  }
}

void StageFiles::SaveEvent(const MapPuzzleEvent& event, tinyxml2::XMLElement* parent) {
  const Writer out = Writer(parent).Add("event");
  // Switches come before results whatever their order in the source file; ReadEvent collects the
  // two separately, so nothing it uses is lost.
  for (const MapPuzzleSwitch& item : event.switches) WriteSwitch(out.Add("switch"), item);
  for (const MapPuzzleSwitchResult& result : event.results) WriteResult(out.Add("result"), result);
}

// The separator keeps pairs apart: 12 and 3 give "12_3", 1 and 23 give "1_23".
std::string StageFiles::MapName(const MapData& data) { return fmt::format("{}_{}", data.celebrityId, data.lvId); }

const char* StageFiles::ModeName(MapMode mode) { return NameOf(mode, kModeNames); }

// The form that StrChangeToPos reads: 1.234 and -5 become "1.23,-5.00". The format ignores the
// locale, so a decimal comma can never be mistaken for the separator.
std::string StageFiles::PosChangeToStr(MapItemPos pos) { return fmt::format("{:.2f},{:.2f}", pos.x, pos.y); }
