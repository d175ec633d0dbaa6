/*
 * Prepares the editor's open stage for a trial in the game. TestStageOf merges it into the game's
 * own entry, TestRefusal looks for values that cannot be played and names the item at fault, and
 * ReplaceTestStage puts the result into the list's text. GameRefusal then runs the game's logic on
 * a list that must already hold the test stage, with the new ball layout lent to it in memory.
 * Results go back to the caller as values or text.
 */
#include "editor/TestStage.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#include "editor/StageList.h"
#include "framework/base/Port.h"
#include "framework/stage/StageFiles.h"
#include "framework/stage/ports/StageFileSource.h"
#include "rules/eightball/CJkqClient.h"
#include "rules/stage/puzzle/CHeroNewPuzzleLogic.h"

namespace editor {
namespace {

// An element lacking either attribute does not match.
bool IsTestStage(const tinyxml2::XMLElement* element) {
  return stage_xml::Int(element, "celebrityId") == static_cast<std::int32_t>(kTestCard) &&
         stage_xml::Int(element, "lvId") == kTestLevel;
}

// Empty means playable. A negative half period is refused with the same text as 0, although
// TableUnits::StartPoint accepts both and places the item at its start.
std::string RefusalOf(const MapTrack& track, std::string_view what) {
  return track.halfPeriod > 0 ? std::string() : fmt::format("{} 的半周期为 0", what);
}

// Lends the game the layout that is about to be written, and everything else as it is.
class PendingLayout final : public StageFileSource {
 public:
  // Takes over the port for as long as the object lives and remembers the source before it. The
  // layout is only a view, so its text must outlive this object.
  PendingLayout(std::string path, std::string_view layout)
      : path_(std::move(path)), layout_(layout), previous_(Port<StageFileSource>::Get()) {
    Port<StageFileSource>::Wire(this);
  }
  ~PendingLayout() { Port<StageFileSource>::Wire(previous_); }
  // A copy would put the previous source back when it ended, while the first object was still
  // meant to be lending.
  PendingLayout(const PendingLayout&) = delete;
  PendingLayout& operator=(const PendingLayout&) = delete;

  std::string ReadResource(const std::string& path) override {
    // The path must match exactly, character for character; all other reads go to the source that
    // was wired before, or give an empty text if there was none.
    if (path == path_) return std::string(layout_);
    return previous_ ? previous_->ReadResource(path) : std::string();
  }

 private:
  std::string path_;
  std::string_view layout_;
  StageFileSource* previous_;
};

}  // namespace

MapData TestStageOf(const MapData& entry, const TargetBallInfo& stage) {
  // Starting from the game's entry keeps the fields not set below, such as the path that
  // GameRefusal reads the layout from.
  MapData test = entry;
  test.total_cue = kTestCues;
  test.stars = stage.stars;
  test.events = stage.events;
  test.target_ball = stage.target;
  test.friend_ball = stage.friendBalls;
  test.nontarget_ball = stage.obstacle;
  test.enemy_ball = stage.enemy;
  return test;
}

// Stops at the first thing found: stars come before events, and within an event switches before
// effects. Each slot of the star array is checked, so an unused one also needs a radius above 0.
std::string TestRefusal(const TargetBallInfo& stage) {
  for (const MapPuzzleStar& star : stage.stars) {
    const std::string what = fmt::format("星星 {}", star.name);
    if (star.radius <= 0) return what + " 的半径为 0";
    if (star.kind == MapStarKind::Moving) {
      if (std::string refusal = RefusalOf(star.track, what); !refusal.empty()) return refusal;
    }
  }
  for (const MapPuzzleEvent& event : stage.events) {
    for (const MapPuzzleSwitch& trigger : event.switches) {
      const std::string what = fmt::format("开关 {}", trigger.name);
      // The range check covers all switch types; the size checks after it concern only types that
      // have a size, so a hole switch needs no more.
      if (!IsValidSwitch(trigger)) return what + " 超出球台的范围";
      if (trigger.type == MapSwitchType::Push && trigger.push.radius <= 0) return what + " 的半径为 0";
      if (trigger.type == MapSwitchType::Boundary && trigger.boundary.range <= 0) return what + " 的范围为 0";
      if (trigger.type == MapSwitchType::Double && (trigger.pair.ra <= 0 || trigger.pair.rb <= 0))
        return what + " 的半径为 0";
    }
    for (const MapPuzzleSwitchResult& effect : event.results) {
      const std::string what = fmt::format("效果 {}", effect.name);
      if (!IsValidEffect(effect)) return what + " 的球号超出范围";
      // Ball 0 is the cue ball, which a Show effect may not act on though its number is in range.
      if (effect.type == MapResultType::Show && effect.index == 0) return what + " 不能作用于母球";
      if (effect.type == MapResultType::Move) {
        if (std::string refusal = RefusalOf(effect.track, what); !refusal.empty()) return refusal;
      }
    }
  }
  return {};
}

std::string GameRefusal(std::string_view list, const MapData& test, std::string_view layout) {
  constexpr char kUnplayable[] = "游戏无法载入此关卡";
  tinyxml2::XMLDocument document;
  if (document.Parse(list.data(), list.size()) != tinyxml2::XML_SUCCESS) return kUnplayable;
  const tinyxml2::XMLElement* stage = nullptr;
  for (const tinyxml2::XMLElement* element : stage_xml::Stages(document)) {
    // The first match is taken, as in ReplaceTestStage, so both speak of the same element if the
    // list has duplicates.
    if (!stage && IsTestStage(element)) stage = element;
  }
  if (!stage) return kUnplayable;
  // Checked as the champion desk loads it, against the balls that are about to be written rather than the old ones.
  const PendingLayout pending(std::string(StageFiles::kFolder) + test.path, layout);
  // Declared after `pending` and so destroyed before it: the layout stays lent for the logic's
  // whole life.
  HERO_ZONE::CHeroNewPuzzleLogic logic;
  logic.AttachPoolBase(MPLOGIC_JKQ::CreatePoolBaseObject2());
  // Load gets the folder cut before its last slash, while the lent path above uses the folder text
  // whole.
  const std::string folder(StageFiles::kFolder.substr(0, StageFiles::kFolder.rfind('/')));
  if (logic.Load(stage, folder.c_str()) && logic.NewGame(1)) return {};
  // An empty answer would mean that the stage plays, so a failure without a text of its own gets
  // the general one.
  return logic.GetLastErrorText().empty() ? kUnplayable : logic.GetLastErrorText();
}

std::optional<std::string> ReplaceTestStage(std::string_view list, const MapData& test) {
  tinyxml2::XMLDocument document;
  if (document.Parse(list.data(), list.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
  tinyxml2::XMLElement* old = nullptr;
  for (tinyxml2::XMLElement* element = document.FirstChildElement("stage"); element && !old;
       element = element->NextSiblingElement("stage")) {
    if (IsTestStage(element)) old = element;
  }
  if (!old) return std::nullopt;
  // SaveMap writes into a document of its own, and nodes belong to the document that made them,
  // hence the deep clone into the list's document below.
  tinyxml2::XMLDocument made;
  StageFiles::SaveMap(test, made);
  const tinyxml2::XMLElement* replacement = made.FirstChildElement("stage");
  if (!replacement) return std::nullopt;
  // The old element marks the place in the list, so it can be deleted only after the new one is
  // in.
  document.InsertAfterChild(old, replacement->DeepClone(&document));
  document.DeleteNode(old);
  tinyxml2::XMLPrinter printer;
  document.Print(&printer);
  return std::string(printer.CStr(), static_cast<std::size_t>(printer.CStrSize() - 1));
}

}  // namespace editor
