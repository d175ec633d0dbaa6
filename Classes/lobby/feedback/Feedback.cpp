/*
 * Builds the survey window and sends off its answers. Init lays the form's picture down and puts
 * the buttons and the text field on it, so their places count from the form and not from the
 * screen. Presses on the menu arrive at BtCallBack, which tells them apart by tag. Ticks live in
 * m_bChoice and the text stays in the field; HasAnswer reads both, and decides whether Send is
 * enabled and whether anything goes out.
 */
#include "lobby/feedback/Feedback.h"

#include "data/SystemData.h"
#include "framework/config/GameConfig.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

// The choices come last because they count upwards from kFirstChoice: the three boxes get 102, 103
// and 104. A new button needs a tag outside that run.
enum ButtonTag { kClose = 100, kSend = 101, kFirstChoice = 102 };

constexpr Vec2 kChoicePlaces[] = {{172, 347}, {172, 288}, {172, 228}};
constexpr std::size_t kMostLetters = 605;

std::string_view FormPicture() {
  const Language language = GameConfig::getInstance()->getappLanguage();
  if (language == Language::SimplifiedChinese) return "feedback_bg_hans.jpg";
  if (language == Language::TraditionalChinese) return "feedback_bg_hant.jpg";
  return language == Language::Portuguese ? "feedback_bg_pt.jpg" : "feedback_bg.jpg";
}

}  // namespace

void Feedback::Init() {
  ModalLayerEx::Init();
  addListFile("NormalTex.bundle/Feedback/Feedback.plist");
  auto* form = Add<Sprite>({.at = DesignCenter(), .z = 1}, FormPicture());
  AddButtons(*form);
  AddTextField(*form);
}

Ref<Node> Feedback::createNode() {
  const auto node = Create<Node>();
  node->SetContentSize({51, 49});
  return node;
}

void Feedback::AddButtons(Node& form) {
  const Handler<MenuItem> onPress = [this](MenuItem& button) { BtCallBack(button); };
  auto* menu = form.Add<Menu>({.z = 2});
  menu->Add<MenuItem>({.at = {form.GetWidth() - 30, form.GetHeight() - 30}, .name = "Close", .tag = kClose},
                      "bt_close_nor.png", "bt_close_pre.png", onPress);
  m_pSubmit = menu->Add<MenuItem>({.at = {460, 40}, .name = "Send", .tag = kSend}, "bt_feedback_nor.png",
                                  "bt_feedback_pre.png", "bt_feedback_grey.png", onPress);
  m_pSubmit->SetEnabled(false);
  // Each place needs its own entry in m_bChoice, since Toggle turns the tag back into an index
  // there.
  for (int choice = 0; choice < std::ssize(kChoicePlaces); ++choice) {
    menu->Add<MenuItem>(
        {.at = kChoicePlaces[choice], .name = "Choice" + std::to_string(choice + 1), .tag = kFirstChoice + choice},
        createNode(), Ref<Node>(), Ref<Node>(), onPress);
  }
}

void Feedback::AddTextField(Node& form) {
  m_pAdvise = form.Add<EditBox>({.at = {152, 119}, .z = 6, .anchor = anchor::kLeft, .name = "AdviceField"},
                                Size(625, 69), "feedback_input_bg.png");
  m_pAdvise->SetFont(LocFont(), 20);
  m_pAdvise->SetTextColor(color::kBlack);
  m_pAdvise->SetMaxLength(kMostLetters);
  m_pAdvise->SetOnReturn([this] { editBoxReturn(); });
}

void Feedback::BtCallBack(MenuItem& button) {
  PlayButtonSound();
  if (button.GetTag() == kClose) return CloseWindow();
  if (button.GetTag() == kSend) return Send();
  Toggle(button);
}

void Feedback::Toggle(MenuItem& box) {
  // The tag of the second box is 103, so it flips entry 103 - 102 = 1. at() throws if a tag lies
  // outside the array.
  bool& ticked = m_bChoice.at(static_cast<std::size_t>(box.GetTag() - kFirstChoice));
  ticked = !ticked;
  box.SetImage(MenuItem::State::Normal, ticked ? Ref<Node>(Create<Sprite>("include_bt.png")) : createNode());
  // Taking away the last tick disables the button again, unless there is text in the field.
  m_pSubmit->SetEnabled(HasAnswer());
}

void Feedback::editBoxReturn() { m_pSubmit->SetEnabled(HasAnswer()); }

bool Feedback::HasAnswer() const { return std::ranges::count(m_bChoice, true) > 0 || !m_pAdvise->GetText().empty(); }

void Feedback::Send() {
  // A window that is already closing sends nothing, so a quick second press does not send the
  // answers twice.
  if (!HasAnswer() || IsHiding()) return;
  GameData().upUserAnsition(m_bChoice[0], m_bChoice[1], m_bChoice[2], m_pAdvise->GetText());
  CloseWindow();
  TipDlg::showTipDlg("MODE_TAG_FEEDBACKRESULT", "KEY_FEEDBACK_RESULT", Tips_Type::Info);
}
