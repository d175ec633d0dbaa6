/*
 * Shows three stacked buttons and tells them apart by node name when one is touched. Camera and
 * album hand over to GameData and leave the menu open, while the portraits button swaps this menu
 * for ChoseFamous. The card's UserInfoLayer takes the menu away when the upload of its user's head
 * is reported.
 */
#include "social/profile/UpLoadHeadImg.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "framework/platform/DeviceServices.h"
#include "framework/tool/JxTool.h"
#include "social/common/SocialLooks.h"
#include "social/profile/ChoseFamous.h"

using namespace engine;

namespace {

constexpr Size kWindow{520, 360};
constexpr Size kButton{230, 80};
constexpr float kGap = 6;
// These serve as node names, and MenuCallBack chooses its branch by them, so a button renamed
// elsewhere would stop answering.
constexpr char kCamera[] = "UPLOAD_PAIZHAO";
constexpr char kAlbum[] = "UPLOAD_XIANGCE";
constexpr char kPortraits[] = "UPLOAD_OTHER";

ModalManager& Modals() { return *ModalManager::getInstance(); }

}  // namespace

Ref<UpLoadHeadImg> UpLoadHeadImg::create() { return Create<UpLoadHeadImg>(); }

bool UpLoadHeadImg::Init() {
  if (!ModalLayerEx::Init()) return false;
  SetLayerType(LayerAppearType::Pop);
  SetName(kTag);
  addListFile(social::kSheet);
  // The window's lower left corner; the title parts and the touch area are measured from it.
  const Vec2 corner = DesignCenter() - Vec2(kWindow.width / 2, kWindow.height / 2);
  Add<NineSlice>({.at = DesignCenter()}, "Common_Bg_Small.png", kWindow, Rect(160, 140, 200, 50));
  Add<Sprite>({.at = corner + Vec2(38, kWindow.height - 38), .z = 2}, "Common_white_point.png");
  Add<Label>({.at = corner + Vec2(56, kWindow.height - 38), .z = 2, .anchor = anchor::kLeft, .name = "Upload_Title"},
             Loc("KEY_UPLOAD_TITLE"), LocFont(), 26);

  auto* menu = Add<Menu>({.at = DesignCenter() + Vec2(0, -24), .z = 3, .name = "Upload_Menu"});
  const struct {
    const char* name;
    const char* text;
  } buttons[] = {{kCamera, "KEY_UPLOAD_PHOTO"}, {kAlbum, "KEY_UPLOAD_ALBNM"}, {kPortraits, "KEY_UPLOAD_OTHER"}};
  for (int i = 0; i < 3; ++i) {
    auto caption = Create<Label>(Loc(buttons[i].text), TextStyle{.font = LocFont(),
                                                                 .size = 26,
                                                                 .align = Align::Center,
                                                                 .verticalAlign = VerticalAlign::Center,
                                                                 .box = {kButton.width - 20, 44}});
    caption->SetPosition(kButton.Center());
    auto item = MenuItemSpriteEx::create(
        "Common_Bt_Green3_Normal.png", "Common_Bt_Green3_Press.png", "",
        [this](MenuItem& touched) { MenuCallBack(touched); }, kButton, caption);
    item->SetName(buttons[i].name);
    // The buttons are 86 apart, at y 86, 0 and -86, so the middle one sits on the menu's origin.
    item->SetPosition({0, (kButton.height + kGap) * static_cast<float>(1 - i)});
    menu->AddChild(item);
    // This compares addresses, not letters. It holds because the table above points at the very
    // array kPortraits; a literal with the same text need not match. The dot is looked up once,
    // when the menu is built, and needs the player online.
    if (buttons[i].name == kPortraits && UserDoc().getbOnLineStatus() &&
        JxTool::haveNewFamousImg(UserDoc().GetUserId())) {
      item->Add<Sprite>(
          {.at = {kButton.width - 8, kButton.height - 8}, .z = 10, .name = "Common_redpoint", .scale = 0.5f},
          "Common_redpoint.png");
    }
  }
  // Matches the drawn window exactly, so a touch on its background is not taken for one beside it.
  SetTouchRect({corner, kWindow});
  return true;
}

// While GameData waits for a head upload, the portraits button gives its sound and nothing more.
// On the other path the chooser is added before this menu is removed, and the button is not read
// afterwards.
void UpLoadHeadImg::MenuCallBack(MenuItem& button) {
  PlayButtonSound();
  const std::string& name = button.GetName();
  if (name == kCamera) {
    GameData().SelectUserCustumHead(GetImageType::Camera);
  } else if (name == kAlbum) {
    GameData().SelectUserCustumHead(GetImageType::Album);
  } else if (name == kPortraits && !GameData().WaitsForHeadUpload()) {
    Modals().AddModalLayer(ChoseFamous::create());
    Modals().RemoveModalLayer(kTag);
  }
}

// Closes without the button sound and without choosing anything.
void UpLoadHeadImg::TouchLayerOutSide() { Modals().RemoveModalLayer(kTag); }
