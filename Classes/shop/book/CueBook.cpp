/*
 * Builds two modal windows: a scrolling grid of cue pictures, and a paged viewer that opens on the
 * cue whose picture was touched. CueBook::pokedexCueSort puts the collected cues before the others
 * and counts them; the viewer receives that list and count and tells a collected page by its index
 * alone. It makes an empty page for each cue, then fills the current one and its neighbours as the
 * player turns. ShowPage keeps page_, the title and the arrows in step with the page in view.
 */
#include "shop/book/CueBook.h"

#include <algorithm>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "engine/render/ColorLayer.h"
#include "engine/widgets/ListView.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/controls/MenuEx.h"
#include "shop/effects/CueEffect.h"
#include "teach/help/CommonHelpLayer.h"

using namespace engine;

namespace {

constexpr char kHelpPage[] = "qiugantujian";
constexpr Rect kBackgroundInsets{160, 140, 200, 50};
constexpr Size kBookSize{810, 580};
constexpr Size kPagesWindowSize{820, 600};
constexpr Size kListSize{760, 465};
constexpr Vec2 kListFromCentre{-382, -265};
constexpr float kGridWidth = 750, kRowPitch = 145;
constexpr int kColumns = 5;
constexpr float kIconWidth = 134;
constexpr int kFaded = 128;
constexpr Size kPageSize{760, 500};
constexpr Vec2 kPagesFromCentre{-380, -278};
constexpr int kContentZ = 15;
constexpr int kPictureZ = 11;
constexpr float kPictureWidth = 650;

// One factor serves both axes, so the picture keeps its proportions: one 268 wide that should be
// 134 gets a scale of 0.5. A node of width 0 keeps its scale, which avoids a division by zero.
Node& ScaleToWidth(Node& node, float width) {
  if (node.GetWidth() > 0) node.SetScale(width / node.GetWidth());
  return node;
}

// The background, the close and help buttons and the title of both windows.
Label* AddFrame(ModalLayerEx& window, Size size, std::string_view name, std::string_view title) {
  const Vec2 centre = DesignCenter();
  window.Add<NineSlice>({.at = centre}, "Common_Bg_Small.png", size, kBackgroundInsets);
  auto* menu = window.Add<Menu>({.z = 5});
  // The callback holds its own std::string because a string_view does not own its characters and
  // the button is pressed long after this call has returned.
  menu->Add<MenuItem>({.at = centre + Vec2(357, 243), .name = "Common_Bt_Close"}, "Common_Bt_Close_Normal.png",
                      "Common_Bt_Close_Press.png", [name = std::string(name)](MenuItem&) {
                        PlayButtonSound();
                        ModalManager::getInstance()->RemoveModalLayer(name);
                      });
  menu->Add<MenuItem>({.at = centre + Vec2(300, 243), .name = "Common_Help"}, "Common_Help_A.png", "Common_Help_B.png",
                      [](MenuItem&) { ShowCueLayer::showHelp(); });
  // The title line starts 40 points inside the window's left edge: 365 left of the centre for a
  // width of 810, and 370 for 820.
  const Vec2 left = centre + Vec2(-size.width / 2 + 40, 243);
  window.Add<Sprite>({.at = left, .z = 2}, "Common_white_point.png");
  return window.Add<Label>({.at = left + Vec2(14, 0), .z = 2, .anchor = anchor::kLeft, .name = "CueBook_Title"}, title,
                           TextStyle{.font = LocFont(), .size = 28});
}

}  // namespace

// Lower bookOrder comes first. The answer is false when either record is missing, so a null
// pointer is not read; pokedexCueSort drops such cues before it sorts.
bool CueBook::cuesortmethod(int first, int second) {
  const PropTypeInfoEX* a = GameData().GetPropInfo(first);
  const PropTypeInfoEX* b = GameData().GetPropInfo(second);
  return a && b && a->bookOrder < b->bookOrder;
}

// Splits the atlas in two, sorts each half and joins them. A cue without a record, or one that is
// not on sale, enters neither half and so does not count in collected_ either.
void CueBook::pokedexCueSort() {
  std::vector<int> collected, others;
  for (const auto& [cue, has] : UserDoc().GetUserCueAtlas()) {
    const PropTypeInfoEX* record = GameData().GetPropInfo(cue);
    if (!record || !record->onSale) continue;
    (has ? collected : others).push_back(cue);
  }
  // Stable, so cues with the same bookOrder keep the order in which the atlas lists them.
  std::ranges::stable_sort(collected, cuesortmethod);
  std::ranges::stable_sort(others, cuesortmethod);
  // Counted before the move below takes the contents away. From here on, the indices below
  // collected_ in cues_ are the collected cues, and ShowCueLayer relies on that.
  collected_ = static_cast<int>(collected.size());
  cues_ = std::move(collected);
  cues_.insert(cues_.end(), others.begin(), others.end());
}

bool CueBook::Init() {
  if (!ModalLayerEx::Init()) return false;
  SetLayerType(LayerAppearType::Pop);
  AddFrame(*this, kBookSize, kName, Loc("KEY_CUEBOOK_TITLE"));
  Add<NineSlice>({.at = DesignCenter() + Vec2(0, -32), .z = 1}, "Common_Gradient.png",
                 Size(kListSize.width, kListSize.height + 10));
  // Has to come before the grid, whose row count and icons are taken from cues_.
  pokedexCueSort();

  auto* list = Add<ListView>(
      {.at = DesignCenter() + kListFromCentre, .z = 2, .anchor = anchor::kBottomLeft, .name = "CueBook_List"},
      kListSize);
  // Rounds up to whole rows: 12 cues give 12 / 5 = 2 plus 1 for the remainder, so 3 rows and a
  // panel 435 high, while 10 cues give exactly 2.
  const int rows = static_cast<int>(cues_.size()) / kColumns + (cues_.size() % kColumns != 0);
  const float height = kRowPitch * static_cast<float>(rows);
  auto panel = Create<Panel>();
  panel->SetContentSize({kGridWidth, height});
  panel->SetName("CueBook_Grid");
  auto menu = MenuEx::create();
  // The menu takes its rectangle and its event node from the list, so the list must already be in
  // the window.
  menu->setRectEx(list->GetWorldBox());
  menu->setEventNode(list);
  menu->setMoveEnable(true);
  const auto atlas = UserDoc().GetUserCueAtlas();
  for (std::size_t w = 0; w < cues_.size(); ++w) {
    const int cue = cues_[w];
    const std::string picture = JxTool::GetPropResFileName(cue);
    auto normal = Create<Sprite>(picture), pressed = Create<Sprite>(picture);
    const bool has = atlas.contains(cue) && atlas.at(cue);
    for (Sprite* image : {normal.Get(), pressed.Get()}) {
      ScaleToWidth(*image, kIconWidth);
      if (!has) image->SetOpacity(kFaded);
    }
    // The tag carries the index in cues_, and ShowCueClick subtracts the base again: the eighth
    // cue has w = 7 and tag 107.
    const int tag = static_cast<int>(w) + kIconTagBase;
    auto icon = Create<MenuItem>(normal, pressed, nullptr, [this, tag](MenuItem&) { ShowCueClick(tag); });
    // Fills the rows from the left and from the top, while y counts up from the panel's foot. In a
    // panel 435 high, w = 7 is column 2 of row 1, at x = 76 + 300 = 376 and y = 435 - 77 - 144 =
    // 214.
    const Vec2 at(76 + 150 * static_cast<float>(w % kColumns), height - 77 - 144 * static_cast<float>(w / kColumns));
    menu->AddChild(icon, {.at = at, .name = FormatText("CueBook_Cue_%d", cue), .tag = tag});
  }
  panel->AddChild(menu);
  list->AddItem(panel);
  SetName(kName);
  return true;
}

void CueBook::ShowCueClick(int tag) {
  PlayButtonSound();
  const int index = tag - kIconTagBase;
  if (index < 0 || index >= static_cast<int>(cues_.size())) return;
  // The viewer gets a copy of cues_, so its pages do not shift if this list is sorted again.
  ModalManager::getInstance()->AddModalLayer(ShowCueLayer::create(cues_, index, collected_));
}

Ref<ShowCueLayer> ShowCueLayer::create(std::vector<int> cues, int page, int collected) {
  return Create<ShowCueLayer>(std::move(cues), page, collected);
}

bool ShowCueLayer::Init() {
  // Refusing an empty list also protects the clamp below, whose upper bound would otherwise be -1,
  // under its lower bound of 0.
  if (!ModalLayerEx::Init() || cues_.empty()) return false;
  SetLayerType(LayerAppearType::Pop);
  page_ = std::clamp(page_, 0, static_cast<int>(cues_.size()) - 1);
  name_ = AddFrame(*this, kPagesWindowSize, kName, "");
  name_->SetName("ShowCueLayer_Name");
  Add<ColorLayer>({.at = DesignCenter() + Vec2(-385, -278), .z = 1}, Color(51, 51, 51), Size(770, 490));
  pages_ = Add<PageView>(
      {.at = DesignCenter() + kPagesFromCentre, .z = 2, .anchor = anchor::kBottomLeft, .name = "ShowCueLayer_Pages"},
      kPageSize);
  // Page numbers must equal indices in cues_, so a page is added for each cue at once, but only
  // the starting page and its neighbours get their content now.
  for (std::size_t i = 0; i < cues_.size(); ++i) pages_->AddPage();
  for (const int page : {page_ - 1, page_, page_ + 1}) BuildPage(page);
  pages_->SetOnTurned([this](PageView&) { TurningCallBack(); });

  auto* menu = Add<Menu>({.z = 5});
  // Both arrows share the same three images; the next arrow is the previous one mirrored.
  const auto turn = [&](int tag, Vec2 at, bool mirrored, std::string_view name) {
    auto item = Create<MenuItem>("Common_TurnPage_nor.png", "Common_TurnPage_pre.png", "Common_TurnPage_dis.png",
                                 [this, tag](MenuItem&) { TurnClick(tag); });
    if (mirrored) item->SetScaleX(-1);
    return menu->AddChild(item, {.at = at, .name = name, .tag = tag});
  };
  previous_ = turn(kPreviousTag, DesignCenter() - Vec2(400, 15), false, "ShowCueLayer_Previous");
  next_ = turn(kNextTag, DesignCenter() + Vec2(400, -15), true, "ShowCueLayer_Next");
  SetName(kName);
  return true;
}

void ShowCueLayer::OnEnter() {
  ModalLayerEx::OnEnter();
  pages_->JumpToPage(page_);
  ShowPage(page_);
}

// `page` must be a valid index, since the title is read from cues_ without a check. The arrows go
// off at the ends, so a list of one cue has both off.
void ShowCueLayer::ShowPage(int page) {
  page_ = page;
  name_->SetText(JxTool::GetPropShowName(cues_[static_cast<std::size_t>(page)]));
  previous_->SetEnabled(page > 0);
  next_->SetEnabled(page + 1 < static_cast<int>(cues_.size()));
}

// May be called again for the same page: content is recognised by kContentTag and not built twice.
// Callers ask for neighbours without checking the ends, such as -1 from page 0, and a null holder
// ends the call.
void ShowCueLayer::BuildPage(int page) {
  Node* holder = pages_->GetPage(page);
  if (!holder || holder->FindChildByTag(kContentTag)) return;
  holder->AddChild(createCueLayer(page), {.z = kContentZ, .tag = kContentTag});
}

int ShowCueLayer::GetBuiltCount() const {
  int built = 0;
  for (int page = 0; page < pages_->GetPageCount(); ++page)
    built += pages_->GetPage(page)->FindChildByTag(kContentTag) != nullptr;
  return built;
}

Ref<Node> ShowCueLayer::createCueLayer(int page) {
  const int cue = cues_[static_cast<std::size_t>(page)];
  const PropTypeInfoEX* record = GameData().GetPropInfo(cue);
  const int risen = record ? record->riseTarget : 0;
  // Holds because the collected cues lead the list: with collected_ at 3, pages 0 to 2 are
  // collected and page 3 is not.
  const bool collected = page < collected_;
  auto content = Create<Node>();
  content->SetName(FormatText("ShowCueLayer_Page_%d", page));
  const std::array<std::pair<int, int>, 3> shown = {{{cue, 0}, {risen, 1}, {risen, 2}}};
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const auto [id, skin] = shown[i];
    // A skipped id leaves its slot empty, because the height follows i: the cells stand at 405,
    // 245 and 85.
    if (!GameData().GetPropInfo(id)) continue;
    auto* cell = content->Add<NineSlice>({.at = {380, 405 - 160 * static_cast<float>(i)}}, "Common_CellBg.png",
                                         Size(750, 150), Rect(50, 50, 24, 24));
    auto* picture =
        cell->Add<Sprite>({.at = {415, 70}, .z = kPictureZ, .name = FormatText("ShowCueLayer_Cue_%d_%d", id, skin)},
                          addImgFile(JxTool::GetCueResFileName(id, skin)));
    ScaleToWidth(*picture, kPictureWidth);
    // On the page of an uncollected cue only the two risen pictures turn grey; the cue itself, at
    // i = 0, keeps its colour and its effect.
    if (i > 0 && !collected) {
      JxTool::ChangeNodesToGray(picture, true);
    } else {
      CueEffectConfig config{.cueId = id, .cueSprite = picture, .skin = skin};
      if (CueEffect::ConfigEffect(config)) CueEffect::create()->StartCueEffect(config);
    }
    if (const PropTypeInfoEX* shownRecord = GameData().GetPropInfo(id)) {
      cell->Add<Sprite>({.at = {45, 70}, .z = kPictureZ},
                        FormatText("AttributeCues_%d.png", shownRecord->displayGrade));
    }
  }
  return content;
}

void ShowCueLayer::TurnClick(int tag) {
  PlayButtonSound();
  const int last = static_cast<int>(cues_.size()) - 1;
  if (tag == kPreviousTag && page_ > 0) {
    pages_->ScrollToPage(page_ - 1);
  } else if (tag == kNextTag && page_ < last) {
    pages_->ScrollToPage(page_ + 1);
  } else {
    return;
  }
  // Both arrows stay off while the page moves. TurningCallBack sets them again through ShowPage,
  // so a press that starts no scroll has to return before this point.
  previous_->SetEnabled(false);
  next_->SetEnabled(false);
}

// Fills the neighbours of the page just reached, so that the next turn either way finds its
// content ready. Pages built earlier are kept.
void ShowCueLayer::TurningCallBack() {
  const int current = pages_->GetCurrentPage();
  for (const int page : {current, current - 1, current + 1}) BuildPage(page);
  ShowPage(current);
}

void ShowCueLayer::showHelp() {
  PlayButtonSound();
  CommonHelpLayer::showHelpLayer(kHelpPage, CommonHelpLayer::kUsualWidth, CommonHelpLayer::kUsualMargin);
}
