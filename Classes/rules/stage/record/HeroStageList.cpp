/*
 * Loads stage lists, finds a stage in them by name and makes the logic for its mode.
 * HeroCreateLogic matches the mode against kHeroModeNames and uses the index to pick a maker, so
 * the two arrays must stay in step.
 */
#include <tinyxml2.h>

#include "rules/nclib/NcStream.h"
#include "rules/stage/normal/CHeroNormalLogic.h"
#include "rules/stage/puzzle/CHeroNewPuzzleLogic.h"
#include "rules/stage/puzzle/CHeroPuzzleLogic.h"
#include "rules/stage/rack/CHeroEndlessLogic.h"
#include "rules/stage/rack/CHeroLightningLogic.h"
#include "rules/stage/rack/CHeroNewEndlessLogic.h"
#include "rules/stage/record/HeroCheck.h"

namespace HERO_ZONE {
namespace {

constexpr std::int64_t kMaxListSize = 128 * 1024 * 1024;

template <class Logic>
std::unique_ptr<CHeroBaseLogic> Make() {
  // Gives each logic a function of the same type, so that they fit in one array.
  return std::make_unique<Logic>();
}

// In the order of kHeroModeNames.
constexpr std::array kMakers = {Make<CHeroNormalLogic>,    Make<CHeroPuzzleLogic>,     Make<CHeroEndlessLogic>,
                                Make<CHeroLightningLogic>, Make<CHeroNewEndlessLogic>, Make<CHeroNewPuzzleLogic>};

}  // namespace

std::unique_ptr<CHeroBaseLogic> HeroCreateLogic(const char* mode) {
  // A null mode, as from a stage without that attribute, skips the loop.
  for (std::size_t type = 0; mode && type < kMakers.size(); ++type) {
    if (stage_xml::EqualsIgnoringCase(mode, kHeroModeNames[type])) return kMakers[type]();
  }
  return nullptr;
}

bool HeroLoadXml(tinyxml2::XMLDocument& document, const char* path) {
  const auto text = NCLIB::NcReadWholeFile(path, kMaxListSize);
  // The parser keeps its own copy of the text, so the document may outlive this buffer.
  return text && document.Parse(text->data(), text->size()) == tinyxml2::XML_SUCCESS;
}

const tinyxml2::XMLElement* HeroFindStage(const tinyxml2::XMLDocument& document, const char* name) {
  for (const tinyxml2::XMLElement* stage : stage_xml::Stages(document)) {
    // Attribute with a null value would accept any stage that has a name, hence the test of name
    // first.
    if (name && stage->Attribute("name", name)) return stage;
  }
  return nullptr;
}

// "a/b/list.xml" gives 4, the length of "a/b/". A null path or one without a slash gives 0.
std::size_t HeroGetPathDirLength(const char* path) {
  const auto slash = std::string_view(path ? path : "").rfind('/');
  return slash == std::string_view::npos ? 0 : slash + 1;
}

}  // namespace HERO_ZONE
