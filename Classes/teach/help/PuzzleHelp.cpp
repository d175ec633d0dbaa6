/*
 * Explains the pieces of a puzzle in two windows that share one set of topics. DecodeHelp lays out
 * two fixed pages and moves a marker along the page dots as they turn, while PuzzleHelpLayer makes
 * a row for each colour it is given and takes its height from their number. Both load the same
 * sheet before they add their rows. PuzzleHelpLayer gets its pictures and texts through
 * getHelpString, where an empty result means that this part of the row is left out.
 */
#include "teach/help/PuzzleHelp.h"

#include "engine/widgets/ListView.h"
#include "teach/help/HelpStyle.h"

using namespace engine;
using namespace help_style;

// A picture's frame name with the keys of its title and its text. A field may stay empty for a
// topic that only PuzzleHelpLayer shows, since that window checks each one.
struct PuzzleTopic {
  std::string_view picture{}, titleKey{}, textKey{};
};

namespace {

constexpr char kSheet[] = "NormalTex.bundle/DecodeHelp/DecodeHelp.plist";
constexpr Size kPanel{740, 534};

constexpr PuzzleTopic kGoal{"target.png", "KEY_DECODE_HELP_TARGET", "KEY_DECODE_HELP_TARGET_CONTENT"};
constexpr PuzzleTopic kRedBall{"red.png", "KEY_DECODE_HELP_RED", "KEY_DECODE_HELP_RED_CONTENT"};
constexpr PuzzleTopic kGreenBall{"green.png", "KEY_DECODE_HELP_GREEN", "KEY_DECODE_HELP_GREEN_CONTENT"};
constexpr PuzzleTopic kBlueBall{"bule.png", "KEY_DECODE_HELP_BULE", "KEY_DECODE_HELP_BULE_CONTENT"};
constexpr PuzzleTopic kBlackBall{"black.png", "KEY_DECODE_HELP_BLACK", "KEY_DECODE_HELP_BLACK_CONTENT"};
constexpr PuzzleTopic kRollBack{"return.png", "KEY_DECODE_HELP_RETURN", "KEY_DECODE_HELP_RETURN_CONTENT"};

constexpr PuzzleTopic kSwitchPage[] = {
    kGoal,
    {"star.png", "KEY_DECODE_HELP_STAR", "KEY_DECODE_HELP_STAR_CONTENT"},
    {"h_button.png", "KEY_DECODE_HELP_H_BUTTON", "KEY_DECODE_HELP_H_BUTTON_CONTENT"},
    {"u_button.png", "KEY_DECODE_HELP_U_BUTTON", "KEY_DECODE_HELP_U_BUTTON_CONTENT"},
    {"o_button.png", "KEY_DECODE_HELP_O_BUTTON", "KEY_DECODE_HELP_O_BUTTON_CONTENT"},
    {"two_button.png", "KEY_DECODE_HELP_TWO_BUTTON", "KEY_DECODE_HELP_TWO_BUTTON_CONTENT"},
};
// One height for each topic of kSwitchPage, by index. FillPage reads as many heights as there are
// topics, so a new topic needs its height here.
constexpr float kSwitchRows[] = {393, 320, 250, 180, 110, 40};
constexpr PuzzleTopic kBallPage[] = {kGoal, kRedBall, kGreenBall, kBlueBall, kBlackBall, kRollBack};
// Goes with kBallPage in the same way.
constexpr float kBallRows[] = {420, 342, 272, 202, 132, 62};
// From colour 1.
constexpr PuzzleTopic kByColor[] = {kRedBall, kGreenBall, {"yellow.png"}, kBlueBall, kBlackBall, kRollBack};

// Page 0 has its dot at x = 330 and page 1 at x = 360; the marker uses the same places, so it sits
// exactly on a dot.
Vec2 DotPosition(int page) { return {330 + 30 * page, 40}; }

}  // namespace

bool DecodeHelp::Init() {
  SetName("DecodeHelp");
  addListFile(kSheet);
  auto* panel = Add<NineSlice>({.at = DesignCenter()}, "Common_Bg_Common.png", kPanel, Rect(30, 30, 158, 158));
  auto* pages = panel->Add<PageView>({.at = {12, 52}}, Size(716, 470));
  pages->SetOnTurned([this](PageView& view) { pageViewEvent(view); });
  FillPage(*pages->AddPage(), kSwitchPage, kSwitchRows);
  FillPage(*pages->AddPage(), kBallPage, kBallRows);
  for (int page = 0; page < pages->GetPageCount(); ++page) panel->Add<Sprite>({.at = DotPosition(page)}, "pageNor.png");
  marker_ = panel->Add<Sprite>({.at = DotPosition(0)}, "pageLight.png");
  panel->Add<Button>({.at = {kPanel.width - 40, kPanel.height - 40}, .z = 1}, "Common_Bt_Close_Normal.png",
                     "Common_Bt_Close_Press.png", [this] { CloseMenuCallBack(); });
  return ModalLayerEx::Init();
}

void DecodeHelp::FillPage(Node& page, std::span<const PuzzleTopic> topics, std::span<const float> heights) {
  for (std::size_t row = 0; row < topics.size(); ++row) {
    // Both tables begin with the goal, which is set larger and in colours of its own.
    const bool goal = row == 0;
    // The title stands on this point and the text hangs from it, so either can grow without
    // running into the other.
    const Vec2 text(112, heights[row]);
    AddSprite(page, topics[row].picture, {60, text.y}, anchor::kCenter, 0);
    AddLabel(page, topics[row].titleKey, text, anchor::kBottomLeft, goal ? kRed : kBodyBlue, goal ? 26 : 20, 0);
    AddLabel(page, topics[row].textKey, text, anchor::kTopLeft, goal ? kYellow : color::kWhite, goal ? 23 : 19, 0);
  }
}

Sprite* DecodeHelp::AddSprite(Node& parent, std::string_view image, Vec2 position, Vec2 anchor, int z) {
  return parent.Add<Sprite>({.at = position, .z = z, .anchor = anchor}, image);
}

Label* DecodeHelp::AddLabel(Node& parent, std::string_view keyOrText, Vec2 position, Vec2 anchor, Color color,
                            float fontSize, int z) {
  // The prefix alone decides, so literal text that began with it would be looked up as well.
  const bool isKey = keyOrText.starts_with("KEY_");  // not a resource
  auto* label = parent.Add<Label>({.at = position, .z = z, .anchor = anchor},
                                  isKey ? Loc(keyOrText) : std::string(keyOrText), Text(fontSize, color));
  // Text that starts at x = 112 and wraps at 577 ends by 689, inside the page's width of 716.
  if (isKey) label->SetMaxWidth(577);
  return label;
}

void DecodeHelp::pageViewEvent(PageView& pages) { marker_->SetPosition(DotPosition(pages.GetCurrentPage())); }

void DecodeHelp::CloseMenuCallBack() {
  PlayButtonSound();
  CloseWindow();
}

Ref<PuzzleHelpLayer> PuzzleHelpLayer::create(const std::vector<int>& colors) { return Create<PuzzleHelpLayer>(colors); }

void PuzzleHelpLayer::ShowPuzzleHelpLayer(const std::vector<int>& colors, Listener listener) {
  const auto window = create(colors);
  window->addListienEvent(std::move(listener));
  // The window keeps this callback, hence the bare pointer. The listener is read only when the
  // touch comes, so one set later through addListienEvent still takes effect.
  window->Present("NamePuzzleHelpLayer", [self = window.Get()] {
    if (self->listener_) self->listener_(0);
  });
}

std::string PuzzleHelpLayer::getHelpString(int color, HelpResType kind) {
  // Colours count from 1 and the table from 0. Colour 0, a negative one or 7 gives an empty string
  // instead of a read outside the table.
  if (color < 1 || color > std::ssize(kByColor)) return {};
  // Colour 3 has only a picture, so its title and text come back empty.
  const PuzzleTopic& topic = kByColor[color - 1];
  if (kind == HelpResType::Picture) return std::string(topic.picture);
  return std::string(kind == HelpResType::Title ? topic.titleKey : topic.textKey);
}

void PuzzleHelpLayer::Init(const std::vector<int>& colors) {
  constexpr float kRowStep = 50;
  constexpr float kMargins = 115;
  TapAwayWindow::Init();
  addListFile(kSheet);
  // Three colours make a panel 3 * 50 + 115 = 265 high; an empty list leaves one of 115 without
  // rows.
  Node* panel = AddPanel({670, kRowStep * static_cast<float>(colors.size()) + kMargins});
  // This is one step above the first row, since the loop lowers y before it adds a row. In a panel
  // of 265 it is 232.5, and three rows are centred at 182.5, 132.5 and 82.5, with 57.5 free above
  // the first and below the last.
  float y = panel->GetHeight() - (kMargins - kRowStep) / 2;
  for (const int color : colors) AddRow(*panel, color, y -= kRowStep);
}

void PuzzleHelpLayer::AddRow(Node& panel, int color, float y) {
  const auto addText = [&](HelpResType kind, float x, const TextStyle& style) {
    const std::string key = getHelpString(color, kind);
    // A missing text is skipped before the lookup. A colour outside the table leaves its row
    // blank, though the panel keeps the room for it.
    if (key.empty()) return;
    panel.Add<Label>({.at = {x, y}, .anchor = anchor::kLeft}, Loc(key), style)
        ->SetAlign(Align::Left, VerticalAlign::Center);
  };
  if (const std::string picture = getHelpString(color, HelpResType::Picture); !picture.empty())
    panel.Add<Sprite>({.at = {46, y}, .scale = 0.75f}, picture);
  // Both boxes are as high as Init's row step, so a long translation shrinks instead of reaching
  // into the next row.
  addText(HelpResType::Title, 76, Text(20, kBodyBlue, {108, 50}));
  addText(HelpResType::Text, 192, Text(18, color::kWhite, {460, 50}));
}
