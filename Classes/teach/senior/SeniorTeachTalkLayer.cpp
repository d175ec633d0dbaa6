/*
 * Runs the hostess overlay through its stages. Init builds the panel, portrait and labels once;
 * SetTalkStage, which needs them, then parks them off screen, sets the words, adds the stage's
 * buttons and starts the entrance. The buttons lead either to BtNext, which removes the overlay,
 * or through BtSkip and BtOk to Finish, which records the tutorial and changes the scene. The
 * three subclasses differ only in the text table they hand to the base.
 */
#include "teach/senior/SeniorTeachTalkLayer.h"

#include "data/UserDocData.h"
#include "data/ports/ScreenPorts.h"
#include "engine/services/Settings.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

constexpr int kDimOpacity = 120;
constexpr float kDimSeconds = 0.5F;
constexpr float kPanelHeight = 320;
constexpr float kLineWidth = 505;
constexpr Size kButtonSize{178, 78};
constexpr Size kCaptionBox{164, 44};
// The button menu starts this far to the right. Its items already stand at their final design
// positions, so moving the menu itself to the origin brings them into place together.
constexpr Vec2 kMenuAside{600, 0};
// A fixed wait, whatever the length of the text. Typing a first line of 30 letters ends at the
// same moment, 0.7 + 30 * 0.05 = 2.2 s.
constexpr float kButtonsAsleep = 2.2F;
constexpr float kLetterSeconds = 0.05F;
constexpr float kFirstLetterDelay = 0.7F;
constexpr float kPauseBetweenLines = 0.2F;

// From the design's centre, where each part comes to rest.
constexpr Vec2 kPanelRest{0, -50};
constexpr Vec2 kPortraitRest{-280, -50};
constexpr Vec2 kNameRest{-46, 60};
constexpr Vec2 kLine1Rest{-46, 10};
constexpr Vec2 kLine2Rest{-46, -40};

constexpr Color kSkipCaption{34, 34, 34};
constexpr Color kNextCaption{0, 47, 145};

// The layer keeps a reference to its table, not a copy, so a table has to outlive the layers that
// use it.
constexpr SeniorTalkLines kLowCueTalk{"KEY_SENIORTEACH_LOWCUE_STR_1",
                                      {"KEY_SENIORTEACH_LOWCUE_STR_2", "KEY_SENIORTEACH_LOWCUE_STR_3"},
                                      "SeniorTeachLowCueMsg_0",
                                      "SeniorTeachTalkLayer1_{}"};
constexpr SeniorTalkLines kHighCueTalk{"KEY_SENIORTEACH_HIGHCUE_STR_1",
                                       {"KEY_SENIORTEACH_HIGHCUE_STR_2", "KEY_SENIORTEACH_LOWCUE_STR_3"},
                                       "SeniorTeachHighCueMsg_0",
                                       "SeniorTeachTalkLayer2_{}"};
constexpr SeniorTalkLines kAngleTalk{"KEY_SENIORTEACH_ANGEL_STR_1",
                                     {"KEY_SENIORTEACH_ANGEL_STR_2", "KEY_SENIORTEACH_LOWCUE_STR_3"},
                                     "SeniorTeachAngelMsg_0",
                                     "SeniorTeachTalkLayer3_{}"};

// The letters of the font that stands in for the device's own cannot be faded one by one.
bool TypesLetters() { return GameConfig::getInstance()->GetLocTtfName() != kSystemFont; }

void MoveAfter(Node* node, float delay, float seconds, Vec2 to) {
  // Without this, an entrance begun while an earlier one still runs would leave two moves pulling
  // at the same node.
  node->StopAllActions();
  node->RunAction(act::Sequence(act::Delay(delay), act::MoveTo(seconds, to)));
}

// Returns when the last letter has appeared, from now.
float TypeLine(Label& line, float startDelay) {
  const int letters = line.GetLength();
  for (int i = 0; i < letters; ++i) {
    if (Node* letter = line.GetLetter(i)) {
      letter->SetOpacity(0);
      letter->RunAction(act::Sequence(act::Delay(startDelay + i * kLetterSeconds), act::FadeIn(kLetterSeconds)));
    }
  }
  // With 10 letters from 0.7 s, the last starts at 0.7 + 9 * 0.05 = 1.15 s and is fully there at
  // 1.2 s, the value returned. An empty line returns startDelay unchanged.
  return startDelay + letters * kLetterSeconds;
}

}  // namespace

bool SeniorTeachTalkLayer::Init() {
  if (!ModalLayer::Init()) return false;
  SetName("SeniorTeachTalkLayer");
  Add<ColorLayer>({.z = 0}, color::kClear)->RunAction(act::FadeTo(kDimSeconds, kDimOpacity));
  panel_ = Add<NineSlice>({.z = 0}, "Common_Bg_Common.png", Size(DesignSize().width + 20, kPanelHeight));
  portrait_ = Add<Sprite>({.z = 1}, addImgFile("OtherImage.bundle/OtherImg/LoginLayer_Girl.png"));
  nameLabel_ = Add<Label>({.z = 2, .anchor = anchor::kLeft, .color = color::kYellow}, Loc("KEY_TEACH_GIRL_NAME"),
                          LocFont(), 32.0F);
  const TextStyle lineStyle{.font = LocFont(), .size = 24, .maxWidth = kLineWidth};
  line1_ = Add<Label>({.z = 2, .anchor = anchor::kLeft}, "", lineStyle);
  line2_ = Add<Label>({.z = 2, .anchor = anchor::kLeft}, "", lineStyle);
  SetVisible(false);
  return true;
}

// Each call restarts the entrance from off screen. The words have to be set before Enter, because
// typing works on the letters the labels hold at that moment, and the buttons added before it,
// because Enter animates buttonMenu_.
void SeniorTeachTalkLayer::SetTalkStage(TeachTalkStage stage) {
  PutOutOfSight();
  talkStage_ = stage;
  if (stage == TeachTalkStage::Intro) {
    line1_->SetText(Loc("KEY_TEACH_STR_1"));
    line2_->SetText(Loc(talk_.secondIntroLine));
    AddButtons({{"KEY_BT_SKIP",
                 "Common_Bt_Green3_Normal.png",
                 "Common_Bt_Green3_Press.png",
                 kSkipCaption,
                 {180, -150},
                 &SeniorTeachTalkLayer::BtSkip},
                {"KEY_BT_NEXT",
                 "Common_Bt_Blue3_Normal.png",
                 "Common_Bt_Blue3_Press.png",
                 kNextCaption,
                 {360, -150},
                 &SeniorTeachTalkLayer::BtNext}});
  } else if (stage == TeachTalkStage::End) {
    line1_->SetText(Loc(talk_.endLines[0]));
    line2_->SetText(Loc(talk_.endLines[1]));
    AddButtons({{"KEY_MSGBOX_OK",
                 "Common_Bt_Blue3_Normal.png",
                 "Common_Bt_Blue3_Press.png",
                 kNextCaption,
                 {270, -150},
                 &SeniorTeachTalkLayer::BtOk}});
  } else {
    line1_->SetText("");
    line2_->SetText("");
  }
  SetVisible(true);
  Enter();
}

void SeniorTeachTalkLayer::PutOutOfSight() {
  const Vec2 center = DesignCenter();
  panel_->SetPosition(center + Vec2(0, 1200));
  portrait_->SetPosition(center + Vec2(-1400, 0));
  nameLabel_->SetPosition(center + Vec2(1200, 60));
  line1_->SetPosition(center + Vec2(1200, 10));
  line2_->SetPosition(center + Vec2(1200, -40));
  // The pointer is cleared as the old menu goes, so two menus never show together, and a stage
  // without buttons leaves null for Enter to test.
  if (buttonMenu_) std::exchange(buttonMenu_, nullptr)->RemoveFromParent();
}

void SeniorTeachTalkLayer::AddButtons(std::initializer_list<Button> buttons) {
  auto menu = Create<Menu>();
  for (const Button& button : buttons) {
    // The action is copied into the closure because the Button belongs to the caller's initializer
    // list, which is gone by the time the player presses.
    const auto press = [this, action = button.action] {
      PlayButtonSound();
      (this->*action)();
    };
    auto item = MenuItemSpriteEx::create(button.normal, button.pressed, "", press, kButtonSize);
    item->Add<Label>({.at = {89, 39}, .z = 1, .color = button.caption}, Loc(button.key),
                     TextStyle{.font = LocFont(),
                               .size = 26,
                               .align = Align::Center,
                               .verticalAlign = VerticalAlign::Center,
                               .box = kCaptionBox});
    menu->AddChild(item, {.at = DesignCenter() + button.place, .name = button.key});
  }
  buttonMenu_ = AddChild(menu, {.at = kMenuAside, .z = 3});
}

void SeniorTeachTalkLayer::Enter() {
  const Vec2 center = DesignCenter();
  MoveAfter(panel_, 0, 0.3F, center + kPanelRest);
  MoveAfter(portrait_, 0.3F, 0.2F, center + kPortraitRest);
  MoveAfter(nameLabel_, 0.6F, 0.2F, center + kNameRest);
  TypesLetters() ? TypeLines() : SlideLines();
  if (!buttonMenu_) return;
  // Presses count only once the menu has arrived. The closing call holds the menu it runs on
  // rather than reading buttonMenu_, which a later stage may have replaced.
  buttonMenu_->SetEnabled(false);
  buttonMenu_->RunAction(act::Sequence(act::Delay(kButtonsAsleep), act::MoveTo(0.2F, {}),
                                       act::Call([menu = buttonMenu_] { menu->SetEnabled(true); })));
}

// The labels go straight to their resting places, since their letters start out transparent. If
// line one has 20 letters, it ends at 0.7 + 1.0 = 1.7 s and line two starts at 1.9 s.
void SeniorTeachTalkLayer::TypeLines() {
  const Vec2 center = DesignCenter();
  line1_->Place({.at = center + kLine1Rest, .opacity = 255});
  line2_->Place({.at = center + kLine2Rest, .opacity = 255});
  const float firstDone = TypeLine(*line1_, kFirstLetterDelay);
  TypeLine(*line2_, firstDone + kPauseBetweenLines);
}

// Line two is started by the last step of line one's sequence: 0.05 + 0.5 + 0.5 = 1.05 s for the
// first, then 0.55 s more, so both rest after 1.6 s.
void SeniorTeachTalkLayer::SlideLines() {
  const Vec2 center = DesignCenter();
  line1_->Place({.at = {1500, 330}, .opacity = 0});
  line1_->RunAction(act::Sequence(
      act::FadeIn(kLetterSeconds), act::Delay(0.5F), act::MoveTo(0.5F, center + kLine1Rest), act::Call([this, center] {
        line2_->Place({.at = {1500, 280}, .opacity = 0});
        line2_->RunAction(act::Sequence(act::FadeIn(kLetterSeconds), act::MoveTo(0.5F, center + kLine2Rest)));
      })));
  line2_->SetOpacity(0);
}

// Unlike Finish, this saves nothing. The removal comes last because it may destroy the layer.
void SeniorTeachTalkLayer::BtNext() {
  if (talkStage_ == TeachTalkStage::Intro) PushNotification(talk_.nextNotification, "");
  RemoveFromParent();
}

void SeniorTeachTalkLayer::OnTouchEnded(const Touch& /*touch*/) {
  if (IsVisible() && talkStage_ == TeachTalkStage::ShowOnly) RemoveFromParent();
}

void SeniorTeachTalkLayer::BtSkip() { Finish(); }

void SeniorTeachTalkLayer::BtOk() { Finish(); }

void SeniorTeachTalkLayer::Finish() {
  UserDoc().EquipProp(PropItemType::Cue, g_TeachPropId);
  const auto user = static_cast<std::int64_t>(UserDoc().GetUserId());
  // For user 42 the low-cue table gives the key SeniorTeachTalkLayer1_42, so each user has a
  // separate record. The format is read from a table at run time, hence fmt::runtime.
  Settings::Get().Save(fmt::format(fmt::runtime(talk_.doneKey), user), true);
  if (auto* lobby = Port<LobbyScenePort>::Get()) {
    Director::Get().ReplaceScene(lobby->scene(UserDoc().getbOnLineStatus(), true), Transition::ZoomFlip());
  }
}

SeniorTeachTalkLayer1::SeniorTeachTalkLayer1() : SeniorTeachTalkLayer(kLowCueTalk) {}
Ref<SeniorTeachTalkLayer1> SeniorTeachTalkLayer1::create() { return Create<SeniorTeachTalkLayer1>(); }

SeniorTeachTalkLayer2::SeniorTeachTalkLayer2() : SeniorTeachTalkLayer(kHighCueTalk) {}
Ref<SeniorTeachTalkLayer2> SeniorTeachTalkLayer2::create() { return Create<SeniorTeachTalkLayer2>(); }

SeniorTeachTalkLayer3::SeniorTeachTalkLayer3() : SeniorTeachTalkLayer(kAngleTalk) {}
Ref<SeniorTeachTalkLayer3> SeniorTeachTalkLayer3::create() { return Create<SeniorTeachTalkLayer3>(); }
