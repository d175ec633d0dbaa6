/*
 * Edits the effect of one cue on screen, as a grid with a row for each animation and a column for
 * each value, and saves it to a plist. BtEditCueEffectCallBack builds the tool and loads the cue's
 * entry into config_, the working copy that grid, preview and saving all read. Pressing a column,
 * row, cell or mode only chooses a target; Ensure then writes the typed number to it, and Refresh
 * replays the result. The choice of a button is kept in the button itself, which stays disabled
 * while it is chosen.
 */
#include "shop/effects/CueEffectEditor.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/io/FileIo.h"
#include "engine/render/FrameCache.h"
#include "engine/services/Files.h"
#include "engine/services/Plist.h"
#include "framework/base/FormatText.h"
#include "framework/config/GameConfig.h"
#include "framework/ui/modal/ModalManager.h"
#include "shop/effects/CueEffect.h"
#include "shop/effects/CueLoadClass.h"

using namespace engine;

namespace {

constexpr std::array<std::string_view, CueEffectEditor::kColumns> kHeads = {
    "Frame\nCount", "Space\nTime", "Wait\nTime", "Zorder", "Scale", "PosX", "PosY"};
// The order is that of the columns in kHeads. UpdateCueInfo, BtEnsureToolCallBack,
// TooLForCue::ConfigEffect and the saving code all address values by these positions, so a change
// of order has to be made in each of them.
constexpr std::array<std::string_view, 7> kEntryKeys = {
    "effectFrameCount_%d", "effectSpaceTime_%d", "effectWaitTime_%d", "effectZorder_%d",
    "effectScale_%d",      "effectPos_x_%d",     "effectPos_y_%d"};
constexpr char kSavedFile[] = "SourceFolder/String/CueEffectDic.plist";  // not a resource
constexpr int kMenuZ = 20;
constexpr int kGridZ = 4;
constexpr float kPictureWidth = 600;
constexpr Vec2 kPicturePlace{30, 360};
constexpr int kMostRows = CueEffectEditor::kRows;
constexpr int kMostSkin = 2;

// Column 2 stands at x 310 and row 2 at y 200. BtTransparentMenuCallBack turns such a place back
// into column and row with the same numbers, so they must change together.
float HeadX(int column) { return 110 + 100 * static_cast<float>(column); }
float RowY(int row) { return 300 - 50 * static_cast<float>(row); }

// Goes by the cue's id whatever its grade, unlike the lookup in CueEffect: cue 1200 gives "1200"
// for skin 0 and "1200_2" for skin 2.
std::string EntryKey(int cue, int skin) { return skin == 0 ? std::to_string(cue) : fmt::format("{}_{}", cue, skin); }

// Reads the whole text as a decimal number; anything else is 0.
double ReadNumber(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // Text without a number leaves end at its start and gives 0. An overflowing one such as 1e999
  // becomes infinite and also gives 0, so callers only ever clamp and cast finite values.
  return end && end != text.c_str() && std::isfinite(value) ? value : 0;
}

}  // namespace

bool TooLForCue::Init() {
  Add<NineSlice>({.anchor = anchor::kBottomLeft}, "Common_Bg_Big.png", kSize, Rect(20, 20, 772, 511));
  // Answers true for touches on the panel up to a height of 330 and false above it, where the
  // column heads and the cue's picture stand.
  AddTouchListener({.began = [this](const Touch& touch) {
    const Vec2 local = ToLocal(touch.location);
    return local.x >= 0 && local.y >= 0 && local.x <= kSize.width && local.y <= 330;
  }});
  return true;
}

// Needs no cue record and no minimum grade, so any id can be edited. Keys missing from the entry
// leave the config's values standing; with no entry at all the result rests on the count the
// caller passed in.
bool TooLForCue::ConfigEffect(CueEffectConfig& config) {
  const Value& dictionary = GameConfig::getInstance()->getcueEffectFile();
  if (dictionary.AsMap().empty()) return config.effectCount != 0;
  const Value& entry = dictionary[EntryKey(config.cueId, config.skin)];
  if (!entry.AsMap().empty()) {
    // Holds the count to the length of the config's arrays, which the loop below indexes with it.
    config.effectCount = static_cast<std::uint16_t>(
        std::clamp<std::int64_t>(entry["effectCount"].AsInt64(), 0, CueEffectConfig::kMostEffects));
    if (entry.Has("effectParticle")) config.particle = entry["effectParticle"].AsBool();
    for (std::size_t u = 0; u < config.effectCount; ++u) {
      const auto key = [u](std::string_view pattern) { return FormatText(pattern, static_cast<int>(u)); };
      if (entry.Has(key(kEntryKeys[0])))
        config.frameCounts[u] = static_cast<std::uint16_t>(entry[key(kEntryKeys[0])].AsInt());
      if (entry.Has(key(kEntryKeys[3])))
        config.zOrders[u] = static_cast<std::int16_t>(entry[key(kEntryKeys[3])].AsInt());
      if (entry.Has(key(kEntryKeys[5]))) config.positions[u].x = entry[key(kEntryKeys[5])].AsFloat();
      if (entry.Has(key(kEntryKeys[6]))) config.positions[u].y = entry[key(kEntryKeys[6])].AsFloat();
      if (entry.Has(key(kEntryKeys[1]))) config.spaceTimes[u] = entry[key(kEntryKeys[1])].AsFloat();
      if (entry.Has(key(kEntryKeys[4]))) config.scales[u] = entry[key(kEntryKeys[4])].AsFloat();
      if (entry.Has(key(kEntryKeys[2]))) config.waitTimes[u] = entry[key(kEntryKeys[2])].AsFloat();
    }
  }
  return config.effectCount != 0;
}

std::string CueEffectEditor::SavedFile() {
  return (std::filesystem::path(Files::Get().WritablePath()) / kSavedFile).string();
}

std::string CueEffectEditor::intToString(int value) { return FormatText("%d", value); }
std::string CueEffectEditor::floatToString(float value) { return FormatText("%f", value); }

bool CueEffectEditor::Init() {
  if (!ModalLayerEx::Init()) return false;
  SetLayerType(LayerAppearType::None);
  SetName(kName);
  editor_ = Add<Node>({.name = "CueEffectEditor_Layer"});
  grid_ = Add<Node>({.z = kGridZ, .name = "CueEffectEditor_Grid"});
  editor_->SetVisible(false);
  grid_->SetVisible(false);
  BtEditCueEffectCallBack();
  return true;
}

// Sized to their places, which stand closer than the buttons' own pictures are wide.
namespace {
// The ranges rely on the order of the tag constants: first column up to cancel, cancel up to
// refresh, and skin onwards. A tag outside all three gets the large size.
Size ButtonSize(int tag) {
  if (tag >= CueEffectEditor::kFirstColumnTag && tag < CueEffectEditor::kCancelTag) return {70, 44};
  if (tag >= CueEffectEditor::kCancelTag && tag < CueEffectEditor::kRefreshTag) return {60, 44};
  if (tag >= CueEffectEditor::kSkinTag) return {58, 56};
  return {96, 56};
}
}  // namespace

MenuItem* CueEffectEditor::AddMenuItemSprite(std::string_view text, Vec2 at, int tag) {
  auto item = MenuItemSpriteEx::create(
      "Common_Bt_Blue1_Normal.png", "Common_Bt_Blue1_Press.png", "Common_Bt_Enable.png",
      [this, tag](MenuItem&) { BtOtherCallBack(tag); }, ButtonSize(tag), text, 20);
  item->SetScaleY(0.8f);
  auto* menu = editor_->Add<Menu>({.z = kMenuZ});
  // The name built from the tag is what EnableAll and Select search for, so both have to use the
  // same pattern.
  return menu->AddChild(item, {.at = at, .name = FormatText("CueEffectEditor_%d", tag), .tag = tag});
}

void CueEffectEditor::AddTransparentMenu(Menu& menu, Vec2 at) {
  // An invisible 100 x 34 button.
  auto clear = Create<Node>();
  clear->SetContentSize({100, 34});
  // The cell's place is captured by value and is all the callback gets; it works out column and
  // row from it.
  auto cell = Create<MenuItem>(clear, nullptr, nullptr, [this, at](MenuItem&) { BtTransparentMenuCallBack(at); });
  menu.AddChild(cell, {.at = at});
}

Label* CueEffectEditor::AddLabel(Node& parent, std::string_view text, float size, Vec2 at, Vec2 anchor, int z) {
  return parent.Add<Label>({.at = at, .z = z, .anchor = anchor}, text, TextStyle{.size = size});
}

void CueEffectEditor::AddLabelINT(Node& parent, int value, Vec2 at) {
  AddLabel(parent, FormatText("%d", value), 20, at, anchor::kCenter, 3);
}

void CueEffectEditor::AddLabelFLOAT(Node& parent, float value, Vec2 at) {
  AddLabel(parent, FormatText("%.3f", value), 20, at, anchor::kCenter, 3);
}

void CueEffectEditor::BtEditCueEffectCallBack() {
  // tool_ also serves as the sign that the tool is open. Closing sets it to null, and only then
  // can it be built again.
  if (tool_) return;
  editor_->SetVisible(true);
  grid_->SetVisible(true);
  // -1 stands for no choice; MoveMarker and Ensure both need column and row to be 0 or more.
  column_ = row_ = -1;
  tool_ = editor_->Add<TooLForCue>({.z = 1});
  input_ = tool_->Add<EditBox>({.at = {770, 300}, .z = 20, .anchor = anchor::kLeft, .name = "CueEffectEditor_Input"},
                               Size(150, 26), "Common_Gray.png");
  input_->SetMaxLength(16);
  input_->SetFont(kSystemFont, 28);

  for (int column = 0; column < kColumns; ++column) {
    heads_[static_cast<std::size_t>(column)] =
        AddMenuItemSprite(kHeads[static_cast<std::size_t>(column)], {HeadX(column), 340}, kFirstColumnTag + column);
  }
  AddMenuItemSprite("cancel", {35, 350}, kCancelTag);
  for (int row = 0; row < kRows; ++row) {
    rows_[static_cast<std::size_t>(row)] = AddMenuItemSprite(intToString(row), {35, RowY(row)}, kFirstRowTag + row);
  }
  AddMenuItemSprite("Refresh", {820, 50}, kRefreshTag);
  modes_ = {AddMenuItemSprite("cue\nSkin", {770, 150}, kSkinTag), AddMenuItemSprite("count", {830, 150}, kCountTag),
            AddMenuItemSprite("particle", {890, 150}, kParticleTag)};

  auto* menu = editor_->Add<Menu>({.z = kMenuZ});
  auto ensure = MenuItemSpriteEx::create(
      "Common_Bt_Yellow1_Normal.png", "Common_Bt_Yellow1_Press.png", "", [this](MenuItem&) { BtEnsureToolCallBack(); },
      Size(96, 56), "Ensure", 20);
  ensure->SetScale(1.2f, 0.8f);
  menu->AddChild(ensure, {.at = {820, 100}, .name = "CueEffectEditor_Ensure"});
  auto close = Create<MenuItem>("Common_Bt_Close_Normal.png", "Common_Bt_Close_Press.png",
                                [this](MenuItem&) { BtCloseToolCallBack(); });
  const Vec2 corner(TooLForCue::kSize.width - 3 - close->GetWidth() / 2,
                    TooLForCue::kSize.height - 3 - close->GetHeight() / 2);
  menu->AddChild(close, {.at = corner, .name = "CueEffectEditor_Close"});
  auto save = MenuItemSpriteEx::create(
      "Common_Bt_Yellow1_Normal.png", "Common_Bt_Yellow1_Press.png", "", [this](MenuItem&) { BtSaveDataCallBack(); },
      Size(96, 56), "SAVE", 20);
  save->SetScale(0.8f);
  menu->AddChild(save, {.at = corner - Vec2(60 + close->GetWidth() / 2, 0), .name = "CueEffectEditor_Save"});

  // When risePending_ answers true, opening ends here: the buttons stand, but no picture, values
  // or preview are made. Refresh asks it again.
  if (risePending_ && risePending_()) return;
  // Must come before the config is built, since it creates the cue_ node that the next line
  // searches.
  ShowPicture();
  config_ = CueEffectConfig{.cueId = cueId_, .cueSprite = cue_->FindChild<Sprite>("NAME_CUE_ICON"), .skin = skin_};
  if (TooLForCue::ConfigEffect(config_)) {
    // Remembers how many animations the stored entry has, so that saving can erase those that were
    // dropped since.
    loadedCount_ = config_.effectCount;
    UpdateCueInfo(config_);
    Play();
  } else {
    UpdateCueInfo(config_);
  }
}

void CueEffectEditor::ShowPicture() {
  // This also ends the running preview: CueEffect puts its sprites and emitter beside the picture,
  // which means under cue_, and its own node under the picture.
  if (cue_) cue_->RemoveFromParent();
  cue_ = Add<Node>({.z = 2, .name = "CueEffectEditor_Cue"});
  const std::string file = skin_ == 0
                               ? FormatText("OtherImage.bundle/AllCue/BallDeskLayer_Cue%d.png", cueId_)
                               : FormatText("OtherImage.bundle/AllCue/BallDeskLayer_Cue%d_%d.png", cueId_, skin_);
  // A cue without a picture file gets a plain gray one, so that the effect still has something to
  // be placed against.
  auto* picture = cue_->Add<Sprite>({.at = kPicturePlace, .anchor = anchor::kLeft, .name = "NAME_CUE_ICON"},
                                    HasPicture(file) ? addImgFile(file) : std::string("Common_Gray.png"));
  // Every picture is brought to 600 points wide, so one of 1200 gets scale 0.5. CueEffect reads
  // that scale and sizes the effect to match.
  if (picture->GetWidth() > 0) picture->SetScale(kPictureWidth / picture->GetWidth());
  // The earlier sprite went with the old node, so config_ has to point to the new one.
  config_.cueSprite = picture;
}

void CueEffectEditor::Play() {
  // The preview reads the cue's own sheet, which nothing else may have loaded yet.
  if (const std::string sheet = CueLoadClass::GetCueResPath(cueId_, false); Files::Get().Exists(sheet)) {
    FrameCache::Get().AddSheet(sheet);
  }
  // Works on a copy and finds the sprite anew, so the preview shows config_ with its unsaved
  // changes.
  CueEffectConfig config = config_;
  config.cueSprite = cue_ ? cue_->FindChild<Sprite>("NAME_CUE_ICON") : nullptr;
  config.skin = skin_;
  if (!config.cueSprite) return;
  // Each preview is a new effect, kept alive by the picture it attaches itself to. Nothing is
  // stopped here: the callers run ShowPicture first, which clears the one before.
  auto effect = CueEffect::create();
  effect->StartCueEffectLocal(config);
}

void CueEffectEditor::UpdateCueInfo(CueEffectConfig config) {
  // The grid is rebuilt whole at each change. The marker goes with it, which is why it is made
  // again here and put back on the chosen cell at the end.
  grid_->RemoveAllChildren();
  // Starts below the bottom edge, out of sight until both a column and a row are chosen.
  marker_ = grid_->Add<Sprite>({.at = {100, -120}, .z = 4, .name = "CueEffectEditor_Marker"}, "Common_Cell_gray.png");
  marker_->SetScale(2, 0.5f);
  AddLabel(*grid_, FormatText("ID:%d", cueId_), 25, {740, 340}, anchor::kLeft, 3);
  AddLabel(*grid_, FormatText("effectCount:%d", config.effectCount), 20, {760, 250}, anchor::kLeft, 3);
  AddLabel(*grid_, FormatText("cueSkin:%d", config.skin), 20, {760, 220}, anchor::kLeft, 3);
  AddLabel(*grid_, FormatText("bHaveParticle:%d", static_cast<int>(config.particle)), 20, {760, 190}, anchor::kLeft, 3);
  auto* cells = grid_->Add<Menu>({.z = 4});
  // Shows every row, also those beyond effectCount, so values can be typed before the count is
  // raised. The config's arrays must therefore hold at least kRows elements.
  for (int row = 0; row < kRows; ++row) {
    const auto r = static_cast<std::size_t>(row);
    const std::array<float, kColumns> values = {static_cast<float>(config.frameCounts[r]),
                                                config.spaceTimes[r],
                                                config.waitTimes[r],
                                                static_cast<float>(config.zOrders[r]),
                                                config.scales[r],
                                                config.positions[r].x,
                                                config.positions[r].y};
    for (int column = 0; column < kColumns; ++column) {
      const Vec2 at(HeadX(column), RowY(row));
      // Frame count and z-order are whole numbers; the other five columns show three decimals.
      if (column == 0 || column == 3) {
        AddLabelINT(*grid_, static_cast<int>(values[static_cast<std::size_t>(column)]), at);
      } else {
        AddLabelFLOAT(*grid_, values[static_cast<std::size_t>(column)], at);
      }
      AddTransparentMenu(*cells, at);
    }
  }
  MoveMarker();
}

// Enabling a button is how its choice is undone. Tags without a button are passed over.
void CueEffectEditor::EnableAll(int first, int count) {
  for (int tag = first; tag < first + count; ++tag) {
    if (auto* item = editor_->FindDescendant<MenuItem>(FormatText("CueEffectEditor_%d", tag))) item->SetEnabled(true);
  }
}

// Frees the whole group and then disables the chosen button, so at most one of a group is chosen.
// The tags of a group have to be consecutive, as `chosen` is an offset from the first.
void CueEffectEditor::Select(int first, int count, int chosen) {
  EnableAll(first, count);
  if (auto* item = editor_->FindDescendant<MenuItem>(FormatText("CueEffectEditor_%d", first + chosen))) {
    item->SetEnabled(false);
  }
}

void CueEffectEditor::MoveMarker() {
  // With only a column or only a row chosen, the marker stays where it is.
  if (marker_ && column_ >= 0 && row_ >= 0) marker_->SetPosition({HeadX(column_), RowY(row_)});
}

// Reads the mode back from the buttons: the disabled one is chosen. 0 means none, and Ensure then
// writes to the chosen cell.
int CueEffectEditor::Mode() const {
  for (MenuItem* mode : modes_) {
    if (mode && !mode->IsEnabled()) return mode->GetTag();
  }
  return 0;
}

void CueEffectEditor::BtOtherCallBack(int tag) {
  PlayButtonSound();
  if (tag >= kFirstColumnTag && tag < kFirstColumnTag + kColumns) {
    column_ = tag - kFirstColumnTag;
    Select(kFirstColumnTag, kColumns, column_);
  } else if (tag >= kFirstRowTag && tag < kFirstRowTag + kRows) {
    row_ = tag - kFirstRowTag;
    Select(kFirstRowTag, kRows, row_);
  } else if (tag == kCancelTag) {
    EnableAll(kFirstColumnTag, kColumns);
    EnableAll(kFirstRowTag, kRows);
    column_ = row_ = -1;
    // Cancel drops the chosen mode as well, so that the next Ensure goes to a cell again.
    EnableAll(kSkinTag, 3);
  } else if (tag == kRefreshTag) {
    // Replays config_ as it stands, unsaved changes included; the dictionary is not read again.
    if (!risePending_ || !risePending_()) {
      ShowPicture();
      Play();
    }
  } else if (tag >= kSkinTag && tag <= kParticleTag) {
    Select(kSkinTag, 3, tag - kSkinTag);
  }
  MoveMarker();
}

void CueEffectEditor::BtTransparentMenuCallBack(Vec2 cell) {
  // Undoes HeadX and RowY: a cell at (310, 200) gives (310 - 110) / 100 = 2 and (300 - 200) / 50 =
  // 2. Rounding absorbs small float errors, and the clamp keeps both within the grid.
  column_ = std::clamp(static_cast<int>(std::lround((cell.x - 110) / 100)), 0, kColumns - 1);
  row_ = std::clamp(static_cast<int>(std::lround((300 - cell.y) / 50)), 0, kRows - 1);
  Select(kFirstColumnTag, kColumns, column_);
  Select(kFirstRowTag, kRows, row_);
  MoveMarker();
}

void CueEffectEditor::BtEnsureToolCallBack() {
  PlayButtonSound();
  const double v = ReadNumber(input_->GetText());
  // A chosen mode wins over a chosen cell: while one is active the number goes to the mode, and
  // the cell stays chosen for the next press.
  switch (Mode()) {
    case kParticleTag:
      // Any number but 0 switches the particles on; an empty box counts as 0 and switches them
      // off.
      config_.particle = v != 0;
      EnableAll(kSkinTag, 3);
      break;
    case kSkinTag: {
      // Runs before the range check, so a refused skin ends the mode too, while config_ and the
      // picture stay as they were.
      EnableAll(kSkinTag, 1);
      // Taken whole, as the skin is: 2.7 is skin 2.
      if (v < 0 || static_cast<int>(v) > kMostSkin) return;
      skin_ = static_cast<int>(v);
      ShowPicture();
      // Starts from a fresh config, so that keys missing from the new skin's entry do not take
      // over values from the skin shown before.
      CueEffectConfig reloaded{.cueId = cueId_, .cueSprite = config_.cueSprite, .skin = skin_};
      if (TooLForCue::ConfigEffect(reloaded)) {
        config_ = reloaded;
        loadedCount_ = config_.effectCount;
        Play();
      } else {
        // A skin without an entry of its own keeps the values on screen, and saving then stores
        // them under that skin's key. No preview starts until Refresh.
        config_.skin = skin_;
      }
      UpdateCueInfo(config_);
      return;
    }
    case kCountTag:
      // Clamped before the cast, because converting a double that the integer type cannot hold is
      // undefined. The fraction is cut off: 3.9 gives 3.
      config_.effectCount = static_cast<std::uint16_t>(std::clamp(v, 0.0, static_cast<double>(kMostRows)));
      EnableAll(kSkinTag, 3);
      break;
    default:
      // With no complete cell chosen the number is dropped, and the press only clears the choice
      // and redraws the grid.
      if (column_ >= 0 && row_ >= 0) {
        const auto r = static_cast<std::size_t>(row_);
        const auto f = static_cast<float>(v);
        switch (column_) {
          case 0:
            config_.frameCounts[r] = static_cast<std::uint16_t>(std::clamp(v, 0.0, 65535.0));
            break;
          case 1:
            config_.spaceTimes[r] = f;
            break;
          case 2:
            config_.waitTimes[r] = f;
            break;
          case 3:
            // The limits are those of a 16-bit signed integer, so 40000 is stored as 32767.
            config_.zOrders[r] = static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0));
            break;
          case 4:
            config_.scales[r] = f;
            break;
          case 5:
            config_.positions[r].x = f;
            break;
          default:
            config_.positions[r].y = f;
            break;
        }
      }
      // The choice ends with each number entered, so a second press of Ensure cannot write it
      // again.
      EnableAll(kFirstColumnTag, kColumns);
      EnableAll(kFirstRowTag, kRows);
      column_ = row_ = -1;
      break;
  }
  // Only the grid is redrawn; the preview keeps the old values until Refresh.
  UpdateCueInfo(config_);
}

void CueEffectEditor::BtSaveDataCallBack() {
  PlayButtonSound();
  const std::string path = SavedFile();
  // The file saved before, or else the game's own dictionary; a missing one starts empty.
  std::optional<Value> saved;
  // The state is asked before loading to tell a missing file from one that cannot be read.
  // Treating the second like the first would write over it and lose what other cues have saved
  // there.
  const FileState state = ReadFileContents(path).state;
  if (state == FileState::Unreadable) return LogWarning("{} cannot be read; it is left as it is", path);
  if (state == FileState::Read) saved = LoadPlist(path);
  // A file that was read but yields no entries also falls back to the game's dictionary.
  ValueMap dictionary =
      (saved && !saved->AsMap().empty() ? *saved : GameConfig::getInstance()->getcueEffectFile()).AsMap();
  const std::string key = EntryKey(cueId_, skin_);
  // Builds on the stored entry, so keys the editor does not handle, such as holeCount and
  // holeScale, survive the saving.
  ValueMap entry = dictionary.contains(key) ? dictionary.at(key).AsMap() : ValueMap();
  // Values are stored as text, floats with six decimals: 0.05 becomes "0.050000".
  entry["effectCount"] = intToString(config_.effectCount);
  entry["effectParticle"] = config_.particle ? "1" : "0";
  // Rows beyond effectCount are not written, even if numbers were typed into them.
  for (std::size_t i = 0; i < config_.effectCount; ++i) {
    const auto name = [i](std::string_view pattern) { return FormatText(pattern, static_cast<int>(i)); };
    entry[name(kEntryKeys[0])] = intToString(config_.frameCounts[i]);
    entry[name(kEntryKeys[1])] = floatToString(config_.spaceTimes[i]);
    entry[name(kEntryKeys[2])] = floatToString(config_.waitTimes[i]);
    entry[name(kEntryKeys[3])] = intToString(config_.zOrders[i]);
    entry[name(kEntryKeys[4])] = floatToString(config_.scales[i]);
    entry[name(kEntryKeys[5])] = floatToString(config_.positions[i].x);
    entry[name(kEntryKeys[6])] = floatToString(config_.positions[i].y);
  }
  // Removes animations the entry had before: loaded with 5 and now 3, it erases all seven keys of
  // numbers 3 and 4. When the count grew, the loop does not run.
  for (int i = config_.effectCount; i < loadedCount_; ++i) {
    for (const std::string_view pattern : kEntryKeys) entry.erase(FormatText(pattern, i));
  }
  dictionary[key] = Value(entry);
  // Needed before the first save, when the folder may not exist yet.
  CreatePrivateFolders(std::filesystem::path(path).parent_path());
  // A failed write leaves both loadedCount_ and the running dictionary as they were, so another
  // attempt erases the same dropped rows.
  if (!SavePlist(path, Value(std::move(dictionary)))) return;
  loadedCount_ = config_.effectCount;
  // What was saved is what the game's effects and a reload read from now on.
  ValueMap shown = GameConfig::getInstance()->getcueEffectFile().AsMap();
  // Only this cue's entry is put into the running dictionary; other entries that came from the
  // saved file are not carried over. The entry can be moved here, as the file's dictionary took a
  // copy.
  shown[key] = Value(std::move(entry));
  GameConfig::getInstance()->setcueEffectFile(Value(std::move(shown)));
}

void CueEffectEditor::BtCloseToolCallBack() {
  PlayButtonSound();
  // The tool, the input box and all buttons are children of editor_ and go with it, so the members
  // that point to them are cleared right after.
  editor_->RemoveAllChildren();
  tool_ = nullptr;
  input_ = nullptr;
  heads_ = {};
  rows_ = {};
  modes_ = {};
  editor_->SetVisible(false);
  grid_->SetVisible(false);
  // The tool is a window of its own: closed, it leaves the screen and its dim mask with it.
  ModalManager::getInstance()->RemoveModalLayer(kName);
}
