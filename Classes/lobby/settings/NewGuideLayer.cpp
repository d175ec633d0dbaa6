/*
 * Fills a list window with the tutorials. The row index doubles as the Tutorial value, both for
 * the finished stamp and for the jump on a tap, so the enum and the rows must keep the same
 * numbering. Completion is read from Settings under keys that contain the user id, which keeps the
 * stamps of different players apart.
 */
#include "lobby/settings/NewGuideLayer.h"

#include "data/UserDocData.h"
#include "engine/services/Settings.h"
#include "framework/config/GameConfig.h"
#include "lobby/hub/Destinations.h"

using namespace engine;

namespace {

// First has a key pattern of its own. For the others the tutorial's number goes before the user
// id: number 2 for user 7 reads "SeniorTeachTalkLayer2_7".
bool IsFinished(Tutorial tutorial) {
  const auto user = static_cast<std::int64_t>(UserDoc().GetUserId());
  return Settings::Get().GetBool(tutorial == Tutorial::First
                                     ? fmt::format("GAME_TEATCH_{}", user)
                                     : fmt::format("SeniorTeachTalkLayer{}_{}", static_cast<int>(tutorial), user));
}

// Both Chinese variants share one picture, and every other language gets the English one.
std::string_view StampPicture() {
  const Language language = GameConfig::getInstance()->getappLanguage();
  const bool chinese = language == Language::SimplifiedChinese || language == Language::TraditionalChinese;
  return chinese ? "SprComplete_han.png" : "SprComplete_en.png";
}

}  // namespace

void NewGuideLayer::Init() {
  Build({.name = "Modal_Tag_NewGuide",
         .titleKey = "KEY_SET_NEWGUIDE",
         .size = {520, 370},
         .capInsets = {160, 140, 200, 50},
         .headerY = 135,
         .listSize = {480, kRowHeight * kTutorialCount},
         .listY = -162,
         .plateWidth = 470,
         .captionX = 20,
         .captionSize = 26,
         .arrowX = 430});
}

Ref<TableRow> NewGuideLayer::MakeRow(TableView& /*table*/, int index) {
  Ref<TableRow> row = MakeCaptionedRow(fmt::format("Cell{}", index), Loc(fmt::format("KEY_SET_GUIDE0{}", index)));
  const bool finished = IsFinished(static_cast<Tutorial>(index));
  // An unfinished row gets the sprite too, only hidden.
  row->Add<Sprite>({.at = InRow(350), .z = kRowFrontZ, .name = "CellSprComplete", .visible = finished}, StampPicture());
  return row;
}

void NewGuideLayer::OnRowTapped(TableView& /*table*/, TableRow& row) {
  PlayButtonSound();
  lobby::GoToTutorial(static_cast<Tutorial>(row.GetIndex()));
}
