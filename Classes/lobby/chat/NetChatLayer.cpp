/*
 * Runs the chat panel that slides in from the left over the running scene. Init builds two tabs
 * and a list, whose content chat::MakePage supplies for the open tab and the packs owned. A chosen
 * code goes to the current table's socket and the panel slides away. A purchase goes to the server
 * instead; its result comes back as a notification, which refreshes the pack flags and rebuilds
 * the page.
 */
#include "lobby/chat/NetChatLayer.h"

#include <utility>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "framework/base/Port.h"
#include "framework/core/Json.h"
#include "framework/ports/RechargePort.h"
#include "framework/ui/UiKit.h"
#include "net/room/RgsServerManager.h"
#include "net/table/GameSocket.h"

using namespace engine;
using chat::Page;

namespace {

constexpr int kPanelZ = 251;
constexpr float kPanelWidth = 500;
constexpr float kSlideSeconds = 0.25f;
constexpr float kPurchaseTimeoutSeconds = 10;
constexpr char kPurchaseDialog[] = "MODEAL_TAG_LOAD_BUYPROP";

// Needs nothing from the panel, so the purchase timeout can still call it after the panel has
// gone.
void TellOfPurchase(bool bought) {
  TipDlg::showTipDlg("MODEAL_TAG_TIP_BUYPROP", bought ? "KEY_TIP_BUY_SUCCESS" : "KEY_TIP_BUY_FAIL", Tips_Type::Info);
}

bool CanAfford(chat::PackPrice price) {
  // Having exactly the price is enough.
  return (price.inGems ? UserDoc().GetUserPropCount(prop::kGems) : UserDoc().getuserInfo().coins) >= price.amount;
}

}  // namespace

void NetChatLayer::addChatLayer() {
  Scene* scene = RunningScene();
  if (!scene) return;
  auto* panel = scene->Add<NetChatLayer>({.z = kPanelZ, .name = kName});
  // Init parks the panel at x = -500, so a move by 500 ends at x = 0.
  panel->RunAction(act::MoveBy(kSlideSeconds, {kPanelWidth, 0}));
}

bool NetChatLayer::Init() {
  if (!ModalLayerEx::Init()) return false;
  addListFile("NormalTex.bundle/MainGame/MainGame_1.plist");
  addListFile("NormalTex.bundle/MainGame/MainGame_2.plist");
  addListFile("NormalTex.bundle/MainGame/MainGame_3.plist");

  const float height = DesignSize().height + 12, top = DesignCenter().y + height / 2;
  Add<NineSlice>({.at = {238, DesignCenter().y}}, "Common_Bg_Common.png", Size(490, height));
  Add<NineSlice>({.at = {245, top - 47}}, "Desk_Talk_Bg.png", Size(468, 72));
  AddTabs(top - 50);
  // The flags must be known before the first Reload, because row size and content depend on them.
  // The list does not exist yet, hence no reload here.
  upDataPacket(false);
  list_ = Add<TableView>({.at = {10, 15}}, static_cast<TableSource*>(this), Size(470, height - 102));
  list_->Reload();

  SetPosition({-kPanelWidth, 0});
  AddObNotification("Notification_GemResult");
  AddObNotification("Notification_CoinResult");
  return true;
}

void NetChatLayer::AddTabs(float y) {
  auto* menu = Add<Menu>({.z = 1});
  // The order must follow the Page enum, since MarkTab uses m_Type as the index: 0 for phrases, 1
  // for emoticons.
  tabs_ = {menu->Add<MenuItem>({.at = {167, y}, .name = "Btn_Dialog"}, "Desk_Talk_Str_Normal.png",
                               "Desk_Talk_Str_Press.png", [this] { buttonClick(Page::Phrases); }),
           menu->Add<MenuItem>({.at = {303, y}, .name = "Btn_Expression"}, "Desk_Talk_Icon_Normal.png",
                               "Desk_Talk_Icon_Press.png", [this] { buttonClick(Page::Emoticons); })};
  MarkTab();
}

void NetChatLayer::MarkTab() {
  for (MenuItem* tab : tabs_) {
    const bool isOpen = tab == tabs_[static_cast<std::size_t>(m_Type)];
    // The open tab is disabled so that tapping it again does not rebuild the page, and selected so
    // that it still looks pressed.
    tab->SetEnabled(!isOpen);
    tab->SetSelected(isOpen);
  }
}

void NetChatLayer::buttonClick(Page page) {
  PlayButtonSound();
  m_Type = page;
  MarkTab();
  list_->Reload();
}

void NetChatLayer::upDataPacket(bool reload) {
  hasEmoticonPack_ = UserDoc().GetUserPropInfo(chat::kEmoticonPack) != nullptr;
  hasPhrasePack_ = UserDoc().GetUserPropInfo(chat::kPhrasePack) != nullptr;
  if (reload) list_->Reload();
}

// The size follows the open tab and its pack. Reload must therefore run after a change to either.
Size NetChatLayer::RowSize(TableView& /*table*/, int /*index*/) { return chat::PageSize(m_Type, HasPack()); }

Ref<TableRow> NetChatLayer::MakeRow(TableView& table, int /*index*/) {
  return chat::MakePage(m_Type, HasPack(), table,
                        {.send = [this](int code) { Send(code); }, .buy = [this](int pack) { menuBuy(pack); }});
}

bool NetChatLayer::OnTouchBegan(const Touch& touch) {
  // The panel covers x from 0 to 500 once it is in, so a touch further right dismisses it.
  if (touch.location.x > kPanelWidth) SlideAway();
  return true;
}

void NetChatLayer::SlideAway() {
  // The flag is set on the first call; later ones return here and do not start a second slide.
  if (std::exchange(leaving_, true)) return;
  RunAction(act::Sequence(act::MoveBy(kSlideSeconds, {-kPanelWidth, 0}), act::RemoveSelf()));
}

void NetChatLayer::Send(int code) {
  // The buttons still exist during the 0.25 s of sliding out, and a second tap must not send
  // another code.
  if (leaving_) return;
  PlayButtonSound();
  // Without a socket for the current room nothing is sent, but the panel leaves all the same.
  if (GameSocket* table = Rooms().GetLastGameSocket(GameData().GetCurRoomName())) table->SendTalkOrEmo(code);
  SlideAway();
}

void NetChatLayer::menuBuy(int pack) {
  PlayButtonSound();
  const auto price = chat::PriceOfPack(pack);
  if (!price) return;
  // The price is looked up afresh, and a pack without one has already ended the method. With too
  // little money the recharge layer for the missing currency opens, if its port is there.
  if (CanAfford(*price)) {
    GameData().ServerBuyProp(pack, 1, !price->inGems);
    // The wait ends with the server's notification or, after 10 seconds, with the message that the
    // purchase failed.
    LoadDlg::ShowLoadDlg(
        kPurchaseDialog, "KEY_TIP_BUY_ING", kPurchaseTimeoutSeconds, [] { TellOfPurchase(false); }, 0);
  } else if (auto* recharge = Port<RechargePort>::Get()) {
    recharge->ShowRechargeLayer(price->inGems ? RechargeType::Gems : RechargeType::Coins, true);
  }
}

// Gem and coin results are handled alike, so the name is not looked at. A value that is no JSON
// object is ignored and leaves the wait dialog up.
void NetChatLayer::OnNotification(const std::string& /*name*/, const Value& value) {
  const Json::Value result = json::Parse(value.AsString());
  if (!result.isObject()) return;
  ModalManager::getInstance()->RemoveModalLayer(kPurchaseDialog);
  // A result without a code is not equal to 0 and so counts as failed.
  const bool bought = json::IntMember(result, "code") == 0;
  if (bought) TakePurchase(json::IntMember(result, "itemType").value_or(0));
  TellOfPurchase(bought);
}

// Takes in other props than the chat packs too: a cue or table is equipped at once, provided the
// user's data already lists it. The final call rereads the pack flags and rebuilds the page, which
// unlocks a new pack's buttons.
void NetChatLayer::TakePurchase(int propId) {
  ModalManager::getInstance()->RemoveModalLayer("MODE_TAG_BUYFRAMENTLAYER");
  const PropItemType kind = GameData().GetPropType(propId);
  const bool isEquipment = kind == PropItemType::Cue || kind == PropItemType::Table;
  if (isEquipment && UserDoc().GetUserHaveProp(propId)) UserDoc().EquipProp(kind, propId);
  upDataPacket(true);
}
