/*
 * Builds a modal window in which one table serves three modes, held in type_. Init creates the
 * controls first and then enters the send mode, because initWithType writes through the pointers
 * that the building steps fill. A press on a list item or on the bottom button leads back to
 * initWithType, which stores the mode, shows or hides the controls and reloads the table. The
 * table then asks RowCount, RowSize and MakeRow, and these answer from type_, so the mode has to
 * be stored before the reload.
 */
#include "social/gifts/GiftLayer.h"

#include "engine/core/Log.h"
#include "engine/render/ColorLayer.h"
#include "framework/ui/controls/MenuEx.h"

using namespace engine;

namespace {

constexpr char kSheet[] = "NormalTex.bundle/GiftLayer/GiftLayer.plist";
// The check boxes are those of the store's period choice.
constexpr char kStoreSheet[] = "NormalTex.bundle/GameStoreLayer/GameStoreLayer.plist";
constexpr Color kPlainText{151, 151, 151};
constexpr Color kShadow{0, 0, 0, 160};
constexpr Color kLevelText{102, 204, 255};
constexpr Color kArea{41, 41, 41};
constexpr Size kListSize{786, 404};
constexpr Size kReceivedListSize{786, 432};
// Relative to the middle of the design area: -393 is half of the width 786, so the list is
// centred. From -227 the send list reaches up to 177, below the search box, which spans 183 to
// 225. The received list reaches 205, into that strip, and can do so because the search box is
// hidden then.
constexpr Vec2 kListCorner{-393, -227};
constexpr int kRows = 8;
// Eight rows of 106 make 848, against a list height of 404, so the grid is longer than its view.
constexpr float kSendRowHeight = 106;
constexpr float kReceivedRowHeight = 132;
// No server sends gifts yet, so every frame shows the same example friend.
constexpr char kExampleName[] = "Pelmora";

}  // namespace

bool GiftLayer::Init() {
  if (!ModalLayer::Init()) return false;
  addListFile(kSheet);
  addListFile(kStoreSheet);
  const Vec2 middle = DesignCenter();
  Add<NineSlice>({.at = middle}, "Common_Bg_Small.png", Size(824, 630), Rect{160, 140, 200, 50});
  Add<Button>({.at = middle + Vec2(362, 270), .z = 2, .name = "Gift_Close"}, "Common_Bt_Close_Normal.png",
              "Common_Bt_Close_Press.png", [this](const Widget&) {
                // The name is read at the time of the press, not when the button is built, so the
                // right layer is removed even if it was renamed after Init.
                PlayButtonSound();
                ModalManager::getInstance()->RemoveModalLayer(GetName());
              });
  Add<ColorLayer>({.at = middle + kListCorner}, kArea, Size(786, 460));
  AddMenus();
  auto table = Create<TableView>(this, kListSize);
  table_ = AddChild(table, {.at = middle + kListCorner, .z = 1, .anchor = anchor::kBottomLeft, .name = "Gift_List"});
  AddBottom();
  AddSearch();
  // Has to come before initWithType, which uses inviteView_ and inviteTip_ without a null check.
  invitedCreate();
  initWithType(kSend);
  SetName(kTag);
  return true;
}

// Makes one item of a two-way choice. The chosen picture is passed for the disabled state too,
// because Choose marks the current item by disabling it. The family picks the picture pair: 1
// gives type1, any other value type2.
MenuItemSpriteEx* GiftLayer::AddChoice(Menu& menu, std::string_view name, std::string_view key, int family,
                                       float fontSize, void (GiftLayer::*press)(std::string_view)) {
  const char* plain = family == 1 ? "Common_seleect_type1_A.png" : "Common_seleect_type2_A.png";
  const char* chosen = family == 1 ? "Common_seleect_type1_B.png" : "Common_seleect_type2_B.png";
  // The handler outlives this call, so it keeps its own copy of the name instead of a view into
  // the caller's text.
  const std::string itemName(name);
  auto item = MenuItemSpriteEx::create(
      plain, chosen, chosen, [this, press, itemName](MenuItem&) { (this->*press)(itemName); }, {}, Loc(key), fontSize,
      kPlainText, color::kWhite, color::kWhite);
  item->SetName(name);
  for (const auto state : {MenuItem::State::Normal, MenuItem::State::Selected, MenuItem::State::Disabled}) {
    if (Label* caption = item->GetCaption(state)) caption->SetShadow(kShadow, {0, -3});
  }
  return menu.AddChild(item);
}

void GiftLayer::AddMenus() {
  const Vec2 middle = DesignCenter();
  auto* lists = Add<Menu>({.at = middle + Vec2(-224, 261), .z = 2, .name = "LISTSTYPE"});
  items_.send = AddChoice(*lists, "SENDGIFTS", "KEY_GIFT_SEND", 2, 22, &GiftLayer::listMenuPress);
  items_.received = AddChoice(*lists, "GETGIFTS", "KEY_GIFT_GET", 2, 22, &GiftLayer::listMenuPress);
  // The centres stand one width plus 6 apart: with a width of 200 they lie at -103 and 103. The
  // width of the first item serves for both, as they share one picture family.
  const float width = items_.send->GetWidth();
  items_.send->SetPosition({-(width + 6) / 2, 0});
  items_.received->SetPosition({(width + 6) / 2, 0});

  auto* friends = Add<Menu>({.at = middle + Vec2(216, 204), .z = 2, .name = "FRIENDSTYPE"});
  items_.poolFriends = AddChoice(*friends, "POOLFRIENDS", "KEY_GIFT_POOLF", 1, 20, &GiftLayer::friendsMenuPress);
  items_.allFriends = AddChoice(*friends, "ALLFRIENDS", "KEY_GIFT_ALLF", 1, 20, &GiftLayer::friendsMenuPress);
  const float half = (items_.poolFriends->GetWidth() + 6) / 2;
  items_.poolFriends->SetPosition({-half, 0});
  items_.allFriends->SetPosition({half, 0});
  // The starting choice. initWithType never enables or disables this pair, so the player's pick
  // lasts through a change of mode.
  items_.poolFriends->SetEnabled(false);
  items_.friendsMenu = friends;
}

void GiftLayer::AddBottom() {
  const Vec2 middle = DesignCenter();
  auto request = MenuItemSpriteEx::create(
      "Common_Bt_Green3_Normal.png", "Common_Bt_Green3_Press.png", "", [this](MenuItem&) { menuFuncPress(); },
      {206, 72}, Loc("KEY_GIFTLAYER_REQUEST"), 20);
  request->SetName("Gift_Request");
  request_ = Add<Menu>({.at = middle + Vec2(0, -263), .z = 2})->AddChild(request);

  // Box and caption hang on one node, so that initWithType hides both with a single call.
  auto* all = Add<Node>({.at = middle + Vec2(-360, -263), .z = 2, .name = "SelectAllBox"});
  all->Add<CheckBox>({.name = "SelectAll"}, "gs_singlebt_pr.png", "gs_singlebt_Nm.png",
                     [this](const CheckBox&) { checkBoxAll(); });
  all->Add<Label>({.at = {24, 0}, .anchor = anchor::kLeft}, Loc("KEY_GITFLAYER_SELALL"), LocFont(), 22);
  items_.selectAll = all;
}

void GiftLayer::AddSearch() {
  const Vec2 at = DesignCenter() + Vec2(-265, 204);
  auto* box = Add<EditBox>({.at = at, .z = 2, .name = "InputBox"}, Size(234, 42), "Friend_input.png");
  box->SetFont(kSystemFont, 20);
  box->Add<Sprite>({.at = {234 - 20, 21}, .scale = 0.8f}, "Friend_Search.png");
  items_.search = box;
}

void GiftLayer::invitedCreate() {
  const Vec2 middle = DesignCenter();
  // The node is given no position, so its children can use the same middle-based coordinates as
  // the rest of the window.
  inviteView_ = Add<Node>({.z = 2, .name = "Gift_Invite", .visible = false});
  const TextStyle centred{.font = LocFont(), .size = 24, .align = Align::Center, .maxWidth = 740};
  inviteView_->Add<Label>({.at = middle + Vec2(0, 205)}, Loc("KEY_GIFT_MESSAGE"), centred);
  inviteView_->Add<Sprite>({.at = middle + Vec2(0, 35)}, "Gift_giftbox.png");
  TextStyle big = centred;
  big.size = 36;
  inviteView_->Add<Label>({.at = middle + Vec2(0, -110), .color = color::kYellow}, Loc("KEY_GIFT_NOGIFT"), big);
  TextStyle small = centred;
  small.size = 22;
  inviteView_->Add<Label>({.at = middle + Vec2(0, -170)}, Loc("KEY_GIFT_GOINVITE"), small);
  // Added to the layer and not to inviteView_, so its visibility is switched separately.
  inviteTip_ = Add<Label>({.at = middle + Vec2(325, 250),
                           .z = 2,
                           .anchor = anchor::kRight,
                           .name = "Gift_InviteTip",
                           .color = color::kYellow,
                           .visible = false},
                          Loc("KEY_GIFTLAYER_INVITETIP"),
                          TextStyle{.font = LocFont(), .size = 14, .align = Align::Right, .maxWidth = 380});
}

// The chosen item is the disabled one, and exactly one of the pair is enabled afterwards. The
// other is also deselected, so that it returns to its plain picture.
void GiftLayer::Choose(MenuItemSpriteEx& chosen, MenuItemSpriteEx& other) {
  chosen.SetEnabled(false);
  other.SetEnabled(true);
  other.SetSelected(false);
}

void GiftLayer::initWithType(GiftLayerType type) {
  type_ = type;
  const bool received = type == kReceived;
  // For kInvite neither branch runs, and the list menu keeps the choice it had before.
  if (received) {
    Choose(*items_.received, *items_.send);
  } else if (type == kSend) {
    Choose(*items_.send, *items_.received);
  }
  inviteView_->SetVisible(false);
  inviteTip_->SetVisible(type == kInvite);
  items_.friendsMenu->SetVisible(!received);
  // In the invitation the friends menu stays visible but loses this item, which leaves only the
  // one for all friends.
  items_.poolFriends->SetVisible(type != kInvite);
  items_.search->SetVisible(!received);
  items_.selectAll->SetVisible(!received);
  table_->SetContentSize(received ? kReceivedListSize : kListSize);
  // Comes last, since the rows depend on both the new mode and the new list size.
  table_->Reload();
}

// The item is the name given in AddChoice; a name that matches neither case only plays the sound.
void GiftLayer::listMenuPress(std::string_view item) {
  PlayButtonSound();
  if (item == "SENDGIFTS") {
    request_->setMenuLabelContent(Loc("KEY_GIFTLAYER_REQUEST"));
    initWithType(kSend);
  } else if (item == "GETGIFTS") {
    initWithType(kReceived);
  }
}

void GiftLayer::friendsMenuPress(std::string_view item) {
  PlayButtonSound();
  if (item == "POOLFRIENDS") {
    Choose(*items_.poolFriends, *items_.allFriends);
  } else {
    Choose(*items_.allFriends, *items_.poolFriends);
  }
  table_->Reload();
}

void GiftLayer::menuFuncPress() {
  PlayButtonSound();
  // Only the received list leads on to the invitation; in the other two modes the mode stays as it
  // is.
  if (type_ == kReceived) initWithType(kInvite);
}

void GiftLayer::checkBoxAll() { engine::LogInfo("gift window: select all"); }

// The invitation shares the grid of the send mode: 8 rows of three frames, 24 in all.
int GiftLayer::RowCount(TableView& /*table*/) { return type_ == kReceived ? 0 : kRows; }

Size GiftLayer::RowSize(TableView& /*table*/, int /*index*/) {
  return {786, type_ == kReceived ? kReceivedRowHeight : kSendRowHeight};
}

// A new row gets the parts of both layouts, three user frames and one wide band, and FillRow shows
// the one that fits the mode. A spare row can therefore be taken over whatever mode it was built
// in.
Ref<TableRow> GiftLayer::MakeRow(TableView& table, int index) {
  Ref<TableRow> row = table.TakeSpareRow();
  if (!row) {
    row = Create<TableRow>();
    for (int frame = 0; frame < 3; ++frame) {
      // The centres lie at 135, 395 and 655. With a width of 256 the frames span 7 to 263, 267 to
      // 523 and 527 to 783, inside the row's 786.
      auto* user = row->Add<NineSlice>({.at = {135 + 260.f * static_cast<float>(frame), 53},
                                        .anchor = anchor::kCenter,
                                        .name = FormatText("UserFrame%d", frame)},
                                       "Gift_send_fram.png", Size(256, 100), Rect{110, 53, 20, 10});
      user->Add<Node>({.at = {55, 50}, .name = "UserHeadImg"});
      user->Add<Label>({.at = {110, 70}, .anchor = anchor::kLeft, .name = "UserLevel", .color = kLevelText}, "Lv.90",
                       LocFont(), 22);
      user->Add<Label>({.at = {110, 38}, .anchor = anchor::kLeft, .name = "UserName"}, kExampleName, kSystemFont, 18);
      user->Add<CheckBox>({.at = {234, 79}, .name = "CheckBox", .scale = 0.8f}, "gs_singlebt_pr.png",
                          "gs_singlebt_Nm.png");
    }
    auto* got = row->Add<NineSlice>({.at = {393, 66}, .name = "GetImageBg"}, "Gift_get_fram.png", Size(782, 124),
                                    Rect{125, 75, 20, 20});
    got->Add<Node>({.at = {62, 62}, .name = "UserHeadImg"});
    got->Add<Label>({.at = {130, 80}, .anchor = anchor::kLeft, .name = "GetUseName"}, kExampleName, kSystemFont, 24);
    got->Add<Label>({.at = {130, 42}, .anchor = anchor::kLeft, .name = "GetMoney", .color = color::kYellow},
                    kExampleName, LocFont(), 20);
    auto button = MenuItemSpriteEx::create("Common_Bt_Green3_Normal.png", "Common_Bt_Green3_Press.png", "", {},
                                           {156, 72}, "Accept", 20);
    button->SetName("GetButton");
    // Anchored at its right edge, the button grows to the left: with the edge at 775 it starts at
    // 619 when 156 wide and at 559 when 216 wide.
    button->SetAnchor(anchor::kRight);
    got->Add<Menu>({.name = "GetMenu"})->AddChild(button, {.at = {775, 62}});
  }
  FillRow(*row, index);
  return row;
}

// Sets everything that depends on the mode or the index, in both directions, because a reused row
// still carries its old state. Children are found by the names given in MakeRow and used
// unchecked, so a renamed child must be changed in both places.
void GiftLayer::FillRow(TableRow& row, int index) const {
  const bool received = type_ == kReceived;
  for (int frame = 0; frame < 3; ++frame) {
    auto* user = row.FindChild(FormatText("UserFrame%d", frame));
    user->SetVisible(!received);
    user->FindChild("CheckBox")->SetPosition(type_ == kInvite ? Vec2(230, 28) : Vec2(234, 79));
  }
  auto* got = row.FindChild("GetImageBg");
  got->SetVisible(received);
  auto* button = got->FindChild("GetMenu")->FindChild<MenuItemSpriteEx>("GetButton");
  // Rows alternate: index 0 gets the narrow button, index 1 the wide one for the longer caption.
  const bool odd = index % 2 == 1;
  button->SetContentSize({odd ? 216.f : 156.f, 72});
  button->setMenuLabelContent(odd ? "Accept&Return" : "Accept");
}
