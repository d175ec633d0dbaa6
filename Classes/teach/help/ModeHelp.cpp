/*
 * Builds several windows that a tap dismisses and shows them through the base class, with a slide
 * or, for the unseen guide, at once. The panels are filled by TextColumn, which places each text
 * below the real height of the one before, so a longer translation pushes the rest down. The
 * window with two pages also looks at touches itself, to tell a swipe between pages from a tap
 * that closes it.
 */
#include "teach/help/ModeHelp.h"

#include "engine/widgets/ListView.h"
#include "teach/help/HelpStyle.h"

using namespace engine;
using namespace help_style;

namespace {

constexpr Size kPanel{700, 475};
constexpr Size kPage{660, 450};
constexpr float kHeadingGap = 10;
constexpr float kLongestTap = 20;

// Stacks labels downwards from a top left corner.
class TextColumn {
 public:
  TextColumn(Node& parent, Vec2 topLeft) : parent_(parent), next_(topLeft) {}

  void Add(const std::string& text, const TextStyle& style, float gapBelow = kHeadingGap) {
    // Y grows upwards, so the next label starts lower by this one's height and the gap: after a
    // heading 30 high at 430, with a gap of 10, it starts at 390.
    next_.y -= parent_.Add<Label>({.at = next_, .anchor = anchor::kTopLeft}, text, style)->GetHeight() + gapBelow;
  }

 private:
  Node& parent_;
  Vec2 next_;
};

void AddGoalAndRules(Node& panel, std::string_view emblem, const std::vector<std::string>& ruleKeys) {
  // A height of 0 lets the text wrap at 570 and keep its font size, however many lines it takes.
  constexpr Size kWidth{570, 0};
  panel.Add<Sprite>({.at = {kPanel.width - 120, 115}, .opacity = 36}, emblem);
  TextColumn column(panel, {65, kPanel.height - 45});
  column.Add(Loc("KEY_DECODE_HELP_TARGET"), Text(25, kRed));
  column.Add(Loc("KEY_LIGHTNINGHELP_GOALDES"), Text(25, kYellow, kWidth), 2 * kHeadingGap);
  column.Add(Loc("KEY_LIGHTNINGHELP_RULETITLE"), Text(21, kBlue));
  for (const std::string& key : ruleKeys) column.Add(Loc(key), Text(21, color::kWhite, kWidth), 3);
}

void FillGoalPage(Node& page, bool boss) {
  const std::string goal = Loc("KEY_NORMALHELP_AIMSDES") + (boss ? "\n" + Loc("KEY_NORMALHELP_BOSSDES") : "");
  TextColumn column(page, {30, kPage.height - 25});
  column.Add(Loc("KEY_DECODE_HELP_TARGET"), Text(25, kRed));
  column.Add(goal, Text(22, kYellow, {600, 0}), 2 * kHeadingGap);
  column.Add(Loc("KEY_NORMALHELP_ATTRBUTE"), Text(25, kBlue));
  // The height in this box makes a long translation shrink instead of running off the page.
  column.Add(Loc("KEY_NORMALHELP_ATTRDES"), Text(20, color::kWhite, {600, 300}));
}

void FillTermsPage(Node& page) {
  TextColumn column(page, {30, kPage.height - 25});
  column.Add(Loc("KEY_NORMALHELP_TERMIN"), Text(25, kBlue));
  column.Add(Loc("KEY_NORMALHELP_TERMINDES"), Text(20, color::kWhite, {600, 300}));
}

}  // namespace

Ref<WelcomeLayer> WelcomeLayer::create(Callback onClosed) {
  auto window = Create<WelcomeLayer>();
  window->SetOnClosed(std::move(onClosed));
  return window;
}

// The callback goes to Present and not to create, because Present stores its own argument over
// whatever create has set.
void WelcomeLayer::ShowWelcomeLayer(Callback onClosed) { create({})->Present("NameWelcomeLayer", std::move(onClosed)); }

bool WelcomeLayer::Init() {
  // The strip is 200 high around y = 80, so it reaches from -20 to 180, and its extra width sticks
  // out by 10 on either side. The frame's lower and side edges thus lie outside the design area.
  const Vec2 center(DesignCenter().x, 80);
  Add<NineSlice>({.at = center}, "Common_Bg_Common.png", Size(DesignSize().width + 20, 200));
  Add<Sprite>({.at = {0, -20}, .anchor = anchor::kBottomLeft, .scale = 0.6f},
              addImgFile("OtherImage.bundle/OtherImg/LoginLayer_Girl.png"));
  Add<Label>({.at = center + Vec2(160, 0)}, Loc("KEY_PUZZLEHELP_WELCOMETIPS"), Text(28, color::kWhite, {620, 160}))
      ->SetAlign(Align::Left, VerticalAlign::Center);
  return TapAwayWindow::Init();
}

void LightningHelp::ShowLightningHelp(Callback onClosed) {
  constexpr int kRules = 4;
  std::vector<std::string> rules;
  // The keys run from KEY_LIGHTNINGHELP_RULE1 to KEY_LIGHTNINGHELP_RULE4, so another rule needs
  // both a text and a higher kRules.
  for (int rule = 1; rule <= kRules; ++rule) rules.push_back(FormatText("KEY_LIGHTNINGHELP_RULE%d", rule));
  const auto window = Create<LightningHelp>();
  AddGoalAndRules(*window->AddPanel(kPanel), "Help_Lightning.png", rules);
  window->Present("NameLightningLayer", std::move(onClosed));
}

void NewEndlessHelp::ShowEndLessHelp(Callback onClosed) {
  const auto window = Create<NewEndlessHelp>();
  AddGoalAndRules(*window->AddPanel(kPanel), "Help_Endless.png", {"KEY_NEWENDLESS_RULE1", "KEY_NEWENDLESS_RULE2"});
  window->Present("NameNewEndLessLayer", std::move(onClosed));
}

Ref<NormHelpLayer> NormHelpLayer::create(bool boss) { return Create<NormHelpLayer>(boss); }

void NormHelpLayer::ShowNormalHelpLayer(Callback onClosed, bool boss) {
  create(boss)->Present("NameNormalHelpLayer", std::move(onClosed));
}

void NormHelpLayer::Init(bool boss) {
  TapAwayWindow::Init();
  Node* panel = AddPanel(kPanel);
  auto* pages = panel->Add<PageView>({.at = (kPanel - kPage).Center()}, kPage);
  // Touches on the pages must reach this window too, or a tap there would not dismiss it.
  pages->SetSwallowsTouches(false);
  pages->SetOnTurned([this](PageView& view) { pageCallBack(view); });
  FillGoalPage(*pages->AddPage(), boss);
  FillTermsPage(*pages->AddPage());
  // The dots stand at x = 335 and 365, in the order of the pages, which updatePoint relies on.
  for (const float x : {-15, 15}) dots_.push_back(panel->Add<Sprite>({.at = {kPanel.width / 2 + x, 28}}));
  updatePoint(0);
}

void NormHelpLayer::updatePoint(int page) {
  // The page number counts down as the dots go by and is 0 at the current one. For page 1 the dots
  // see 1 and then 0, so the second gets the current page's picture.
  for (Sprite* dot : dots_) dot->SetPicture(page-- == 0 ? "help_page_bpoint.png" : "help_page_gpoint.png");
}

void NormHelpLayer::pageCallBack(PageView& pages) { updatePoint(pages.GetCurrentPage()); }

void NormHelpLayer::OnTouchEnded(const Touch& touch) {
  // A swipe has to start on the pages and end more than kLongestTap from its start. A long drag
  // that begins outside them still dismisses the window, as a tap does.
  const bool swiped =
      Rect::Around(DesignCenter(), kPage).Contains(touch.start) && touch.start.DistanceTo(touch.location) > kLongestTap;
  if (!swiped) TapAwayWindow::OnTouchEnded(touch);
}

Ref<PuzzleGuide> PuzzleGuide::create(int step) { return Create<PuzzleGuide>(step); }

void PuzzleGuide::ShowPuzzleGuideLayer(int step, std::function<void(int)> onClosed) {
  const auto guide = create(step);
  // The window stores this callback itself, so it captures a bare pointer; a Ref in there would
  // make the window keep itself alive.
  guide->PresentAtOnce("NamePuzzleGuideLayer", [self = guide.Get(), onClosed = std::move(onClosed)] {
    if (onClosed) onClosed(self->step_);
  });
}
