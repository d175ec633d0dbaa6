/*
 * Builds the login screen once, then switches it between two states by sliding its parts in and
 * out. Init creates the parts with the moving bars hidden off screen, and must run before the
 * other public methods, which use those parts unchecked. ShowChoices and ShowWaiting move between
 * the states, and OfferOffline adds one button to the waiting state. The flags waiting_.on and
 * offersOffline_ decide which touches the waiting layer holds back.
 */
#include "lobby/login/LoginView.h"

#include "engine/render/Animation.h"
#include "framework/ui/FrameRun.h"
#include "framework/ui/UiKit.h"
#include "lobby/login/LoginParts.h"

using namespace engine;

namespace {

constexpr float kQuick = 0.1f;  // Seconds.
constexpr float kSlow = 0.3f;

// The two places of something that slides on and off the screen.
struct Track {
  Vec2 in, out;
};

constexpr Track kBarTrack{{0, 0}, {0, -300}};
constexpr Track kOfflineTrack{{-6, -10}, {-6, 300}};
constexpr Track kWaitingTrack{{0, 0}, {0, -600}};
// An offset from the middle of the screen, like login::kHostessOffset. Going from x = 40 to x =
// -130 moves the picture 170 to the left while the player waits.
constexpr Vec2 kHostessAside{-130, -60};

constexpr login::EntryButton::Shape kWide{{260, 100}, 24, 1.1f, color::kBlack.WithAlpha(128)};
// Only the width differs; the other values are read from kWide, so a change there reaches the
// offline button too.
constexpr login::EntryButton::Shape kNarrow{{240, 100}, kWide.fontSize, kWide.iconScale, kWide.shadow};

constexpr login::EntryButton kGuestButton{"GuestLogin",
                                          "Common_Bt_Yellow_Normal.png",
                                          "Common_Bt_Yellow_Press.png",
                                          "KEY_LOGIN_GUEST",
                                          "OtherImage.bundle/OtherImg/LoginLayer_Guest.png",
                                          210,
                                          kWide};
constexpr login::EntryButton kAccountButton{"AccountLogin",
                                            "Common_Bt_Green_Normal.png",
                                            "Common_Bt_Green_Press.png",
                                            "KEY_LOGIN_POOLGAME",
                                            login::kAccountIcon,
                                            220,
                                            kWide};
constexpr login::EntryButton kSocialButton{"SocialLogin",
                                           "Common_Bt_Blue_Normal.png",
                                           "Common_Bt_Blue_Press.png",
                                           "KEY_LOGIN_FACEBOOK",
                                           login::kSocialIcon,
                                           220,
                                           kWide};
constexpr login::EntryButton kOfflineButton{"OfflineLogin",
                                            "Common_Bt_Purple_Normal.png",
                                            "Common_Bt_Purple_Press.png",
                                            "KEY_LOGIN_OFFLINE",
                                            "OtherImage.bundle/OtherImg/LoginLayer_Offine.png",
                                            190,
                                            kNarrow};

// Stopping the running actions also drops a Hide still pending from SlideOut; otherwise a part
// called back halfway would vanish after it arrived. It moves on from wherever it is now.
void Slide(Node& node, float seconds, Vec2 position) {
  node.StopAllActions();
  node.SetVisible(true);
  node.RunAction(act::MoveTo(seconds, position));
}

// Hide comes last in the sequence, so the part stays visible until it has reached its outer place.
void SlideOut(Node& node, float seconds, const Track& track) {
  node.StopAllActions();
  node.RunAction(act::Sequence(act::MoveTo(seconds, track.out), act::Hide()));
}

}  // namespace

void LoginView::Init(std::function<void(LoginEntry)> onChoice) {
  onChoice_ = std::move(onChoice);
  AddPictures();
  AddButtons();
  AddWaitingLayer();
}

void LoginView::AddPictures() {
  Add<Sprite>({.at = DesignCenter()}, addImgFile("OtherImage.bundle/OtherImg/Login_Bg.png"));
  Add<Sprite>({.at = {24, GetHeight() - 10}, .anchor = anchor::kTopLeft, .scale = 0.7f},
              addImgFile(login::kLogoPicture));
  m_pGirl = Add<Sprite>({.at = DesignCenter() + login::kHostessOffset, .z = 1}, addImgFile(login::kHostessPicture));
}

void LoginView::AddButtons() {
  const auto button = [this](const login::EntryButton& look, LoginEntry entry) {
    // The handler reads onChoice_ when the button is pressed, and carries its own copy of the
    // entry.
    return login::MakeEntryButton(look, *this, [this, entry] { onChoice_(entry); });
  };
  m_pBottomBar = Add<ColorLayer>({.at = kBarTrack.out, .z = 5, .visible = false}, color::kBlack.WithAlpha(120),
                                 Size(GetWidth(), 110));
  auto* menu = m_pBottomBar->Add<Menu>({.at = {GetWidth() / 2, 50}, .z = 10});
  menu->AddChild(button(kGuestButton, LoginEntry::Guest));
  menu->AddChild(button(kAccountButton, LoginEntry::Account));
  menu->AddChild(button(kSocialButton, LoginEntry::Social));
  menu->AlignHorizontally(-2);

  m_pOfflineMenu = Add<Menu>({.at = kOfflineTrack.out, .z = 10, .visible = false});
  m_pOfflineMenu->AddChild(button(kOfflineButton, LoginEntry::Offline),
                           {.at = {GetWidth(), GetHeight()}, .anchor = anchor::kTopRight});
}

void LoginView::AddWaitingLayer() {
  addListFile("NormalTex.bundle/AnimationRes/BallRotate.plist");
  const Vec2 textCenter = DesignCenter() + Vec2(40, -220);
  // Made after the buttons and with a higher z (20 against 5 and 10), so the waiting layer lies
  // over them.
  Layer* layer = waiting_.m_pWaitLayer =
      Add<Layer>({.at = kWaitingTrack.out, .z = 20, .name = "LoginWaiting", .visible = false});
  waiting_.m_pBallAnim = layer->Add<Sprite>({.at = DesignCenter() + Vec2(40, -150), .z = 2}, "AR_Ball_0.png");
  waiting_.m_pWaitLabel = layer->Add<Label>({.at = textCenter, .z = 1}, "", LocFont(), 22);
  waiting_.m_pWaitLabelBg = layer->Add<NineSlice>({.at = textCenter}, "Common_Gray_Round.png");
  layer->AddTouchListener({.began = [this](const Touch& touch) { return BlocksTouch(touch.location); }});
}

// True means that the waiting layer takes the touch. While waiting, the one exception is a touch
// on the offline button after OfferOffline. Once HideWaiting has cleared the flag, touches pass at
// once, even while the layer is still sliding out.
bool LoginView::BlocksTouch(Vec2 world) const {
  return waiting_.on && !(offersOffline_ && m_pOfflineMenu->GetItems().front()->IsHit(world));
}

// Leaves offersOffline_ alone: it counts only while waiting, and ShowWaiting clears it on entry.
void LoginView::ShowChoices() {
  Slide(*m_pBottomBar, kQuick, kBarTrack.in);
  Slide(*m_pOfflineMenu, kQuick, kOfflineTrack.in);
  Slide(*m_pGirl, kQuick, DesignCenter() + login::kHostessOffset);
  HideWaiting();
}

// May be called again while waiting: the text changes and an offered offline button is withdrawn,
// so OfferOffline has to be called anew.
void LoginView::ShowWaiting(std::string_view textKey) {
  offersOffline_ = false;
  SlideOut(*m_pBottomBar, kSlow, kBarTrack);
  SlideOut(*m_pOfflineMenu, kSlow, kOfflineTrack);
  Slide(*m_pGirl, kSlow, DesignCenter() + kHostessAside);
  waiting_.m_pWaitLabel->SetText(Loc(textKey));
  // Measured after SetText, so the plate fits the new text: a label 200 wide gets a plate of 300
  // by 54.
  waiting_.m_pWaitLabelBg->SetContentSize({waiting_.m_pWaitLabel->GetWidth() + 100, 54});
  // If the waiting state was already on, the ball is turning and the layer is in place or on its
  // way. Going on would run a second endless animation on the same ball.
  if (std::exchange(waiting_.on, true)) return;
  waiting_.m_pBallAnim->RunAction(act::Forever(act::Animate(FrameRun("AR_Ball_%d.png", 0, 5, 0.1f))));
  Slide(*waiting_.m_pWaitLayer, kSlow, kWaitingTrack.in);
}

// Clearing the flag lets the next ShowWaiting start the ball and the slide again.
void LoginView::HideWaiting() {
  waiting_.on = false;
  waiting_.m_pBallAnim->StopAllActions();
  SlideOut(*waiting_.m_pWaitLayer, kQuick, kWaitingTrack);
}

void LoginView::OfferOffline() {
  offersOffline_ = true;
  Slide(*m_pOfflineMenu, kSlow, kOfflineTrack.in);
}
