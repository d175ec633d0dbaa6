#pragma once

#include "engine/widgets/TableView.h"
#include "framework/ui/UiKit.h"

// A small window that drops in with a title, a close button and a list of captioned rows, which light up while pressed.
class ListWindow : public ModalLayerEx, public engine::TableSource {
 public:
  static constexpr float kRowHeight = 66;

  // The names of a row's children.
  struct RowNames {
    std::string_view background = "CellBottom";
    std::string_view caption = "CellName";
    std::string_view light = "CellBlue";
  };

  // Heights are above the middle of the screen, and the x of a row's parts counts from its left end.
  struct Layout {
    std::string_view name;
    std::string_view titleKey;
    engine::Size size;
    engine::Rect capInsets;
    float headerY = 0;
    engine::Size listSize;
    float listY = 0;  // Of its lower edge.
    float plateWidth = 0;
    float captionX = 0;
    float captionSize = 28;
    float arrowX = 0;
    std::string_view lightPicture = "Common_CellBlue_S.png";
    RowNames rowNames{};
  };

  engine::Size RowSize(engine::TableView& /*table*/, int /*index*/) override;
  void OnRowPressed(engine::TableView& /*table*/, engine::TableRow& row) override { SetLit(row, true); }
  void OnRowReleased(engine::TableView& /*table*/, engine::TableRow& row) override { SetLit(row, false); }

 protected:
  static constexpr std::string_view kArrowName = "CellArrow";
  static constexpr int kRowFrontZ = 2;

  static engine::Vec2 InRow(float x) { return {x, kRowHeight / 2}; }

  void Build(const Layout& layout);
  engine::Ref<engine::TableRow> MakeCaptionedRow(std::string_view name, std::string_view caption,
                                                 std::string_view font = LocFont()) const;
  void SetLit(engine::TableRow& row, bool lit) const;

 private:
  void AddHeader();
  void CloseBtnClick();
  void AddPlate(engine::TableRow& row, std::string_view name, std::string_view picture) const;

  Layout layout_;
};
