// The pictures and names of props.
#include <fmt/format.h>

#include "engine/render/FrameCache.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/ports/SystemDataPort.h"
#include "framework/tool/JxTool.h"

namespace {

using PropLook = SystemDataPort::PropLook;

// Stands in for props that are no cue and for cue pictures that do not exist.
constexpr int kFreeCue = -1;
// The tutorial shows it before there is a catalogue.
constexpr int kTutorialCue = 71;
constexpr int kUnknownPropIcon = -10;
// Cues of this grade borrow a picture but keep their own name.
constexpr int kOwnNameGrade = 6;

// Empty both when the prop is unknown and when the data port is not there yet.
std::optional<PropLook> FindProp(int propId) {
  auto* data = Port<SystemDataPort>::Get();
  return data ? data->GetPropLook(propId) : std::nullopt;
}

// Skin 0 adds no suffix: cue 5 ends in "Cue5.png", and with skin 2 in "Cue5_2.png".
std::string CuePicture(int number, int skin = 0) {
  return fmt::format("OtherImage.bundle/AllCue/BallDeskLayer_Cue{}{}.png", number,
                     skin ? fmt::format("_{}", skin) : "");
}

// A cue with an image number uses that cue's picture: cue 120 with image number 14 and skin 2
// gives "Cue14_2.png". The tutorial's cue is tested before the catalogue is asked, and ignores the
// skin.
std::string WantedCuePicture(int cueId, int skin) {
  if (cueId == kTutorialCue) return CuePicture(kTutorialCue);
  const std::optional<PropLook> prop = FindProp(cueId);
  if (!prop || !prop->isCue) return CuePicture(kFreeCue);
  return CuePicture(prop->imageNumber != 0 ? prop->imageNumber : cueId, skin);
}

std::string CatalogueName(const PropLook& prop, Language language) {
  const bool chinese = language == Language::SimplifiedChinese || language == Language::TraditionalChinese;
  // Catalogue names are held in GBK, so they are converted before use. A missing Chinese name
  // falls back to the other one, which may be empty too.
  return JxTool::GBKTOUTF8(chinese && !prop.chineseName.empty() ? prop.chineseName : prop.otherName);
}

}  // namespace

std::string JxTool::GetPropResFileName(int propId) {
  const auto icon = [](int number) { return fmt::format("prize_{}.png", number); };
  // The icon must already be in the frame cache; otherwise the icon for unknown props is named.
  return icon(engine::FrameCache::Get().Find(icon(propId)) ? propId : kUnknownPropIcon);
}

std::string JxTool::GetDeskResFileName(int deskId) {
  return fmt::format("OtherImage.bundle/AllDesk/GameDesk_{}.png", deskId);
}

std::string JxTool::GetCueResFileName(int cueId, int skin) {
  const std::string wanted = WantedCuePicture(cueId, skin);
  return engine::HasPicture(wanted) ? wanted : CuePicture(kFreeCue);
}

// Puts the language before the extension: "desk.png" becomes "desk_hans.png" in Simplified
// Chinese. Other languages, or no localising, leave a ".png" name as it was. The last four
// characters are cut unread, so the name must end in that extension.
std::string JxTool::GetResOtherType(const std::string& name, bool localise) {
  constexpr std::string_view kExtension = ".png";
  if (name.size() <= kExtension.size()) return name;
  const Language language = localise ? GameConfig::getInstance()->getappLanguage() : Language::English;
  std::string variant = name.substr(0, name.size() - kExtension.size());
  if (language == Language::SimplifiedChinese) variant += "_hans";
  if (language == Language::TraditionalChinese) variant += "_hant";
  return variant.append(kExtension);
}

std::string JxTool::GetPropShowName(int propId) {
  const GameConfig& config = *GameConfig::getInstance();
  if (propId == 0) return config.LocLangStr("KEY_PROP_0_NAME");
  if (const std::optional<PropLook> prop = FindProp(propId)) {
    // A cue of grade 3 with id 120 and image number 14 is called by KEY_PROP_14_NAME, but one of
    // grade 6 by KEY_PROP_120_NAME.
    const bool borrowsName = prop->isCue && prop->imageNumber != 0 && prop->grade != kOwnNameGrade;
    const std::string key = fmt::format("KEY_PROP_{}_NAME", borrowsName ? prop->imageNumber : propId);
    if (config.bHaveLocStr(key)) return config.LocLangStr(key);
    // Reached only when there is no localised text; the name is then the prop's own, even for a
    // cue that borrows.
    if (std::string name = CatalogueName(*prop, config.getappLanguage()); !name.empty()) return name;
  }
  return config.LocLangStr("KEY_SHAKE_NOTHING");
}

// Descriptions are looked up by the prop's own id, never a borrowed one, and are empty when there
// is no text.
std::string JxTool::GetPropShowDec(int propId) {
  const GameConfig& config = *GameConfig::getInstance();
  const std::string key = fmt::format("KEY_PROP_{}_DEC", propId);
  return config.bHaveLocStr(key) ? config.LocLangStr(key) : "";
}
