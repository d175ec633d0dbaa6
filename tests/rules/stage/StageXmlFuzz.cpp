// Any text as a stage list: it is read, written back, loaded and played for a shot.

#include "framework/stage/StageFiles.h"
#include "tests/rules/stage/FourBalls.h"

namespace {

using namespace HERO_ZONE;

// Plays one shot on the stage, and gives up quietly when the mode is unknown or the stage does not
// load or start.
void Play(const tinyxml2::XMLElement* stage, const std::string& folder) {
  const auto logic = HeroCreateLogic(stage->Attribute("mode"));
  if (!logic) return;
  logic->AttachPoolBase(GetPoolBaseObject2());
  if (!logic->Load(stage, folder.c_str()) || !logic->NewGame(1)) return;
  logic->RunNext();
  test::Strike(*logic, {30, 0}, 0.15F);
  logic->RunTillStop();
  // Other kinds of logic have no AI action to ask for, so the cast decides.
  if (auto* normal = dynamic_cast<CHeroNormalLogic*>(logic.get())) {
    CHeroActionElem action;
    normal->GetAIAction(action);
  }
  logic->Step(HeroCheckNode::Item(kPlayerSeat, HeroItemType::Rollback));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static test::StageFolder folder;
  // The comma operator writes the layout before the path is taken. Both statics are set up once
  // and serve the later inputs too.
  static const std::string list = (folder.WriteLayout(kFourBalls), folder.ListPath());
  tinyxml2::XMLDocument document;
  if (document.Parse(reinterpret_cast<const char*>(data), size) != tinyxml2::XML_SUCCESS) return 0;
  for (const tinyxml2::XMLElement* stage : stage_xml::Stages(document)) {
    MapData record;
    tinyxml2::XMLDocument saved;
    StageFiles::ReadXMLNode(stage, record);
    // The saved document is dropped, since it is enough that writing gets through.
    StageFiles::SaveMap(record, saved);
    Play(stage, list.substr(0, HeroGetPathDirLength(list.c_str())));
  }
  return 0;
}
