/*
 * Stops a visitor account at a feature by putting up a modal notice. I_VisitorCantSupply tests the
 * user type and, for a limited user, hands a new layer to the modal manager. Init then chooses
 * between two layouts: a plain notice at a table, or a taller one with two login buttons away from
 * it. The buttons share MenuCallBack, which tells them apart by name and opens the login layer for
 * the matching account type.
 */
#include "lobby/account/LimitedTips.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "data/ports/RoomsPort.h"
#include "framework/ui/UiKit.h"
#include "lobby/login/JxLoginLayer.h"
#include "lobby/login/LoginParts.h"

using namespace engine;

namespace {

constexpr login::EntryButton::Shape kShape{{190, 80}, 20, 0.8f, color::kBlack};
constexpr login::EntryButton kAccountButton{"origin",
                                            "Common_Bt_Yellow_Normal.png",
                                            "Common_Bt_Yellow_Press.png",
                                            "KEY_LOGIN_POOLGAME",
                                            login::kAccountIcon,
                                            160,
                                            kShape};
constexpr login::EntryButton kSocialButton{
    "facebook", "Common_Bt_Blue_Normal.png", "Common_Bt_Blue_Press.png", "KEY_LOGIN_FACEBOOK", login::kSocialIcon, 160,
    kShape};

// Either sign of a table, the user's in-game state or a current table, is enough to withhold the
// login buttons.
bool IsAwayFromTables() { return !UserDoc().UserInGame() && !GameData().GetCurTable(); }

}  // namespace

bool LimitedTips::I_VisitorCantSupply() {
  if (UserDoc().GetCurUserType() != UserType::Limited) return false;
  ModalManager::getInstance()->AddModalLayer(Create<LimitedTips>(), "MODEAL_TAG_TIP_USERLIMITED");
  return true;
}

void LimitedTips::Init() {
  ModalLayerEx::Init();
  SetName("Modal_LimitedLayer");
  SetLayerType(LayerAppearType::Pop);
  SetTouchRect({DesignCenter() - Vec2(359, 200), Size(618, 400)});
  // Asked once and kept, so that frame size, text height and buttons agree with one another.
  const bool offersLogin = IsAwayFromTables();
  Add<NineSlice>({.at = DesignCenter()}, "Common_Bg_Small.png", offersLogin ? Size(618, 440) : Size(630, 400),
                 Rect(160, 140, 200, 50));
  // The text moves up by 20 in the taller frame to leave room for the buttons, which sit 155 below
  // the centre.
  AddExplanation(DesignCenter() + Vec2(0, offersLogin ? 20 : 0));
  if (offersLogin) AddLoginButtons();
}

void LimitedTips::AddExplanation(Vec2 center) {
  auto* content = Add<Node>({.at = center});
  content->Add<Label>({.at = {0, 155}, .z = 2}, Loc("KEY_BULLETIN_TITLE"), LocFont(), 26);
  content->Add<Label>({.at = {0, 90}}, Loc("KEY_BULLETIN_SMALLTITLE"), LocFont(), 22);
  content->Add<Sprite>({.at = {-150, -40}}, addImgFile("OtherImage.bundle/OtherImg/BulletinLayer_Img.png"));
  content->Add<Label>(
      {.at = {-30, -40}, .anchor = anchor::kLeft}, Loc("KEY_BULLETIN_CANDO"),
      TextStyle{.font = LocFont(), .size = 22, .color = color::kYellow, .maxWidth = 320, .lineSpacing = 6});
}

void LimitedTips::AddLoginButtons() {
  auto* menu = Add<Menu>({.at = DesignCenter()});
  menu->AddChild(login::MakeEntryButton(kAccountButton, *this, MenuCallBack), {.at = {-125, -155}});
  menu->AddChild(login::MakeEntryButton(kSocialButton, *this, MenuCallBack), {.at = {125, -155}});
}

// Whatever is not named like kAccountButton counts as the social login, so a third button would
// need its own case here.
void LimitedTips::MenuCallBack(MenuItem& button) {
  JxLoginLayer::Open(false, button.GetName() == kAccountButton.name ? AccountType::Password : AccountType::Social);
}
