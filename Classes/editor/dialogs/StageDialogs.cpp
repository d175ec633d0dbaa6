/*
 * Provides two dialogs around the stage list: one asks for a name, the other shows the stored
 * stages as a grid of buttons. The grid is filled once, in Init, from the stage list file. Its
 * first cell opens the name dialog for a new stage, while a stage's cell reports its name to the
 * listener. The name dialog passes a name to the desk only after checking it, either to make a new
 * stage or to save the open one under that name.
 */
#include "editor/dialogs/StageDialogs.h"

#include <tinyxml2.h>

#include "editor/PuzzleEditTool.h"
#include "engine/io/FileIo.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ListView.h"
#include "framework/stage/StageXml.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

constexpr char kEditFont[] = "String.bundle/App_en.ttf";
constexpr char kNewName[] = "NEW";

}  // namespace

// ---- NewBinLayer

Ref<NewBinLayer> NewBinLayer::create(bool isNew) {
  auto dialog = Ref<NewBinLayer>(new NewBinLayer);
  return dialog->Init(isNew) ? dialog : nullptr;
}

bool NewBinLayer::Init(bool isNew) {
  if (!BaseModeLayer::Init()) return false;
  isNew_ = isNew;
  SetTag(kTag);
  setBaseSize({420, 250});
  SetTitle(isNew ? "新建关卡" : "另存为");
  // Without an open stage a name must be given.
  const PuzzleEditTool* desk = Desk();
  close_->SetVisible(desk && !desk->CurrentName().empty());
  input_ =
      panel_->Add<EditBox>({.at = {210, 130}, .z = 2, .name = "EditorStageName"}, Size{200, 50}, "puzzletool_bt.png");
  input_->SetFont(kEditFont, 20);
  input_->SetMaxLength(kMostCharacters);
  input_->SetOnEnded([this](EditBox& box) { name_ = box.GetText(); });
  auto ok = MenuItemSpriteEx::create(
      "Common_Bt_Green3_Normal.png", "Common_Bt_Green3_Press.png", "",
      [this](MenuItem&) {
        PlayButtonSound();
        menuCallBack();
      },
      Size{140, 70}, "确定", 24);
  menu_->AddChild(ok, {.at = {210, 60}, .name = "EditorStageNameOk"});
  return true;
}

void NewBinLayer::menuCallBack() {
  PuzzleEditTool* desk = Desk();
  if (!desk) return;
  // Also what is being typed.
  name_ = input_->GetText();
  // Each refusal returns before Close, so the dialog stays open with the typed text and the name
  // can be corrected. The tests are the same for a new stage and for "save as".
  if (name_.empty()) return Toast("MODE_TAG_NEWBINDLG", "名称不能为空");
  if (desk->IsHaveMap(name_)) return Toast("MODE_TAG_HAVEMAPNAME", "关卡名称已存在!");
  // The name is the table file's.
  if (editor::IsStageNameTooLong(name_)) return Toast("MODE_TAG_BADMAPNAME", "名称太长");
  if (!editor::IsSafeStageName(name_)) return Toast("MODE_TAG_BADMAPNAME", "名称不能含有 / \\ 或 ..");
  const std::string name = name_;
  Close();
  isNew_ ? desk->NewMap(name) : desk->SaveAsMap(name);
}

// ---- MapListLayer

bool MapListLayer::Init() {
  if (!BaseModeLayer::Init()) return false;
  SetTag(kTag);
  setBaseSize({720, 680});
  SetTitle("关卡列表");
  tinyxml2::XMLDocument document;
  const std::optional<std::string> text = ReadWholeFile(PuzzleEditTool::ConfigPath());
  // A list that cannot be read or parsed is not an error: names_ stays empty and the grid has just
  // the New cell.
  if (text && document.Parse(text->data(), text->size()) == tinyxml2::XML_SUCCESS) {
    for (const tinyxml2::XMLElement* stage : stage_xml::Stages(document))
      names_.push_back(editor::ReadStage(stage).name);
  }

  auto* list = panel_->Add<ListView>({.at = {20, 20}, .z = 2, .name = "EditorStageList"});
  list->SetContentSize({680, 580});
  const std::size_t cells = names_.size() + 1;
  // Rounds up to whole rows: 12 stages make 13 cells, and (13 + 5) / 6 gives 3 rows, the last with
  // one button. The New cell means there is at least one row.
  const std::size_t rows = (cells + kColumns - 1) / kColumns;
  for (std::size_t row = 0; row < rows; ++row) {
    auto plate = Create<NineSlice>("Common_Cell_gray.png", Size{680, 80});
    auto* buttons = plate->Add<Menu>({.z = 1});
    for (std::size_t column = 0; column < kColumns; ++column) {
      const std::size_t cell = row * kColumns + column;
      if (cell >= cells) break;
      // Cell 0 is the New button, which shifts the stages by one: cell 1 shows names_[0].
      const std::string name = cell == 0 ? std::string(kNewName) : names_[cell - 1];
      auto button = MenuItemSpriteEx::create(
          "puzzletool_bt.png", "puzzletool_bt.png", "",
          [this, cell, name](MenuItem&) {
            PlayButtonSound();
            menuCallBack(cell == 0 ? std::string() : name);
          },
          Size{100, 50}, cell == 0 ? "New" : name, 20);
      buttons->AddChild(button, {.at = {60 + 110 * static_cast<float>(column), 40},
                                 .name = cell == 0 ? std::string_view(kNewName) : std::string_view(name)});
    }
    list->AddItem(plate);
  }
  return true;
}

// An empty name is the "New" cell: a stage named "NEW" loads like any other.
void MapListLayer::menuCallBack(const std::string& name) {
  if (name.empty()) {
    ModalManager::getInstance()->AddModalLayer(NewBinLayer::create(true));
  } else if (listener_) {
    listener_(name);
  }
}
