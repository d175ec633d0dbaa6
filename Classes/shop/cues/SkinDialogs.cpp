/*
 * Builds three windows about a cue the player picks: one sells it, one chooses among its three
 * skins, and one previews it with its grade. Selling closes its own window and the details window
 * before it sends the request, so a failure is told by a static function. A skin choice is only
 * remembered while the window is open, then saved and announced on closing. The preview changes
 * nothing and shows a grey picture when the atlas has no mark for the cue's rise source.
 */
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "engine/services/Files.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"
#include "shop/cues/CueDialogs.h"
#include "shop/cues/CuePicture.h"
#include "shop/cues/CueRules.h"
#include "shop/cues/CuesInfoLayer.h"
#include "shop/effects/CueEffect.h"

using namespace engine;

namespace {

constexpr char kSellWait[] = "MODEAL_TAG_LOAD_SELLCUE";
constexpr char kSellFailTag[] = "MODEAL_TAG_TIP_CUESELLFAIL";
constexpr Size kSkinPanel{755, 150};

// Turns one corner picture four ways and sets each copy 17 in from the edges; for a panel of 755
// by 150 the right-hand marks are at x = 738 and the upper ones at y = 133. ChangeCueSkin uses the
// result as the face of a selected row.
Ref<Node> CornerMarks(Size size) {
  auto marks = Create<Node>();
  marks->SetContentSize(size);
  const float x = size.width - 17;
  const float y = size.height - 17;
  const std::array<std::pair<Vec2, float>, 4> corners = {{{{17, y}, 0}, {{17, 17}, -90}, {{x, y}, 90}, {{x, 17}, 180}}};
  for (const auto& [at, turn] : corners) marks->Add<Sprite>({.at = at, .rotation = turn}, "gs_cue_blinframe.png");
  return marks;
}

}  // namespace

// ---- Selling

Ref<SaleCueLayer> SaleCueLayer::create(int cue) { return Create<SaleCueLayer>(cue); }

bool SaleCueLayer::Init(int cue) {
  if (!GSModalLayer::Init()) return false;
  SetName(kTag);
  cueId_ = cue;
  // Without a record or an item entry the window opens empty, with no sell button to press.
  if (!GameData().GetPropInfo(cue) || !UserDoc().GetUserPropInfo(cue)) return true;
  setModelSize({820, 420});
  setSecBgSize({770, 305});
  SetTitle("KEY_SELLCUELAYER_TITLE");
  NineSlice& bg = Background();
  auto* panel = bg.Add<NineSlice>({.at = {410, 235}, .z = 2}, "gs_cue_bg1.png", Size(755, 170));
  AddCuePicture(*panel, *this, cue, UserDoc().GetUserCueConfig(cue).skin, 700,
                {.at = panel->GetContentCenter(), .z = 10, .name = "NAME_CUE_ICON"});

  const auto face = Create<Node>();
  face->SetContentSize({230, 100});
  auto* coin = face->Add<Sprite>({.anchor = anchor::kLeft}, "Common_Coin_Icon.png");
  auto* price = face->Add<Label>({.anchor = anchor::kLeft, .name = "SELL_PRICE"},
                                 JxTool::MoneyToString(GameData().GetCueSellPrice(cue), " "),
                                 TextStyle{.font = kNumberFont, .size = 25, .shadow = {Color(0, 0, 0, 150)}});
  // Centres the coin and the price about 115, half the face's width, with a gap of 3 between them.
  const float left = 115 - (coin->GetWidth() + price->GetWidth() + 3) / 2;
  coin->SetPosition({left, 50});
  price->SetPosition({left + coin->GetWidth() + 3, 50});
  auto button = MenuItemSpriteEx::create(
      "Common_Bt_Yellow2_Normal.png", "Common_Bt_Yellow2_Press.png", "", [this](MenuItem&) { menuCallback(); },
      {230, 100}, face);
  button->SetName("SELL_BUTTON");
  bg.Add<Menu>({.z = 4})->AddChild(button, Placement{.at = {bg.GetWidth() / 2, 85}});
  return true;
}

void SaleCueLayer::menuCallback() {
  PlayButtonSound();
  ModalManager& modals = *ModalManager::getInstance();
  // Copied first because cueId_ must not be read once the window has been removed.
  const int cue = cueId_;
  // Both windows go first; this one may be gone before the answer comes.
  modals.RemoveModalLayer(kTag);
  modals.RemoveModalLayer(CuesInfoLayer::kTag);
  // Ownership is checked at the press, as the cue may have gone since the window opened. The
  // request below sells the player's whole count of the cue, not a single one.
  if (!UserDoc().GetUserHaveProp(cue)) return;
  if (GameData().LmSellProp(cue, UserDoc().GetUserPropCount(cue)))
    LoadDlg::ShowLoadDlg(kSellWait, "KEY_LOADING_SELLCUE", 10, &SaleCueLayer::timeOut, 5);
  else
    TipDlg::showTipDlg(kSellFailTag, "KEY_GAMESTORE_CUESELLFAIL", Tips_Type::Info);
}

// Serves as the wait dialog's callback and needs no window, which matters because the sale window
// is removed before the request is sent.
void SaleCueLayer::timeOut() { TipDlg::showTipDlg(kSellFailTag, "KEY_GAMESTORE_CUESELLFAIL", Tips_Type::Info); }

// ---- Skins

Ref<ChangeCueSkin> ChangeCueSkin::create(int cue) { return Create<ChangeCueSkin>(cue); }

bool ChangeCueSkin::Init(int cue) {
  if (!GSModalLayer::Init()) return false;
  SetName(kTag);
  cueId_ = cue;
  if (!GameData().GetPropInfo(cue)) return true;
  setModelSize({825, 595});
  setSecBgSize({775, 480});
  SetTitle("KEY_CHANGESKIN_TITLE");
  NineSlice& bg = Background();
  auto* menu = bg.Add<Menu>({.z = 3});
  for (int skin = 0; skin < 3; ++skin) {
    // The three rows are centred at y = 420, 265 and 110.
    const Vec2 centre(bg.GetWidth() / 2, 420 - 155 * static_cast<float>(skin));
    bg.Add<NineSlice>({.at = centre, .z = 2}, "gs_cue_bg1.png", kSkinPanel);
    // The normal face is an empty node of the panel's size, so the corner marks alone show which
    // row is selected. The panel and the cue picture are added to the background, not to the item.
    auto normal = Create<Node>();
    normal->SetContentSize(kSkinPanel);
    auto* item = menu->Add<MenuItem>(
        {.at = centre, .name = fmt::format("SKIN_ITEM_{}", skin), .tag = kFirstSkinTag + skin}, normal,
        CornerMarks(kSkinPanel), Ref<Node>(), [this](MenuItem& chosen) { menuCallback(chosen); });
    items_[static_cast<std::size_t>(skin)] = item;
    AddCuePicture(bg, *this, cue, skin, 700, {.at = centre, .z = 10, .name = fmt::format("SKIN_PICTURE_{}", skin)});
  }
  chosen_ = UserDoc().GetUserCueConfig(cue).skin;
  // Marks the saved skin at the start, so closing without a tap leaves chosen_ equal to the
  // setting and saves nothing.
  setMenuState(chosen_);
  return true;
}

void ChangeCueSkin::setMenuState(int skin) {
  for (int i = 0; i < 3; ++i)
    if (MenuItem* item = items_[static_cast<std::size_t>(i)]) item->SetSelected(i == skin);
}

void ChangeCueSkin::menuCallback(MenuItem& item) {
  PlayButtonSound();
  // Undoes the tag given in Init, where skin 2 got kFirstSkinTag + 2. Nothing is stored here, so
  // the player can change the choice freely until the window closes.
  const int skin = item.GetTag() - kFirstSkinTag;
  setMenuState(skin);
  chosen_ = skin;
}

// The only place where the choice is saved. The base class closes the window first, yet cueId_ and
// chosen_ are read afterwards, so the object has to outlive that call. An unknown cue or an
// unchanged skin ends here without a notification.
void ChangeCueSkin::closeModelLayer() {
  GSModalLayer::closeModelLayer();
  if (!GameData().GetPropInfo(cueId_) || chosen_ == UserDoc().GetUserCueConfig(cueId_).skin) return;
  UserDoc().SetCueConfig(cueId_, CueConfigType::Skin, static_cast<std::uint16_t>(chosen_));
  // Sent after the setting is stored, so an observer that reads the skin gets the new one.
  PushNotification("Notification_ChangeSkinResult", std::string());
}

// ---- The rise preview

Ref<PrivewCueSkin> PrivewCueSkin::create(int cue) { return Create<PrivewCueSkin>(cue); }

// An id missing from the atlas and an id marked false both give a silhouette. The map is held in a
// local so that the iterator and end() belong to the same object.
bool PrivewCueSkin::IsSlihouette(int id) {
  const auto atlas = UserDoc().GetUserCueAtlas();
  const auto found = atlas.find(id);
  return found == atlas.end() || !found->second;
}

std::string PrivewCueSkin::getCueType(int grade) { return std::string(cue_rules::GradeLetters(grade)); }

bool PrivewCueSkin::Init(int cue) {
  if (!GSModalLayer::Init()) return false;
  SetName(kTag);
  cueId_ = cue;
  const PropTypeInfoEX* record = GameData().GetPropInfo(cue);
  if (!record) return true;
  // The lookup uses the record's riseSource, not the id of the cue being shown.
  const bool silhouette = IsSlihouette(record->riseSource);
  // Two panels, for skins 1 and 2, need display grade 6 and a picture file for skin 1. In every
  // other case a single panel shows skin 0.
  const bool twoSkins = record->displayGrade == 6 && Files::Get().Exists(JxTool::GetCueResFileName(cue, 1));
  NineSlice& bg = Background();
  std::vector<std::pair<float, int>> panels;  // Height and skin.
  if (twoSkins) {
    setModelSize({825, 485});
    setSecBgSize({770, 370});
    panels = {{310, 1}, {155, 2}};
  } else {
    setModelSize({825, 325});
    setSecBgSize({770, 210});
    // The height is read after setModelSize, so the panel is placed by the new size.
    panels = {{bg.GetHeight() / 2 - 10, 0}};
  }
  for (const auto& [height, skin] : panels) {
    const Vec2 centre(bg.GetWidth() / 2, height);
    bg.Add<NineSlice>({.at = centre, .z = 2}, "gs_cue_bg1.png", Size(755, 150));
    auto* holder = bg.Add<Node>({.z = 10, .name = fmt::format("PREVIEW_SKIN_{}", skin)});
    // A silhouette is a plain sprite turned grey, while the other branch goes through
    // AddCuePicture. Both aim at a width of 700: a sprite 1400 wide is scaled by 0.5, and one
    // without width is left alone to avoid dividing by zero.
    if (silhouette) {
      auto* picture = holder->Add<Sprite>({.at = centre, .name = "NAME_CUE_ICON"},
                                          addImgFile(JxTool::GetCueResFileName(cue, skin)));
      if (picture->GetWidth() > 0) picture->SetScale(700 / picture->GetWidth());
      JxTool::ChangeNodesToGray(picture, true);
    } else {
      AddCuePicture(*holder, *this, cue, skin, 700, {.at = centre, .name = "NAME_CUE_ICON"});
    }
  }
  // The note for grade 6 is a fixed text; the other grades have their letters filled in.
  const std::string note = record->displayGrade == 6
                               ? Loc("KEY_PRIVECUE_TIPS")
                               : FormatText(Loc("KEY_PRIVEWCUE_TIPS"), getCueType(record->displayGrade));
  bg.Add<Label>({.at = {bg.GetWidth() / 2, 55}, .z = 3, .name = "PREVIEW_NOTE"}, note,
                TextStyle{.font = LocFont(), .size = 22, .color = Color(150, 160, 180), .maxWidth = 740});
  auto* grade = bg.Add<Sprite>(
      {.at = {TitleMarker().GetBoundingBox().MaxX() + 10, TitleMarker().GetY()}, .z = 1, .anchor = anchor::kLeft},
      FormatText("AttributeCues_%d.png", record->displayGrade));
  Title().SetText(JxTool::GetPropShowName(cue));
  CueEffect::PaintCueName(Title(), static_cast<CueLvShowType>(record->displayGrade));
  // The grade picture goes where the title would start, so the title is moved to the right of it.
  Title().SetX(grade->GetBoundingBox().MaxX() + 5);
  return true;
}
