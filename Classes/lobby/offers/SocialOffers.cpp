/*
 * Fills in two windows on top of OfferWindow: one that lists the benefits of a social login and
 * one that announces an award. Each Init calls BuildBox before it adds anything, then places its
 * parts by fixed coordinates within the box. The button faces are built as separate nodes, one for
 * each state, and handed to AddButton.
 */
#include "lobby/offers/SocialOffers.h"

#include "framework/ui/UiKit.h"
#include "lobby/login/JxLoginLayer.h"

using namespace engine;

namespace {

enum ButtonTag { kLogin = 2000, kCloseNotice = 2001, kCloseAward = 2006, kCollect = 2007 };

}  // namespace

// The words are anchored at their left edge, so the x of each is where its text begins, on the
// button faces too.
void FaceBookNotAvailable::Init() {
  BuildBox("bg.png", {620, 400}, anchor::kLeft);
  AddGifts();
  ShowWord(Box(), {"KEY_FaceBookNotAvailableWord1", {185, 349}, 28, color::kYellow});
  ShowWord(Box(), {"KEY_FaceBookNotAvailableWord2", {155, 288}, 18});
  AddBenefits();
  AddButton({.at = {Box().GetWidth() / 2, 62}, .name = "GoToLogin", .tag = kLogin},
            LoginButtonFace("Common_Bt_Blue3_Normal.png", 0), LoginButtonFace("Common_Bt_Blue3_Press.png", 1));
  AddCloseButton({580, 360}, kCloseNotice);
}

void FaceBookNotAvailable::AddGifts() {
  Box().Add<Sprite>({.at = {20, 10}, .anchor = anchor::kBottomLeft}, "gift_coin.png");
  Box().Add<Sprite>({.at = {Box().GetWidth() - 20, 10}, .anchor = anchor::kBottomRight}, "gift_jewel.png");
}

// Sets four rows 30 apart, at y 244, 214, 184 and 154. Each has a dot at x 170 and its text from
// 181, both in the same colour.
void FaceBookNotAvailable::AddBenefits() {
  constexpr Color kAmber{255, 204, 0};
  float y = 244;
  for (const char* key : {"KEY_FaceBookNotAvailableWord3", "KEY_FaceBookNotAvailableWord4",
                          "KEY_FaceBookNotAvailableWord5", "KEY_FaceBookNotAvailableWord6"}) {
    Box().Add<Sprite>({.at = {170, y}, .color = kAmber}, "Common_white_point.png");
    ShowWord(Box(), {key, {181, y}, 22, kAmber});
    y -= 30;
  }
}

// `sink` lowers the icon and both lines together. The pressed face passes 1, so its icon is at y
// 35 instead of 36.
Ref<Node> FaceBookNotAvailable::LoginButtonFace(std::string_view picture, float sink) const {
  const auto face = Create<NineSlice>(picture, Size(205, 74), Rect(13, 13, 52, 52));
  face->Add<Sprite>({.at = {166, 36 - sink}}, "f.png");
  ShowWord(*face, {"KEY_FaceBookNotAvailableWord7", {21, 45 - sink}, 18});
  ShowWord(*face, {"KEY_FaceBookNotAvailableWord8", {21, 25 - sink}, 18, {255, 255, 51}});
  return face;
}

// Any tag but kLogin closes the window, so a new button needs its own case here.
void FaceBookNotAvailable::BtMenuCallBack(MenuItem& button) {
  button.GetTag() == kLogin ? JxLoginLayer::Open(false) : CloseWindow();
}

// Here the words are centred on their positions, unlike in FaceBookNotAvailable. An x of 250 is
// the middle of the box, which is 500 wide.
void FaceBookAward::Init() {
  BuildBox("bg.png", {500, 400}, anchor::kCenter);
  Box().Add<Sprite>({.at = {250, 218}}, "gift_coin.png");
  ShowWord(Box(), {"KEY_FACEBOOKAWARD_CONGRATULATIONS", {250, 350}, 28, color::kYellow});
  ShowWord(Box(), {"KEY_FACEBOOKAWARD_HAVE", {250, 315}, 16});
  ShowWord(Box(), {"KEY_FACEBOOKAWARD_COINS", {250, 136}, 24});
  ShowWord(Box(), {"KEY_FACEBOOKAWARD_JOINED", {225, 115}, 16});
  AddButton({.at = {Box().GetWidth() / 2, 60}, .name = "Collect", .tag = kCollect},
            CollectButtonFace("Common_Bt_Green1_Normal.png"), CollectButtonFace("Common_Bt_Green1_Press.png"));
  AddCloseButton({452, 352}, kCloseAward);
}

Ref<Node> FaceBookAward::CollectButtonFace(std::string_view picture) const {
  const auto face = Create<NineSlice>(picture, Size(200, 70));
  ShowWord(*face, {"KEY_FACEBOOKAWARD_COLLECT", face->GetContentCenter(), 20});
  return face;
}
