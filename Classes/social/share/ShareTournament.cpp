/*
 * Builds a modal card from the local player's head and name, and from the cup of the room named in
 * the game result, then turns a press of its share button into a picture. Init lays the card out
 * once and keeps the two buttons and a hidden advertising line for later. A press runs from
 * menuCallBack through ScreenShots, which captures the scene, to ShotCallBack, which stores the
 * path and shares the file after a short delay. The other button removes the card.
 */
#include "social/share/ShareTournament.h"

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "engine/render/ClipNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/NineSlice.h"
#include "framework/tool/JxTool.h"
#include "social/share/ShareCapture.h"

using namespace engine;

namespace {

constexpr char kCupSheet[] = "NormalTex.bundle/EightGOther/EightGOther.plist";
constexpr char kCancel[] = "MenuName_Cancel";
constexpr char kShareName[] = "MenuName_ShareGame";
constexpr RoomCity kLastCity = 4;
constexpr RoomCity kCupWithoutCity = 2;
constexpr float kShareDelay = 0.1F;
// The ribbon's ring, in the ribbon's points: the small head fills it.
constexpr Vec2 kRing{45, 127};
constexpr float kRingHeadSide = 70;

// Width and height are scaled separately, so the head comes out as a square of that side whatever
// the picture's shape: for a side of 100, a picture of 200 by 100 gets the scales 0.5 and 1. A
// picture without width keeps its own scale, as dividing by zero would spoil it.
Ref<Sprite> OwnHead(float side) {
  const UserDocInfo& me = UserDoc().getuserInfo();
  auto head =
      Create<Sprite>(JxTool::GetHeadWithId(static_cast<std::int64_t>(me.userId), static_cast<std::int8_t>(me.sex),
                                           static_cast<std::int8_t>(me.headKind), me.face, false));
  if (head->GetWidth() > 0) head->SetScale(side / head->GetWidth(), side / head->GetHeight());
  return head;
}

// The player's portrait cut round, without the square frame of a head, for the ribbon's ring.
Ref<Node> RoundHead(float side) {
  const UserDocInfo& me = UserDoc().getuserInfo();
  const JxTool::HeadParts parts =
      JxTool::ChooseHead(static_cast<std::int64_t>(me.userId), static_cast<std::int8_t>(me.sex),
                         static_cast<std::int8_t>(me.headKind), me.face, false);
  // The disc is the stencil, not something to be seen: for a side of 70 its centre is (35, 35) and
  // its radius 35, so the portrait's corners fall outside it.
  auto disc = Create<DrawNode>();
  disc->DrawDot(Vec2(side, side) / 2, side / 2, color::kWhite);
  auto round = Create<ClipNode>(disc);
  // The size is given by hand because the centre anchor is measured against it; without it the
  // head would not sit centred on the ring.
  round->SetContentSize({side, side});
  round->SetAnchor(anchor::kCenter);
  auto* portrait = round->Add<Sprite>({.at = Vec2(side, side) / 2}, parts.portrait);
  if (portrait->GetWidth() > 0) portrait->SetScale(side / portrait->GetWidth(), side / portrait->GetHeight());
  return round;
}

}  // namespace

Ref<ShareTournament> ShareTournament::create(const GameBalanceInfo& result) { return Create<ShareTournament>(result); }

std::string ShareTournament::CupOf(const ServerInfoEx* room) {
  // The city is a byte that counts as signed; a negative one has no cup of its own either.
  const int city = room ? static_cast<std::int8_t>(room->city) : kCupWithoutCity;
  // City 3 gives eight_cup_3.png, while 7, or a byte of 255 read as -1, gives eight_cup_2.png, as
  // does a null room.
  return FormatText("eight_cup_%d.png", city >= 0 && city <= kLastCity ? city : kCupWithoutCity);
}

bool ShareTournament::Init(const GameBalanceInfo& result) {
  if (!ModalLayerEx::Init()) return false;
  // Kept before anything is built, since the cup below is looked up by the server name in it.
  result_ = result;
  addListFile(kCupSheet);
  const Size visible = DesignSize();
  const Vec2 middle = DesignCenter();
  // The table's picture takes the screen's size by its middle, so that a narrower screen still shows its rims.
  Add<NineSlice>({.at = middle, .name = "ShareTournament_Ground"},
                 addImgFile("OtherImage.bundle/OtherImg/BallDeskLayer_Bg.png"), visible);
  Add<Sprite>({.at = {visible.width - 160, visible.height - 100}, .name = "ShareTournament_Logo"},
              addImgFile("OtherImage.bundle/OtherImg/kelVane_new.png"));
  auto* lights =
      Add<Sprite>({.at = middle + Vec2(0, 140)}, addImgFile("OtherImage.bundle/OtherImg/share_lights_bg.png"));
  // From here on places are in the points of the lights' picture, so head, plate, cup and ribbon
  // move with it. By depth the ribbon lies lowest, then plate and name, then head and cup.
  const Vec2 headAt = lights->GetContentCenter();
  lights->AddChild(OwnHead(100), {.at = headAt, .z = 2, .name = "ShareTournament_Head"});
  auto* plate = lights->Add<Sprite>({.at = headAt - Vec2(0, 75), .z = 1, .opacity = 150},
                                    addImgFile("OtherImage.bundle/OtherImg/name_blackbg.png"));
  // The plate is see-through; its name is not.
  lights->Add<Label>({.at = plate->GetPosition(), .z = 1, .name = "ShareTournament_Name"},
                     UserDoc().getuserInfo().ShownName(), TextStyle{.font = kSystemFont, .size = 19});
  lights->Add<Sprite>({.at = headAt - Vec2(110, 0), .z = 2, .name = "ShareTournament_Cup", .scale = 0.8F},
                      CupOf(GameData().GetServerRoomInfo(result_.szServerName)));
  auto* ribbon = lights->Add<Sprite>({.at = headAt - Vec2(0, 45), .z = 0, .anchor = anchor::kTop},
                                     addImgFile("OtherImage.bundle/OtherImg/sharetournament.png"));
  ribbon->AddChild(RoundHead(kRingHeadSide), {.at = kRing, .name = "ShareTournament_RingHead"});

  const auto button = [this](const char* normal, const char* pressed, const char* key, const char* name) {
    auto item = MenuItemSpriteEx::create(
        normal, pressed, "", [this](MenuItem& sender) { menuCallBack(sender); }, {160, 74}, Loc(key), 22);
    // The name decides what a press does: menuCallBack compares it with kShareName and treats
    // every other sender as a cancel.
    item->SetName(name);
    return item;
  };
  auto* menu = Add<Menu>({.z = 10});
  cancel_ =
      menu->AddChild(button("Common_Bt_Red1_Normal.png", "Common_Bt_Red1_Press.png", "KEY_SHAREGAME_CANCEL", kCancel),
                     {.at = {middle.x - 90, 70}});
  share_ = menu->AddChild(
      button("Common_Bt_Green1_Normal.png", "Common_Bt_Green1_Press.png", "KEY_BALANCE_SHARETITLE", kShareName),
      {.at = {middle.x + 90, 70}});
  SetBackButton(cancel_);
  // Stays invisible on the card itself and is handed to the capture as the node to show in the
  // picture.
  advertising_ = Add<Label>({.at = {middle.x, 90}, .name = "ShareAdvertising", .visible = false},
                            Loc("KEY_ADVERTISING_TITLE"), TextStyle{.font = LocFont(), .size = 20});
  SetName(kName);
  return true;
}

void ShareTournament::menuCallBack(const Node& sender) {
  PlayButtonSound();
  if (sender.GetName() == kShareName) {
    ScreenShots();
  } else {
    // The layer is removed by the name it bears at that moment, so a new name must also be the one
    // the manager knows it by.
    ModalManager::getInstance()->RemoveModalLayer(GetName());
  }
}

void ShareTournament::ScreenShots() {
  // The picture carries the advertising line where the buttons stand.
  const std::string path = share::CaptureScene(kPicture, {cancel_, share_}, {advertising_});
  // An empty path means there is no picture: nothing is shared, the earlier path stays, and the
  // card remains up for another press.
  if (!path.empty()) ShotCallBack(path);
}

void ShareTournament::ShotCallBack(const std::string& path) {
  picturePath_ = path;
  // The delayed call reads the member because `path` refers to a local of ScreenShots that is gone
  // by then. Two shots within the delay would therefore both share the later path.
  After(kShareDelay, [this] { share::SharePicture(picturePath_); });
}
