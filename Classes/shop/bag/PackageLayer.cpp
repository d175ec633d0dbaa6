/*
 * Runs the bag window from a local copy of the player's fragment list. Init reads the list,
 * selects its first entry and builds the header, the grid and the detail panel. Taps change the
 * selection or start a compose or a sale, and the outcome comes back later through OnNotification,
 * which reads the list again and redraws. The list, the selected prop and the selected slot have
 * to change together, since the grid draws from the slot and the panel from the prop. The whole
 * grid is a single tall table row.
 */
#include "shop/bag/PackageLayer.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "engine/render/ColorLayer.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/core/Json.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/controls/MenuEx.h"
#include "shop/bag/SalePropLayer.h"
#include "shop/ports/RewardPort.h"
#include "shop/recharge/RechargeLayer.h"

using namespace engine;

namespace {

// The header's buttons and the panel's share menuCallBack, so their tags must differ.
enum Tag { kBack = 41, kCompose = 42, kSell = 43, kCoinPlus = 44, kGemPlus = 45 };

constexpr char kSheet[] = "NormalTex.bundle/GameStoreLayer/GameStoreLayer.plist";
constexpr char kComposed[] = "Notification_SynFlagResult";
constexpr char kSold[] = "Notification_SellResult";
constexpr char kUserInfoUpdate[] = "Notification_UserInfoUpdata";
constexpr char kComposeLoadTag[] = "MODEAL_TAG_LOAD_SYNTHESIS";
constexpr char kComposeFailTag[] = "MODEAL_TAG_TIP_SYNTHESISFAIL";
// Has to equal the load tag in SalePropLayer.cpp: that dialog puts the load window up, and this
// layer takes it down.
constexpr char kSellLoadTag[] = "MODEAL_TAG_LOAD_SELLFRAGMENT";
constexpr float kTimeOut = 10;
constexpr int kShowDelayTenths = 5;
constexpr Size kGridSize{635, 497};
constexpr Vec2 kGridFromCentre{-480, -308};
constexpr Size kPanelSize{315, 490};
constexpr Size kButtonSize{173, 100};
// 173 * 0.8 is 138.4, so the pair takes 276.8 of the panel's 315.
constexpr float kButtonScale = 0.8f;  // Two of them side by side in the panel.
constexpr Vec2 kButtonMenu{86, 42.5f};
// Five columns take 625 of the grid's 635.
constexpr float kSlotPitch = 125;
// Puts the selection frame above the slots. The counts go one higher, so the frame does not cover
// them.
constexpr int kSelectionZ = 10;
constexpr int kPortuguese = 11;

Node& ScaleToWidth(Node& node, float width) {
  // A picture without a width keeps its scale, which avoids a division by zero.
  if (node.GetWidth() > 0) node.SetScale(width / node.GetWidth());
  return node;
}

// The counts stand in the order of the props, so two results for the same list can be compared
// directly.
std::vector<int> OwnedCounts(const std::vector<int>& props) {
  std::vector<int> counts;
  for (const int prop : props) counts.push_back(UserDoc().GetUserPropCount(prop));
  return counts;
}

// Codes outside 1 to 5, such as the -1 that stands for a missing code, have no message of their
// own.
std::string_view ComposeFailureKey(int code) {
  switch (code) {
    case 1:
      return "KEY_PACKAGELAYER_SYNTHESISFAIL";
    case 2:
      return "KEY_LOGON_NOUSER";
    case 3:
      return "KEY_PACKAGELAYER_NOTSYNTHESIS";
    case 4:
      return "KEY_PACKAGELAYER_FRAGMENTLACK";
    case 5:
      return "KEY_PACKAGELAYER_BAGFULL";
    default:
      return "";
  }
}

}  // namespace

PackageLayer::PackageLayer() { SetLayerType(LayerAppearType::Slide); }

bool PackageLayer::Init() {
  if (!ModalLayerEx::Init()) return false;
  addListFile(kSheet);
  // The back button removes the layer by GetName(), so the name has to be the tag it is shown
  // under.
  SetName(kTag);
  const Size design = DesignSize();
  Add<ColorLayer>({}, color::kBlack);
  Add<NineSlice>({.anchor = anchor::kBottomLeft}, "Common_Gray_Bg.png", Size(design.width, design.height - 130));
  header_.Build(*this, {kBack, kCoinPlus, kGemPlus}, [this](int tag) { menuCallBack(tag); });
  Add<Sprite>({.at = {design.width / 2, design.height - MoneyHeader::Height() / 2}, .z = 1},
              "GameStore_Bag_BtPress.png");
  Add<Sprite>({.at = {20, design.height - 115}, .z = 1}, "Common_white_point.png");
  Add<Label>({.at = {35, design.height - 115}, .z = 1, .anchor = anchor::kLeft}, Loc("KEY_USERINFO_MYBAG"), LocFont(),
             22);

  // The list and the selection come before the table, because its row is built from both.
  getUserFragList();
  if (!bag_.empty()) {
    selectedProp_ = bag_.front();
    selectedSlot_ = 0;
  }
  grid_ = Add<TableView>(
      {.at = DesignCenter() + kGridFromCentre, .anchor = anchor::kBottomLeft, .name = "PackageLayer_Grid"}, this,
      kGridSize);
  // The panel has to exist before updateFace, which uses the pointers in detail_ without checking
  // them.
  AddDetailPanel();
  updateFace();
  // Registered last, since the handler relies on the grid and the panel being there.
  for (const char* name : {kComposed, kSold, kUserInfoUpdate}) AddObNotification(name);
  return true;
}

void PackageLayer::AddDetailPanel() {
  // Leaves a gap of 5 to the right of the grid: -480 + 635 + 5 puts the panel's left edge 160
  // right of the centre.
  const Vec2 corner = DesignCenter() + kGridFromCentre + Vec2(kGridSize.width + 5, 5);
  auto* panel = Add<NineSlice>({.at = corner, .anchor = anchor::kBottomLeft, .name = "PackageLayer_Detail"},
                               "gs_cue_bg2.png", kPanelSize);
  panel->Add<NineSlice>({.at = panel->GetContentCenter()}, "Common_Gradient.png", kPanelSize);
  detail_.topBar = panel->Add<ColorLayer>({.at = {0, kPanelSize.height - 40}, .z = 1}, color::kBlack.WithAlpha(200),
                                          Size(kPanelSize.width, 40));
  const bool portuguese = static_cast<int>(GameConfig::getInstance()->getappLanguage()) == kPortuguese;
  detail_.name =
      panel->Add<Label>({.at = {kPanelSize.width / 2, kPanelSize.height - 20}, .z = 2, .name = "PackageLayer_Name"}, "",
                        TextStyle{.font = LocFont(), .size = portuguese ? 18.f : 20.f});
  detail_.picture =
      panel->Add<Sprite>({.at = {10, 390}, .z = 2, .anchor = anchor::kLeft, .name = "PackageLayer_Picture"});
  detail_.description =
      panel->Add<Label>({.at = {10, 320}, .z = 2, .anchor = anchor::kTopLeft, .name = "PackageLayer_Description"}, "",
                        TextStyle{.font = LocFont(), .size = 20, .box = {300, 200}});
  detail_.priceBg = panel->Add<Sprite>({.at = {120, 363}, .z = 2, .anchor = anchor::kLeft}, "shop_prop_pricebg.png");
  detail_.priceBg->Add<Sprite>({.at = {22, detail_.priceBg->GetHeight() / 2}}, "Common_Coin_Icon.png");
  // The price is a child of its background and is shown and hidden with it, so updateFace does not
  // list it.
  detail_.price = detail_.priceBg->Add<Label>(
      {.at = {44, detail_.priceBg->GetHeight() / 2}, .anchor = anchor::kLeft, .name = "PackageLayer_Price"}, "",
      TextStyle{.font = kNumberFont, .size = 25, .color = color::kYellow});
  detail_.bottomBar = panel->Add<ColorLayer>({.z = 1}, color::kBlack.WithAlpha(200), Size(kPanelSize.width, 85));

  // Both buttons differ in pictures, caption and tag alone. The tag is captured as well as set,
  // and the captured one is what reaches menuCallBack.
  const auto button = [this](std::string_view normal, std::string_view pressed, std::string_view key, int tag) {
    auto item = MenuItemSpriteEx::create(
        normal, pressed, "Common_Bt_Enable.png", [this, tag](MenuItem&) { menuCallBack(tag); }, kButtonSize, Loc(key),
        22);
    item->SetScale(kButtonScale);
    item->SetTag(tag);
    return item;
  };
  auto compose =
      button("Common_Bt_Blue2_Normal.png", "Common_Bt_Blue2_Press.png", "KEY_PACKAGELAYER_COMPOSE", kCompose);
  auto sell = button("Common_Bt_Green2_Normal.png", "Common_Bt_Green2_Press.png", "KEY_PACKAGELAYER_SALE", kSell);
  compose->SetName("PackageLayer_Compose");
  sell->SetName("PackageLayer_Sell");
  auto* menu = panel->Add<Menu>({.at = kButtonMenu, .z = 3});
  detail_.compose = menu->AddChild(compose);
  detail_.sell = menu->AddChild(sell);
}

// Replaces the list but leaves the selection as it was. After a change, AfterChange brings the two
// back in line.
void PackageLayer::getUserFragList() { bag_ = UserDoc().GetUserFlagList(); }

// Counts rows of slots, not table rows. The division rounds up: 23 fragments need 23 / 5 + 1 = 5
// rows, while an empty bag still gets the minimum of 4.
int PackageLayer::getCellCount() const {
  const int size = static_cast<int>(bag_.size());
  return std::max(size / kColumns + (size % kColumns != 0), kFewestRows);
}

// Shows or hides the whole panel first and then narrows that down for the selected prop, so the
// later visibility calls must stay after the loop.
void PackageLayer::updateFace() {
  const bool any = !bag_.empty();
  for (Node* part : std::initializer_list<Node*>{detail_.name, detail_.picture, detail_.description, detail_.priceBg,
                                                 detail_.topBar, detail_.bottomBar, detail_.compose, detail_.sell}) {
    part->SetVisible(any);
  }
  // Comes before the early return so that the header is refreshed for an empty bag too.
  header_.Update();
  if (!any) return;
  const bool holds = UserDoc().GetUserHaveProp(selectedProp_);
  if (holds) {
    detail_.name->SetText(JxTool::GetPropShowName(selectedProp_));
    detail_.picture->SetPicture(JxTool::GetPropResFileName(selectedProp_));
    ScaleToWidth(*detail_.picture, 100);
    detail_.description->SetText(JxTool::GetPropShowDec(selectedProp_));
  }
  detail_.sell->SetVisible(holds);
  const PropTypeInfoEX* record = GameData().GetPropInfo(selectedProp_);
  if (!record) return;
  const bool online = UserDoc().getbOnLineStatus();
  if (record->composeTarget == 0) {
    detail_.compose->SetVisible(false);
    // With no compose button, the sell button moves to the middle: the menu starts at 86, and 86 +
    // 71 = 157 is about half of the panel's 315.
    detail_.sell->SetPosition({71, 0});
  } else {
    detail_.compose->SetVisible(true);
    detail_.compose->SetPosition({0, 0});
    // 148 from the compose button's position, which leaves 9.6 between two buttons scaled to
    // 138.4.
    detail_.sell->SetPosition({kButtonSize.width - 25, 0});
    // Composing needs a connection as well as enough fragments. At exactly fragmentsNeeded the
    // button is enabled.
    detail_.compose->SetEnabled(UserDoc().GetUserPropCount(selectedProp_) >= record->fragmentsNeeded && online);
  }
  detail_.sell->SetEnabled(record->sellValue != 0 && online);
  // A negative value is raised to 0 before the cast, which would otherwise turn it into a huge
  // unsigned number.
  detail_.price->SetText(JxTool::MoneyToString(static_cast<std::uint64_t>(std::max(record->sellValue, 0)), " "));
}

void PackageLayer::menuCallBack(int tag) {
  PlayButtonSound();
  switch (tag) {
    case kBack:
      return ModalManager::getInstance()->RemoveModalLayer(GetName());
    case kCompose:
      return Compose();
    case kSell:
      // Opened under the tag that OnNotification uses to close it after a successful sale.
      return ModalManager::getInstance()->AddModalLayer(SalePropLayer::create(selectedProp_), SalePropLayer::kTag);
    case kCoinPlus:
      return RechargeLayer::ShowRechargeLayer(RECHARGETYPE_COIN, false);
    case kGemPlus:
      return RechargeLayer::ShowRechargeLayer(RECHARGETYPE_GEM, false);
    default:
      return;
  }
}

// Success here means that the request went out. The result arrives as kComposed, whose handler
// removes the load dialog by the same tag.
void PackageLayer::Compose() {
  const PropTypeInfoEX* record = GameData().GetPropInfo(selectedProp_);
  if (!record) return;
  // Checked again although updateFace disables the button, because the count may have changed
  // since the panel was last drawn.
  if (UserDoc().GetUserPropCount(selectedProp_) < record->fragmentsNeeded) {
    TipDlg::showTipDlg(kComposeFailTag, "KEY_PACKAGELAYER_FRAGMENTLACK", Tips_Type::Info);
  } else if (GameData().LmSynFlagProp(selectedProp_)) {
    LoadDlg::ShowLoadDlg(kComposeLoadTag, "KEY_LOAD_COMPOSEFRAGEMENT", kTimeOut,
                         WhileAlive(this, [this] { timeOut(); }), kShowDelayTenths);
  } else {
    TipDlg::showTipDlg(kComposeFailTag, "KEY_PACKAGELAYER_SYNTHESISFAIL", Tips_Type::Info);
  }
}

void PackageLayer::menuCallBackEx(int slot) {
  PlayButtonSound();
  // Keeps the index inside the list. Slots past its end are drawn as well, to fill up the rows.
  if (slot < 0 || slot >= static_cast<int>(bag_.size())) return;
  selectedSlot_ = slot;
  selectedProp_ = bag_[static_cast<std::size_t>(slot)];
  // The selection is set before this, because the rebuilt row places the frame by selectedSlot_.
  grid_->ReloadInPlace();
  updateFace();
}

void PackageLayer::timeOut() { TipDlg::showTipDlg("MODEAL_TAG_TIP_COMMON", "KEY_CUESINFO_TIMEOUT", Tips_Type::Sad); }

// Keeps the selection if propId is still owned and the selected prop is still listed. Otherwise it
// falls back to the first entry, or to -1 for an empty bag, which matches no slot and so draws no
// frame.
void PackageLayer::AfterChange(int propId) {
  getUserFragList();
  if (UserDoc().GetUserHaveProp(propId) && std::ranges::find(bag_, selectedProp_) != bag_.end()) {
    // The prop may have moved: if a kind before slot 3 is gone, the same prop is now in slot 2.
    selectedSlot_ = static_cast<int>(std::ranges::find(bag_, selectedProp_) - bag_.begin());
    grid_->ReloadInPlace();
  } else {
    selectedSlot_ = bag_.empty() ? -1 : 0;
    selectedProp_ = bag_.empty() ? -1 : bag_.front();
    grid_->Reload();
  }
  updateFace();
}

void PackageLayer::OnNotification(const std::string& name, const Value& value) {
  if (name == kUserInfoUpdate) {
    // The player's props may arrive after the bag has opened, or change beneath it, in kind or only in number.
    if (UserDoc().GetUserFlagList() != bag_) return AfterChange(selectedProp_);
    // With the same kinds and the same counts the grid is still right, so the header's refresh is
    // enough.
    if (OwnedCounts(bag_) == shownCounts_) return header_.Update();
    grid_->ReloadInPlace();
    updateFace();
  } else if (name == kComposed) {
    // Removed before the answer is parsed, so an unreadable answer ends the waiting too.
    ModalManager::getInstance()->RemoveModalLayer(kComposeLoadTag);
    const Json::Value answer = json::Parse(value.AsString());
    if (!answer.isObject()) return;
    // An answer without a code counts as a failure.
    if (const int code = json::IntMember(answer, "code").value_or(-1); code != 0) {
      TipDlg::showTipDlg(kComposeFailTag, ComposeFailureKey(code), Tips_Type::Info);
      return;
    }
    // flagId names the fragment that was used up, and propId below names what was made from it.
    AfterChange(json::IntMember(answer, "flagId").value_or(0));
    // The reward display is optional: with no port registered, the bag is updated without it.
    if (auto* reward = Port<RewardPort>::Get())
      reward->ShowComposedReward(json::IntMember(answer, "propId").value_or(0));
  } else if (name == kSold) {
    const Json::Value answer = json::Parse(value.AsString());
    if (!answer.isObject()) return;
    ModalManager::getInstance()->RemoveModalLayer(kSellLoadTag);
    // On failure the sale dialog stays open, since its removal comes after this return. A missing
    // msgCode is a failure too.
    if (json::IntMember(answer, "msgCode").value_or(-1) != 0) {
      TipDlg::showTipDlg("MODEAL_TAG_TIP_SALEFAIL", "KEY_TIP_SALEFRAGFILE", Tips_Type::Info);
      return;
    }
    ModalManager::getInstance()->RemoveModalLayer(SalePropLayer::kTag);
    TipDlg::showTipDlg("MODEAL_TAG_TIP_SALESUCESS", "KEY_TIP_SALESUCESS", Tips_Type::Info);
    // In this answer the id of the sold prop is carried by cueIndex.
    AfterChange(json::IntMember(answer, "cueIndex").value_or(0));
  }
}

// One row holds all the slots, and its height grows with the bag.
int PackageLayer::RowCount(TableView& /*table*/) { return 1; }

Size PackageLayer::RowSize(TableView& /*table*/, int /*index*/) { return {DesignSize().width, getCellHeight()}; }

// A row still in the table is handed back as it is. Otherwise a new one is built, as the contents
// depend on the current list, counts and selection and are set during building alone.
Ref<TableRow> PackageLayer::MakeRow(TableView& table, int index) {
  table.DropSpareRows();
  if (TableRow* existing = table.GetRow(index)) return Ref<TableRow>(existing);
  return BuildGrid();
}

Ref<TableRow> PackageLayer::BuildGrid() {
  auto row = Create<TableRow>();
  row->SetName("PackageLayer_Slots");
  // Taken together with the labels below, so that OnNotification can later tell whether the counts
  // on screen are out of date.
  shownCounts_ = OwnedCounts(bag_);
  const float height = getCellHeight();
  auto menu = MenuEx::create();
  menu->setEventNode(grid_);
  // Touches go on past the menu, so that a drag that starts on a slot can still scroll the table.
  menu->SetSwallowsTouches(false);
  const int slots = getCellCount() * kColumns;
  for (int i = 0; i < slots; ++i) {
    // Slots run left to right and top to bottom. Slot 7 is in column 2 of row 1: x is 68 + 250 =
    // 318, and y is 540 - 70 - 125 = 345 for a grid of four rows.
    const Vec2 at(68 + kSlotPitch * static_cast<float>(i % kColumns),
                  height - 70 - kSlotPitch * static_cast<float>(i / kColumns));
    // The same picture serves all three states, so a disabled empty slot looks like any other.
    auto slot = MenuItemSpriteEx::create("package_item_bg.png", "package_item_bg.png", "package_item_bg.png",
                                         [this, i](MenuItem&) { menuCallBackEx(i); });
    slot->SetName(FormatText("PackageLayer_Slot_%d", i));
    if (i < static_cast<int>(bag_.size())) {
      const int prop = bag_[static_cast<std::size_t>(i)];
      const Size size = slot->GetContentSize();
      auto picture = Create<Sprite>(JxTool::GetPropResFileName(prop));
      ScaleToWidth(*picture, 100);
      picture->SetPosition(size.Center());
      slot->AddChildEx(picture);
      // A count on the slot's face, not a caption of the button: it lies on the row, over the slot.
      row->Add<Label>({.at = at - size.Center() + Vec2(size.width - 3, 15),
                       .z = kSelectionZ + 1,
                       .anchor = anchor::kRight,
                       .name = FormatText("PackageLayer_Count_%d", i)},
                      FormatText("x%d", UserDoc().GetUserPropCount(prop)),
                      TextStyle{.font = LocFont(), .size = 22, .outline = {color::kBlack, 1}});
    } else {
      slot->SetEnabled(false);
    }
    menu->AddChild(slot, {.at = at, .tag = i});
    if (i == selectedSlot_)
      row->Add<Sprite>({.at = at, .z = kSelectionZ, .name = "package_item_sel"}, "package_item_sel.png");
  }
  row->AddChild(menu);
  return row;
}
