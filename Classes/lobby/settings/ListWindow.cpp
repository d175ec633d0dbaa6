/*
 * Lays out a titled window around a table and supplies the parts its rows share. A derived class
 * calls Build once its own data is ready, and the table then asks it for rows, which it makes with
 * MakeCaptionedRow. The stored layout_ serves the header, the row size, new rows and the lighting
 * of pressed ones.
 */
#include "lobby/settings/ListWindow.h"

using namespace engine;

namespace {

// In a row 66 high this leaves 5 free above and below, so neighbouring plates stand 10 apart.
constexpr float kPlateHeight = 56;

}  // namespace

void ListWindow::Build(const Layout& layout) {
  ModalLayerEx::Init();
  // Stored before the header and the table are made, since both read it. The copy holds string
  // views, so the texts behind them must outlive the window.
  layout_ = layout;
  SetName(layout.name);
  SetLayerType(LayerAppearType::Drop);
  Add<NineSlice>({.at = DesignCenter()}, "Common_Bg_Small.png", layout.size, layout.capInsets);
  AddHeader();
  const Vec2 corner = DesignCenter() + Vec2(-layout.listSize.width / 2, layout.listY);
  auto* list = Add<TableView>({.at = corner, .anchor = anchor::kBottomLeft}, this, layout.listSize);
  list->SetBounces(false);
  list->Reload();
}

void ListWindow::AddHeader() {
  const Vec2 left = DesignCenter() + Vec2(-layout_.size.width / 2, layout_.headerY);
  Add<Sprite>({.at = left + Vec2(30, 0), .z = 2}, "Common_white_point.png");
  Add<Label>({.at = left + Vec2(40, 0), .z = 2, .anchor = anchor::kLeft}, Loc(layout_.titleKey), LocFont(), 28);
  Add<Button>({.at = left + Vec2(layout_.size.width - 48, 0)}, "Common_Bt_Close_Normal.png",
              "Common_Bt_Close_Press.png", [this] { CloseBtnClick(); });
}

void ListWindow::CloseBtnClick() {
  PlayButtonSound();
  CloseWindow();
}

Size ListWindow::RowSize(TableView& /*table*/, int /*index*/) { return {layout_.listSize.width, kRowHeight}; }

Ref<TableRow> ListWindow::MakeCaptionedRow(std::string_view name, std::string_view caption,
                                           std::string_view font) const {
  auto row = Create<TableRow>();
  row->SetName(name);
  // The plates get no z of their own, while the caption and arrow use kRowFrontZ, so a light plate
  // added later does not cover them.
  AddPlate(*row, layout_.rowNames.background, "Common_Gray.png");
  row->Add<Label>({.at = InRow(layout_.captionX),
                   .z = kRowFrontZ,
                   .anchor = anchor::kLeft,
                   .name = layout_.rowNames.caption,
                   .color = kBodyBlue},
                  caption, font, layout_.captionSize);
  row->Add<Sprite>({.at = InRow(layout_.arrowX), .z = kRowFrontZ, .name = kArrowName}, "Common_Bt_Dir.png");
  return row;
}

void ListWindow::AddPlate(TableRow& row, std::string_view name, std::string_view picture) const {
  row.Add<NineSlice>({.at = InRow(layout_.listSize.width / 2), .name = name}, picture,
                     Size(layout_.plateWidth, kPlateHeight));
}

void ListWindow::SetLit(TableRow& row, bool lit) const {
  // Removing the old light first keeps a second press from stacking another plate. The caption is
  // found by name, so the row must come from MakeCaptionedRow.
  row.RemoveChildByName(layout_.rowNames.light);
  if (lit) AddPlate(row, layout_.rowNames.light, layout_.lightPicture);
  row.FindChild(layout_.rowNames.caption)->SetColor(lit ? color::kBlack : kBodyBlue);
}
