/*
 * Shows a row of tabs above one scrolling page and fills that page anew with the chosen tab's
 * text. A tap runs through menuClick and SelectTab to setViewInfo, which formats the text and lets
 * resetLayerOuts fit the page around it. The list and the side bar pass each other the scrolled
 * share, so moving either one moves the other. Init has to build the list, the tabs and the bar
 * before it selects the first tab, because that selection uses all three.
 */
#include "teach/help/CapHelpLayer.h"

#include "engine/widgets/Layout.h"
#include "engine/widgets/ListView.h"
#include "framework/help/HelpDataManager.h"
#include "framework/ui/lists/ScrollBars.h"
#include "framework/ui/text/UbbRichText.h"
#include "teach/help/HelpStyle.h"

using namespace engine;

namespace {

// Tab 0 has tag 100 and tab 4 has tag 104; SelectTab finds the chosen button by this sum.
constexpr int kFirstTabTag = 100;
constexpr Size kTab{140, 50};
constexpr Size kSideBar{8, 403};

Ref<Node> WithCaption(Ref<Node> face, int tab, Color color) {
  face->Add<Label>({.at = kTab.Center()}, Loc(FormatText("KEY_CAPHELP_BTN%d", tab)),
                   help_style::Text(28, color, kTab - Size(16, 10)))
      ->SetAlign(Align::Center, VerticalAlign::Center);
  return face;
}

}  // namespace

bool CapHelpLayer::Init() {
  SetName("Modal_CapHelp_Layer");
  SetCanTouch(true);
  SetTouchRect({DesignCenter() - Vec2(405, 280), Size(810, 520)});
  Widget* layout = AddChild(addUiFile("PanelUI.bundle/CapHelp/CapHelp/CapHelp.ExportJson"),
                            {.at = DesignCenter() - Vec2(480, 320), .z = 1});
  listView_ = &Require<ListView>(*layout, "ListView");
  listView_->SetItemGap(0);
  listView_->SetOnScrolled([this] { listViewScroll(); });
  pageBox_ = listView_->AddItem(Create<Panel>());
  AddTabs();
  AddSideBar();
  SelectTab(0);
  return ModalLayerEx::Init();
}

void CapHelpLayer::AddTabs() {
  tabs_ = Add<Menu>({.at = DesignCenter() + Vec2(0, 195), .z = 2});
  for (int tab = 0; tab < std::ssize(tips); ++tab) {
    tabs_->Add<MenuItem>({.tag = kFirstTabTag + tab}, WithCaption(Create<Panel>(kTab), tab, {199, 199, 199}),
                         WithCaption(Create<Sprite>("CapHelp_Select.png"), tab, color::kWhite), nullptr,
                         [this, tab] { menuClick(tab); });
  }
  tabs_->AlignHorizontally(12);
}

void CapHelpLayer::AddSideBar() {
  sideBar_ = AddChild(ScrollViewSideBar::create("CapHelp_barBg.png", kSideBar, "CapHelp_barNode.png"),
                      {.at = DesignCenter() + Vec2(368, -50), .z = 2, .name = "SideBar"});
  sideBar_->setSize(kSideBar, 0.05f);
  sideBar_->setPercentCallback([this](float percent) { setViewPercent(percent); });
}

void CapHelpLayer::menuClick(int tab) {
  PlayButtonSound();
  SelectTab(tab);
}

void CapHelpLayer::SelectTab(int tab) {
  for (MenuItem* button : tabs_->GetItems()) {
    const bool chosen = button->GetTag() == kFirstTabTag + tab;
    // Disabling the chosen tab keeps a second tap from rebuilding its page and throwing the reader
    // back to the top.
    button->SetEnabled(!chosen);
    button->SetSelected(chosen);
  }
  setViewInfo(tab);
}

void CapHelpLayer::setViewInfo(int tab) {
  pageBox_->RemoveAllChildren();
  const std::string page = HelpDataManager::getInstance()->getChampionData(tips.at(tab));
  auto* text = pageBox_->AddChild(UbbRichText::createWithUbbString(page), {.z = 10, .anchor = anchor::kTopLeft});
  text->SetWrapWidth(680);
  text->SetLineSpacing(5);
  // Width and spacing have to be set by now, since resetLayerOuts sizes the page by the height
  // that formatting gives.
  text->Format();
  resetLayerOuts(*text);
}

void CapHelpLayer::resetLayerOuts(RichText& text) {
  // Text 400 high gives a page 465 high with the text's top at 435, which leaves 30 free above it
  // and 35 below.
  pageBox_->SetContentSize({720, text.GetHeight() + 65});
  text.SetPosition({35, text.GetHeight() + 35});
  sideBar_->SetVisible(listView_->GetHeight() < pageBox_->GetHeight());
  listView_->Refresh();
  listView_->JumpToTop();
}

void CapHelpLayer::listViewScroll() {
  // Init hands this callback to the list before AddSideBar runs, so a scroll reported early finds
  // no bar yet.
  if (sideBar_) sideBar_->setPercent(listView_->GetScrolledShare());
}

void CapHelpLayer::setViewPercent(float percent) { listView_->ScrollToShare(percent); }
