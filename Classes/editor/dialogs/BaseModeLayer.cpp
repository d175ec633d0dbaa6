/*
 * Builds the frame that the editor's dialogs share and runs their closing. A derived dialog calls
 * Init first, then sets its size, title and tag; the tag must be set before the dialog closes,
 * because Close finds it by that. The close button leads to menuCallBack, which lets the dialog
 * save before it is removed.
 */
#include "editor/dialogs/BaseModeLayer.h"

#include "editor/PuzzleEditTool.h"
#include "framework/ui/UiKit.h"

using namespace engine;

bool BaseModeLayer::Init() {
  ModalLayerEx::Init();
  SetLayerType(LayerAppearType::None);
  addListFile("NormalTex.bundle/GameStoreLayer/GameStoreLayer.plist");
  addListFile("NormalTex.bundle/PuzzleTool/PuzzleTool.plist");
  panel_ = Add<Node>({.z = 1});
  background_ = panel_->Add<NineSlice>({.anchor = anchor::kBottomLeft}, "Common_Bg_Small.png", Size{720, 680});
  title_ = panel_->Add<Label>({.z = 2}, "关卡列表", TextStyle{.size = 30});
  menu_ = panel_->Add<Menu>({.z = 3});
  auto close =
      MenuItemSpriteEx::create("Common_Bt_Close_Normal.png", "Common_Bt_Close_Press.png", "", [this](MenuItem&) {
        // Read at each press, not when the button is made, so a dialog may set `quiet_` after
        // Init.
        if (!quiet_) PlayButtonSound();
        menuCallBack();
      });
  close_ = menu_->AddChild(close, {.name = "NAME_BUTTON_CLOSE"});
  // Our "gs_singlebt_Nm.png" is the chosen look of the store's and the gift list's radio boxes, so here, as in the
  // other editor dialogs, it marks the box that is on.
  check_ = panel_->Add<CheckBox>({.z = 3, .anchor = anchor::kLeft, .name = "EditorCheck", .visible = false},
                                 "gs_singlebt_pr.png", "gs_singlebt_Nm.png",
                                 [this](CheckBox& box) { BaseCheckCallBack(box); });
  checkLabel_ = check_->Add<Label>({.anchor = anchor::kLeft}, "编辑", TextStyle{.size = 20});
  // Has to follow the creation of all the nodes above, since it places them through their
  // pointers.
  setBaseSize({720, 680});
  return true;
}

// May be called again for another size, as ColorLayer does after Init has set 720 by 680;
// everything is placed anew from the size given.
void BaseModeLayer::setBaseSize(Size size) {
  panel_->SetContentSize(size);
  panel_->SetPosition(DesignCenter() - size.Center());
  background_->SetContentSize(size);
  title_->SetPosition({size.width / 2, size.height - 50});
  // Its corner 20 inside the background's: a dialog 680 high on a screen of 640 still shows the whole button.
  close_->SetPosition(Vec2(size.width, size.height) - Vec2(20, 20) - close_->GetContentSize().Center());
  check_->SetPosition({20, size.height - 50});
  checkLabel_->SetPosition({check_->GetContentSize().width + 5, check_->GetContentSize().height / 2});
}

void BaseModeLayer::SetTitle(std::string_view title) { title_->SetText(title); }

void BaseModeLayer::SetTag(std::string tag) {
  tag_ = std::move(tag);
  SetName(tag_);
}

// Point recording is turned off first, if the running scene has an editor desk. Save must come
// before Close, while the dialog is still in place.
void BaseModeLayer::menuCallBack() {
  if (PuzzleEditTool* desk = Desk()) desk->SetPointRecord(false);
  Save();
  Close();
}

void BaseModeLayer::Close() { ModalManager::getInstance()->RemoveModalLayer(tag_); }

PuzzleEditTool* BaseModeLayer::Desk() {
  Scene* scene = Director::Get().GetRunningScene();
  return scene ? scene->FindChild<PuzzleEditTool>(PuzzleEditTool::kName) : nullptr;
}

void BaseModeLayer::Toast(std::string_view name, std::string_view text) {
  TipDlg::showTipDlg(name, text, Tips_Type::Info, true);
}
