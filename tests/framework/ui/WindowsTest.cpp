#include <gmock/gmock.h>

#include "framework/config/GameConfig.h"
#include "tests/support/ui/UiTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Window : public ModalLayerEx {
 public:
  void TouchLayerOutSide() override { CloseWindow(); }
};

// Counts the back key when no window takes it.
class Screen : public Layer {
 public:
  void Init() { ListenForBackKey(); }
  void OnBackKey() override { ++backs; }
  int backs = 0;
};

// A window with one button, of a menu or standing alone, that closes it.
class ButtonWindow : public ModalLayerEx {
 public:
  enum class Kind { MenuItem, Widget, None };

  ButtonWindow(Kind kind, std::string_view picture) : kind_(kind), picture_(picture) {}
  bool Init() {
    ModalLayerEx::Init();
    const auto close = [this] {
      ++presses;
      CloseWindow();
    };
    if (kind_ == Kind::MenuItem) button = Add<Menu>()->Add<MenuItem>({.at = DesignCenter()}, picture_, "", close);
    if (kind_ == Kind::Widget) Add<Button>({.at = DesignCenter()}, picture_, "", close);
    return true;
  }

  MenuItem* button = nullptr;
  int presses = 0;

 private:
  Kind kind_;
  std::string picture_;
};

class WindowsTest : public test::UiTest {
 protected:
  WindowsTest() {
    Stage().Add<Panel>({.name = "screen"}, DesignSize(), Color(26, 39, 73))->SetOnClick([this] { ++screenTaps; });
  }

  void Open(const std::string& tag) {
    const auto window = Create<Window>();
    window->SetTouchRect(Rect::Around(DesignCenter(), {400, 300}));
    Modals().AddModalLayer(window, tag);
  }
  // From back to front.
  std::vector<std::string> Stack() {
    std::vector<std::string> stack;
    for (const auto& child : Stage().GetChildren()) {
      const std::string name = child->GetName() == ModalManager::kMaskName ? "mask" : child->GetName();
      if (child->GetZ() > 0) stack.push_back(fmt::format("{} {}", name, child->GetZ()));
    }
    return stack;
  }

  int screenTaps = 0;
};

TEST_F(WindowsTest, TwoPopUpsStackWithOneMaskBetweenAndCloseByTouchesOutside) {
  Open("a");
  Open("b");
  Tap({10, 10});  // Too early to count.
  Settle();
  Tap(DesignCenter());
  EXPECT_THAT(Stack(), ElementsAre("a 256", "mask 256", "b 257"));
  EXPECT_EQ(Find(ModalManager::kMaskName)->GetOpacity(), 120);

  Tap({10, 10});
  EXPECT_EQ(Modals().GetModalLayer("b"), nullptr);
  EXPECT_THAT(Stack(), ElementsAre("a 256", "mask 256", "b 257"));
  Settle();
  EXPECT_THAT(Stack(), ElementsAre("mask 255", "a 256"));
  Tap({10, 10});
  EXPECT_EQ(screenTaps, 0);
  RunSeconds(1);
  EXPECT_THAT(Stack(), IsEmpty());
  Tap({10, 10});
  EXPECT_EQ(screenTaps, 1);
}

TEST_F(WindowsTest, AnAnimatedCloseMovesTheRestDownAndADeleteLeavesAGap) {
  for (const char* tag : {"a", "b", "c"}) Open(tag);
  Modals().RemoveModalLayer("a");
  Settle();
  EXPECT_THAT(Stack(), ElementsAre("b 256", "mask 256", "c 257"));
  Modals().DelModalLayer("b");
  Open("d");
  EXPECT_THAT(Stack(), ElementsAre("mask 256", "c 257", "d 257"));
  Modals().RemoveAllLayer();
  Settle();
  EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(WindowsTest, ANewWindowReplacesOneOfItsTagAndRevivesTheMask) {
  Open("a");
  const Weak<ModalLayerEx> first = Modals().GetModalLayer("a");
  Open("a");
  EXPECT_EQ(first.Get(), nullptr);
  Settle();
  Modals().RemoveModalLayer("a");
  Open("a");
  RunSeconds(1.5f);
  EXPECT_THAT(Stack(), ElementsAre("mask 255", "a 256"));
  EXPECT_EQ(Find(ModalManager::kMaskName)->GetOpacity(), 120);
}

TEST_F(WindowsTest, WindowsAreForgottenWithTheirScene) {
  Open("a");
  Open("b");
  Modals().RemoveModalLayer("b");
  const Weak<ModalLayerEx> window = Modals().GetModalLayer("a");
  Director::Get().ReplaceScene(EngineExtend::SceneEx::create(), Transition::ZoomFlip());
  Settle();
  EXPECT_EQ(window.Get(), nullptr);
  Open("c");
  Settle();
  EXPECT_THAT(Stack(), ElementsAre("mask 255", "c 256"));
}

TEST_F(WindowsTest, AMessageBoxRunsItsCallbacksAndStaysUntilClosed) {
  std::vector<std::string> pressed;
  const auto cancel = [&] {
    pressed.push_back("second");
    Modals().RemoveModalLayer("box");
  };
  MsgDlg* box = MsgDlg::ShowMsgDlg(
      "box", "Leave the table now? Your opponent will win this game and take the whole stake.", "KEY_SLIDER_ON",
      [&] { pressed.push_back("main"); }, "KEY_SLIDER_OFF", cancel, true);
  EXPECT_EQ(MsgDlg::ShowMsgDlg("box", "Again", "KEY_SLIDER_ON", nullptr, true), nullptr);
  Settle();
  Screenshot("message-two-buttons");
  EXPECT_GT(Find("Common_Bg_Common.png")->GetHeight(), 180);
  EXPECT_EQ(box->GetButton(1)->GetWorldBox().Center().x, 668);
  Tap("ON");
  Settle();
  Tap("OFF");
  Settle();
  EXPECT_THAT(pressed, ElementsAre("main", "second"));

  MsgDlg::ShowMsgDlg("box", "Done", "KEY_SLIDER_ON", nullptr, true);
  Settle();
  Screenshot("message-one-button");
  EXPECT_EQ(Find("Common_Bg_Common.png")->GetContentSize(), Size(480, 180));
}

// A second touch while the closed box leaves neither answers again nor closes the box that took its tag meanwhile.
TEST_F(WindowsTest, AMessageBoxThatLeavesAnswersNoSecondTouch) {
  int answers = 0;
  const auto answer = [&] {
    ++answers;
    Modals().RemoveModalLayer("box");
  };
  MsgDlg* first = MsgDlg::ShowMsgDlg("box", "Buy the cue?", "KEY_SLIDER_ON", answer, true);
  Settle();
  const Vec2 button = first->GetButton(0)->GetWorldBox().Center();
  Tap(button);
  ASSERT_TRUE(first->IsHiding());
  // No newer box is in front yet: the leaving box itself keeps its button from the finger.
  Press(first->GetButton(0)->GetWorldBox().Center());
  EXPECT_FALSE(first->GetButton(0)->IsSelected());
  Release();
  EXPECT_EQ(answers, 1);
  MsgDlg* second = MsgDlg::ShowMsgDlg("box", "Buy the table?", "KEY_SLIDER_ON", answer, true);
  ASSERT_NE(second, nullptr);
  Tap(first->GetButton(0)->GetWorldBox().Center());
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(Modals().GetModalLayer("box"), second);
  Settle();
  Tap(button);
  EXPECT_EQ(answers, 2);
}

TEST_F(WindowsTest, AWaitingDialogBlocksAtOnceShowsLaterAndTimesOutOnce) {
  int timeOuts = 0;
  const auto onTimeOut = [&] { timeOuts += Modals().GetModalLayer("wait") != nullptr; };
  ASSERT_TRUE(LoadDlg::ShowLoadDlg("wait", "Entering the room", 2, onTimeOut, 5, true));
  EXPECT_FALSE(LoadDlg::ShowLoadDlg("wait", "", 2, 0));
  Tap({10, 10});
  EXPECT_EQ(screenTaps, 0);
  RunSeconds(0.4f);
  EXPECT_THAT(Stack(), ElementsAre("TRANSITION 256"));
  RunSeconds(1.9f);
  EXPECT_THAT(Stack(), ElementsAre("mask 255", "wait 256"));
  Screenshot("waiting");
  EXPECT_EQ(timeOuts, 0);
  RunSeconds(5);
  EXPECT_EQ(timeOuts, 1);
  EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(WindowsTest, AWaitingDialogThatWasClosedNeverTimesOut) {
  // Before it shows, while it shows, and so late that it is still hiding when the time is up.
  for (const float seconds : {0.2f, 1.0f, 2.4f}) {
    LoadDlg::ShowLoadDlg(
        "wait", "", 2, [&] { ADD_FAILURE() << "closed after " << seconds; }, 5);
    RunSeconds(seconds);
    Modals().RemoveModalLayer("wait");
    RunSeconds(4);
    EXPECT_THAT(Stack(), IsEmpty());
  }
}

TEST_F(WindowsTest, ATimeOutMayReplaceItsOwnDialog) {
  const auto retry = [] {
    Modals().RemoveAllLayer();
    LoadDlg::ShowLoadDlg("wait", "Retrying", 0, 0, true);
  };
  LoadDlg::ShowLoadDlg("wait", "", 1, retry, 0);
  RunSeconds(3);
  EXPECT_TRUE(Sees("Retrying"));
}

TEST_F(WindowsTest, ToastsRestInTheMiddleBlockNothingAndLeave) {
  TipDlg::showTipDlg("tip", "KEY_RECORD_REFUSE", Tips_Type::Info);
  TipDlg::showTipDlg("tip", "Bought!", Tips_Type::Accept, {-300, 200}, true);
  TipDlg::showTipDlg("tip", "KEY_RECORD_FAILED", Tips_Type::Alert, {300, 200});
  TipDlg::showTipDlg("tip", "金币不足，请先充值后再进入这个房间。", Tips_Type::Sad, {-300, -200}, true);
  TipDlg::showTipDlg("tip", "Need a hand?", Tips_Type::Help, {300, -200}, true);
  RunSeconds(1);
  Screenshot("toasts");
  const Image frame = Capture();
  for (float x = 373; x < 385; ++x) {
    // The side is as sharp in its squeezed middle as in its corner.
    EXPECT_TRUE(test::IsNear(PixelAt(frame, {x, 339}), PixelAt(frame, {x, 343}), 6)) << x;
  }
  EXPECT_LT(Find("Common_info.png")->GetWorldBox().Center().DistanceTo({568 - 130, 320}), 0.01);
  Tap(DesignCenter());
  EXPECT_EQ(screenTaps, 1);
  RunSeconds(0.6f);
  EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(WindowsTest, AScenesTrafficLabelComesWithTheStatistics) {
  Director::Get().SetShowsStats(true);
  Show(EngineExtend::SceneEx::create());
  GameConfig::getInstance()->AddNetSize(true, 1536);
  PushNotification("LAYERMSG_NETSIZE_STATUS");
  EXPECT_THAT(std::string(Stage().GetChildren().at(0)->ShownText()), testing::StartsWith(" Send:1.50k\r\nDown:0.00k"));
}

// The back key reaches the front window and nothing behind it, nor the screen: a window takes it as its back, close or
// cancel, as a touch beside it where that closes it, and otherwise as nothing. The screen has it only with no window
// in front, and not while the last windows leave.
TEST_F(WindowsTest, TheBackKeyIsTheFrontWindowsAlone) {
  using Kind = ButtonWindow::Kind;
  auto* screen = Stage().Add<Screen>();
  const auto open = [&](const std::string& tag, Kind kind, std::string_view picture = "Common_Bt_Close_Normal.png") {
    // Held here, so that a window's count of presses can still be read once it has closed.
    auto window = Create<ButtonWindow>(kind, picture);
    Modals().AddModalLayer(window, tag);
    return window;
  };
  const auto back = [&] {
    PressKey(Key::Back);
    Settle();
  };

  const struct {
    const char* kind;
    Kind button;
    const char* picture;
  } closing[] = {
      {"a menu's close", Kind::MenuItem, "Common_Bt_Close_Normal.png"},
      {"a button that leads back", Kind::Widget, "Common_Bt_Back_Normal.png"},
  };
  for (const auto& c : closing) {
    const auto lower = open("lower", c.button, c.picture);
    const auto upper = open("upper", c.button, c.picture);
    Settle();
    back();
    EXPECT_EQ(upper->presses, 1) << c.kind;
    EXPECT_EQ(Modals().GetModalLayer("upper"), nullptr) << c.kind;
    ASSERT_EQ(Modals().GetModalLayer("lower"), lower.Get()) << c.kind << ": only the front window closes";
    EXPECT_EQ(lower->presses, 0) << c.kind;
    back();
    EXPECT_EQ(Modals().getModalCount(), 0) << c.kind;
    EXPECT_EQ(screen->backs, 0) << c.kind;
  }

  // Quick presses: a window on its way out hands the key to the one behind it, and the last that the key closed keeps
  // it from the screen until it has gone. One that a touch closed hands the screen back at once.
  const auto lower = open("lower", Kind::MenuItem);
  const auto upper = open("upper", Kind::MenuItem);
  Settle();
  for (int press = 0; press < 3; ++press) PressKey(Key::Back);
  EXPECT_EQ(upper->presses, 1);
  EXPECT_EQ(lower->presses, 1);
  EXPECT_EQ(screen->backs, 0);
  Settle();
  const auto touched = open("touched", Kind::MenuItem);
  Settle();
  Tap(touched->button->GetWorldBox().Center());
  PressKey(Key::Back);
  EXPECT_EQ(touched->presses, 1);
  EXPECT_EQ(screen->backs, 1);
  Settle();

  // Without a way out a window keeps the key while it stays, over the screen as over another window.
  const auto store = open("store", Kind::MenuItem);
  open("question", Kind::None);
  back();
  EXPECT_EQ(store->presses, 0);
  Modals().DelModalLayer("store");
  back();
  EXPECT_TRUE(Modals().GetModalLayer("question"));
  EXPECT_EQ(screen->backs, 1);
  Modals().DelModalLayer("question");

  // A switched-off close keeps the window open and the key from the screen.
  const auto busy = open("busy", Kind::MenuItem);
  busy->button->SetEnabled(false);
  back();
  EXPECT_EQ(busy->presses, 0);
  EXPECT_TRUE(Modals().GetModalLayer("busy"));
  Modals().DelModalLayer("busy");

  // A button the window names for the key, of any picture.
  const auto later = open("later", Kind::MenuItem, "Common_Bt_Green1_Normal.png");
  later->SetBackButton(later->button);
  back();
  EXPECT_EQ(later->presses, 1);
  EXPECT_FALSE(Modals().GetModalLayer("later"));

  // A window that a touch beside it closes, once it has appeared.
  Open("about");
  back();
  ASSERT_TRUE(Modals().GetModalLayer("about"));
  back();
  EXPECT_EQ(Modals().GetModalLayer("about"), nullptr);
  EXPECT_EQ(screen->backs, 1);
  back();
  EXPECT_EQ(screen->backs, 2);
  EXPECT_EQ(screenTaps, 0);
}

// The back key presses a message box's button that leaves things as they were; a box that the screen asks about its
// own back key lets the key through to the screen.
TEST_F(WindowsTest, TheBackKeyCancelsAMessageBox) {
  auto* screen = Stage().Add<Screen>();
  std::vector<std::string> pressed;
  const auto answer = [&](std::string name) {
    return [&, name] {
      pressed.push_back(name);
      Modals().RemoveModalLayer("box");
    };
  };
  const auto back = [&] {
    PressKey(Key::Back);
    Settle();
  };
  MsgDlg::ShowMsgDlg("box", "Quit?", "KEY_MSG_CONTINUE", answer("continue"), "KEY_MSG_QUIT", answer("quit"), true);
  back();
  MsgDlg::ShowMsgDlg("box", "Update?", "KEY_MSGBOX_UPDATE", answer("update"), "KEY_MSGBOX_CANCLE", answer("cancel"),
                     true);
  back();
  EXPECT_THAT(pressed, ElementsAre("continue", "cancel"));
  MsgDlg::ShowMsgDlg("box", "Lost", "KEY_MSGBOX_OK", answer("ok"), true);
  back();
  EXPECT_THAT(pressed, ElementsAre("continue", "cancel"));
  EXPECT_TRUE(Modals().GetModalLayer("box"));
  EXPECT_EQ(screen->backs, 0);
  Modals().DelModalLayer("box");

  MsgDlg::ShowMsgDlg("box", "Leave?", "KEY_MSGBOX_CANCLE", answer("stay"), "KEY_MSGBOX_OK", answer("leave"), true)
      ->PassBackKeyOn();
  back();
  EXPECT_EQ(screen->backs, 1);
  EXPECT_THAT(pressed, ElementsAre("continue", "cancel"));
}

}  // namespace
