// The rows of the store's list, their heights, and what a tap on a row opens.
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "engine/io/FileIo.h"
#include "engine/render/DrawNode.h"
#include "engine/services/Files.h"
#include "engine/services/Plist.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/controls/MenuEx.h"
#include "framework/ui/game/BatteryLayer.h"
#include "shop/dialogs/PrivewTable.h"
#include "shop/store/GameStoreLayer.h"
#include "shop/store/StoreLinks.h"
#include "shop/store/StoreRows.h"
#include "shop/store/StoreRules.h"

using namespace engine;

namespace {

constexpr char kRowPicture[] = "RechargeLayer_Cell_Bg.png";
constexpr char kShippedHeights[] = "String.bundle/AllCueHeight.data";
constexpr char kMeasuredHeights[] = "AllCueHeight.data";
constexpr Color kNameBlue{100, 200, 232};
// Added to a prop's id to make the tag of its action button, so id 42 gives tag 1042. Code that
// reads such a tag back must take the same offset off again.
constexpr int kActionOffset = 1000;
// Does the same for the table pictures; privewTable subtracts it to get the table's id, so tag
// 2300 means table 300.
constexpr int kPictureOffset = 2000;
// Both cue bounds are inclusive: SaveCueData tries 208 cues with skins 0 to 2, at most 624
// pictures.
constexpr int kFirstMeasuredCue = 42, kLastMeasuredCue = 249, kMeasuredSkins = 3;
// A cue row's button stands 155 points right of the attribute box, over the box's last points: its face and its touches
// begin where the box ends, so that a touch on the box's edge opens the details instead.
constexpr Size kCueButton{188, 98};
// Width of the strip where the button overlaps the box. The 155 here must stay equal to the 155 in
// the button's position in AddCueRow, or the narrowed face no longer starts at the box's edge.
constexpr float kCueButtonOverBox = store::kCueBox.width - 155;

bool IsCueFace(GAMESTOREFACE face) { return face == kStoreCoinCues || face == kStoreGemCues || face == kStoreMyCues; }

float RowWidth() { return DesignSize().width; }

int PlayerLevel() { return JxTool::GetLevelByExp_Net(UserDoc().getuserInfo().experience); }

// Each row's button goes by the row's id, so that a row can be found.
std::string ButtonName(int id) { return FormatText("StoreRowButton_%d", id); }

}  // namespace

// ---- Sizes

Size GameStoreLayer::RowSize(TableView& /*table*/, int index) {
  // Rows outside the three cue tabs share one height; a cue row grows with its picture.
  if (!IsCueFace(face_)) return {RowWidth(), 125};
  const auto list = lists_.find(face_);
  // A missing list or an index past its end is measured as the free cue, so a size request that
  // outlives a list change still gets an answer.
  const int cue = list != lists_.end() && index < std::ssize(list->second) ? list->second[index] : prop::kFreeCue;
  // The 80 points come on top of the picture's height: a cue height of 60 makes a row of 140.
  return {RowWidth(), 80.0f + static_cast<float>(getCueHeithWithId(cue))};
}

// Looks in cueHeights_ first and measures the picture on a miss. The key is the picture's file
// name, which depends on cue and skin, so changing the skin leads to another entry instead of a
// stale height.
int GameStoreLayer::getCueHeithWithId(int cue) {
  if (!IsCueFace(face_)) return 0;
  const int skin = UserDoc().GetUserCueConfig(cue).skin;
  const std::string key = JxTool::GetCueResFileName(cue, skin);
  if (const auto cached = cueHeights_.find(key); cached != cueHeights_.end()) return cached->second;
  const int height = getCellheightById(cue, skin);
  // Zero means that there was no picture to measure. The least height stands in for it but is not
  // cached, so the picture is looked for again on the next call.
  if (height == 0) return store::kLeastCueHeight;
  cueHeights_[key] = height;
  WriteCueHeights(Files::Get().WritablePath() + kMeasuredHeights);
  return height;
}

// Builds a sprite just to read the picture's size. The width passed on, design width less 400, is
// the width to which AddCueRow scales the picture; change both together or the rows stop fitting
// their cues.
int GameStoreLayer::getCellheightById(int cue, int skin) {
  const std::string file = JxTool::GetCueResFileName(cue, skin);
  if (!HasPicture(file)) return 0;
  const auto picture = Create<Sprite>(addImgFile(file));
  return store::CuePictureHeight(picture->GetPictureSize(), DesignSize().width - 400);
}

// Fills the height cache, preferring the shipped list. Measuring creates a sprite for every
// picture found, so it is done only when that list is absent or unusable.
void GameStoreLayer::SaveCueData() {
  cueHeights_.clear();
  if (Files::Get().Exists(kShippedHeights)) {
    const Value shipped = LoadPlist(kShippedHeights);
    // A file whose root is not a map counts as absent, and the code goes on to measure.
    if (shipped.GetType() == Value::Type::Map) {
      for (const auto& [key, height] : shipped.AsMap()) cueHeights_[key] = height.AsInt();
      return;
    }
  }
  for (int cue = kFirstMeasuredCue; cue <= kLastMeasuredCue; ++cue) {
    for (int skin = 0; skin < kMeasuredSkins; ++skin) {
      const std::string file = JxTool::GetCueResFileName(cue, skin);
      // A cue and skin that resolve to the free cue's own picture get no entry from this loop.
      if (file == JxTool::GetCueResFileName(prop::kFreeCue)) continue;
      // A height of 0 is left out, so that getCueHeithWithId does not find it and return it as a
      // real height.
      if (const int height = getCellheightById(cue, skin)) cueHeights_[file] = height;
    }
  }
  // The folder is made before the save that writes into it.
  CreatePrivateFolders(Files::Get().WritablePath() + "String.bundle/");
  WriteCueHeights(Files::Get().WritablePath() + kShippedHeights);
}

// Writes the whole cache as a map from file name to height, the same shape that SaveCueData reads.
void GameStoreLayer::WriteCueHeights(const std::string& path) const {
  ValueMap heights;
  for (const auto& [key, height] : cueHeights_) heights.emplace(key, Value(height));
  SavePlist(path, Value(std::move(heights)));
}

// ---- Rows

Ref<TableRow> GameStoreLayer::MakeRow(TableView& table, int index) {
  // Rows are not reused: spares are dropped and a row that is not on show is built afresh. The
  // Add...Row methods therefore start from an empty background and never have to clear old
  // children.
  table.DropSpareRows();
  if (TableRow* shown = table.GetRow(index)) return Ref<TableRow>(shown);
  auto row = Create<TableRow>();
  // Earlier rows lie above later ones: of ten rows, the first gets z 10 and the last z 1.
  row->SetZ(RowCount(table) - index);
  const Size size = RowSize(table, index);
  auto* background = row->Add<NineSlice>({.at = size.Center(), .name = "StoreRowBg"}, kRowPicture,
                                         Size(size.width - 10, size.height - 5));
  // `at` throws if the tab has no list, and the index itself is not checked, so callers must pass
  // the index of an existing row.
  const int id = lists_.at(face_)[index];
  // The closure keeps the id and not the index, so a tap still finds its row after the list's
  // order has changed.
  store::AddTapArea(*background, table, [this, id] { TouchCallBack(id); });
  // Must come before the switch: SetRowName and AddCueRow use the bar without checking that it
  // exists.
  store::AddNameBar(*background);
  switch (face_) {
    case kStoreOffers:
      AddOfferRow(*row, *background, id);
      break;
    case kStoreCoinCues:
    case kStoreGemCues:
    case kStoreMyCues:
      AddCueRow(*row, *background, id);
      break;
    case kStoreTables:
      AddTableRow(*row, *background, id);
      break;
    case kStoreItems:
      AddItemRow(*row, *background, id);
      break;
    default:
      break;
  }
  return row;
}

// Gives the row's buttons a menu of their own at z 30. That is above the tap area's menu at z 1
// and the row's pictures and texts, and below the lock box at z 40.
MenuEx& GameStoreLayer::AddRowMenu(Node& background) {
  auto* menu = background.AddChild(Create<MenuEx>(), 30);
  menu->setEventNode(list_);
  menu->setMoveEnable(false);
  return *menu;
}

void GameStoreLayer::AddOfferRow(TableRow& /*row*/, Node& background, int offerId) {
  const MPMSG::PropDiscount* offer = GameData().GetLimitPropInfo(static_cast<std::uint16_t>(offerId));
  // Added before the check, so an offer that cannot be found still shows a row with its empty box.
  store::AddDarkBox(background);
  if (!offer) return;
  const float middle = background.GetHeight() / 2;
  store::AddPropPicture(background, offer->propId, {62, middle - 8});
  Label* name = store::SetRowName(background, JxTool::GetPropShowName(offer->propId), 125, kNameBlue);
  // A purchase of one unit, or an unset count of 0, shows no number beside the name.
  if (offer->unitsPerPurchase != 0 && offer->unitsPerPurchase != 1)
    store::AddCountBesideName(background, *name, offer->unitsPerPurchase);
  store::AddDescription(background, JxTool::GetPropShowDec(offer->propId), {RowWidth() - 592, 70}, {130, 40});
  store::AddSaleBadge(background, offer->discountTenths);
  store::AddCountPair(background, "KEY_GAMESTORE_READYHAVE", UserDoc().GetUserPropCount(offer->propId), middle + 20);
  store::AddCountPair(background, "KEY_GAMESTORE_BUYCOUNT", offer->stock, middle - 20);
  const bool gems = offer->gemPrice != 0;
  auto* button = AddRowMenu(background)
                     .AddChild(store::MakeActionButton(store::RowButton::Buy, false, true,
                                                       [this](MenuItem& b) { buyCalBack(b); }, {188, 98}),
                               {.at = {background.GetWidth() - 95, middle},
                                .name = ButtonName(offerId),
                                .tag = offerId + kActionOffset});
  // Held in 64 bits so that the product below is computed that wide. The price shown is for the
  // whole purchase: 30 a unit with 10 units shows 300.
  const std::int64_t units = offer->unitsPerPurchase;
  AddPrice(*button, gems, (gems ? offer->gemPrice : offer->coinPrice) * units, 0.9f);
  // Has to follow AddPrice, which sets the caption's position itself and would undo this one. On
  // the 188-point button, 94 is the middle.
  static_cast<MenuItemSpriteEx*>(button)->setLabelPos(94, 35);
  // With no stock left the row stays, but its button cannot be pressed.
  button->SetEnabled(offer->stock > 0);
}

void GameStoreLayer::AddCueRow(TableRow& /*row*/, Node& background, int cue) {
  const PropTypeInfoEX* record = GameData().GetPropInfo(cue);
  // An unknown cue leaves only the background, the tap area and the empty name bar.
  if (!record) return;
  const float middle = background.GetHeight() / 2;
  const CueSaveConfig config = UserDoc().GetUserCueConfig(cue);
  Node& bar = *background.FindChild("Cell_Bg_Bar");
  auto* grade = bar.Add<Sprite>({.at = {10, bar.GetHeight() / 2}, .anchor = anchor::kLeft},
                                FormatText("AttributeCues_%d.png", static_cast<int>(record->displayGrade)));
  // The name starts 20 points after the grade picture: a picture 60 wide puts it at x 90.
  store::SetRowName(background, JxTool::GetPropShowName(cue), 10 + grade->GetWidth() + 20,
                    store::GradeColour(record->displayGrade));

  auto* picture = background.Add<Sprite>({.at = {5, middle - 15}, .z = 10, .anchor = anchor::kLeft, .name = "StoreCue"},
                                         addImgFile(JxTool::GetCueResFileName(cue, config.skin)));
  // Scales the picture to the width assumed when the row's height was measured. The check avoids
  // dividing by zero for a picture without a size.
  if (picture->GetPictureSize().width > 0)
    picture->SetScale((DesignSize().width - 400) / picture->GetPictureSize().width);
  store::StartCueEffect(cue, config.skin, *picture);

  const Vec2 box(background.GetWidth() - 340, middle - 25);
  const bool worn = UserDoc().GetUserCueStatus(cue) == CueStatus::Worn;
  // A worn cue shows the first entry of the record's maxima instead of the player's own
  // attributes, and the flag makes AddCueAttributes use another colour for the figures.
  store::AddCueAttributes(background, box, worn ? record->maxima[0] : config.attributes, worn);

  const bool owned = UserDoc().GetUserHaveProp(cue);
  const bool equipped = owned && UserDoc().GetCurEquipProp(PropItemType::Cue) == cue;
  const store::RowButton kind = store::ChooseRowButton(owned, equipped);
  // In either tutorial a disabled Buy or Use button keeps its normal picture, so rows switched off
  // for guidance do not turn grey.
  const bool guided = guide_.firstTutorial || guide_.upgradeTutorial;
  auto made = store::MakeActionButton(
      kind, guided, false,
      [this, kind](MenuItem& b) {
        // `kind` is fixed when the row is built. After a purchase or a change of cue the row must
        // be rebuilt before its button acts differently.
        if (kind == store::RowButton::Buy)
          buyCalBack(b);
        else if (kind == store::RowButton::Use)
          useCallBack(b);
        else
          useingCallBack(b);
      },
      kCueButton);
  // Must run before AddPrice, which centres the caption and the price on the narrowed face.
  store::NarrowFace(*made, kCueButtonOverBox);
  auto* button = AddRowMenu(background)
                     .AddChild(made, {.at = {box.x + 155 + kCueButton.width / 2, box.y + 41},
                                      .name = ButtonName(cue),
                                      .tag = cue + kActionOffset});
  // An owned cue can be pressed unless it is already in use; one that is not owned needs a
  // connection.
  button->SetEnabled(owned ? !equipped : UserDoc().getbOnLineStatus());

  if (owned && cue != prop::kFreeCue) {
    if (const MPMSG::UserItemInfo* item = UserDoc().GetUserPropInfo(cue)) {
      store::AddLevelStars(background, {background.GetWidth() - 324, middle - 45}, item->level);
    }
    background.AddChild(BatteryLayer::create(cue), {.at = {445, background.GetHeight() - 20}, .z = 12});
  }
  // Prices belong to the coin and gem tabs, so a cue in My Cues shows none even if it is not
  // owned.
  if (!owned && cue != prop::kFreeCue) {
    const bool gems = face_ == kStoreGemCues;
    if (face_ == kStoreCoinCues || gems) AddPrice(*button, gems, gems ? record->gemPrice : record->coinPrice, 1);
  }
  // Overrides the enabling above, and follows AddPrice because HideFace can hide only a price that
  // already exists. With unlock level 10, a player at level 9 sees the lock and one at level 10
  // does not.
  if ((face_ == kStoreCoinCues || face_ == kStoreGemCues) && !owned && PlayerLevel() < record->unlockLevel) {
    store::AddLockBox(background, {background.GetWidth() - 174, button->GetY()}, record->unlockLevel);
    button->SetEnabled(false);
    // The lock and its level take the button's face; a price and "Buy" beneath would show through them.
    store::HideFace(*button);
  }
  if (face_ != kStoreMyCues) return;
  // The first tutorial leaves only the pointed cue's button at work. The upgrade tutorial does the
  // reverse for the starter cue: its button is off and the mark sits on the row, because the step
  // is a tap on the row itself.
  if (guide_.firstTutorial) {
    if (cue == guide_.pointedCue)
      MarkPointedRow(background, *button, false);
    else
      button->SetEnabled(false);
  } else if (guide_.upgradeTutorial && cue == prop::kStarterCue) {
    MarkPointedRow(background, *button, true);
    button->SetEnabled(false);
  }
}

// Adds a pulsing ring and a finger as children of the row or its button, so they scroll with it
// and go when it is rebuilt. On the row the ring sits 20 points below the centre and the finger on
// the same spot; on a button the finger is moved right and down.
void GameStoreLayer::MarkPointedRow(Node& background, MenuItem& button, bool atBackground) {
  Node& holder = atBackground ? background : button;
  const Vec2 ring = atBackground ? background.GetContentCenter() - Vec2(0, 20) : button.GetContentCenter();
  holder.Add<Sprite>({.at = ring, .z = 20, .name = "STORE_TEACH_ROUND"}, "Teach_Round.png")
      ->RunAction(act::Forever(act::ScaleTo(0.6f, 0.6f), act::ScaleTo(0.6f, 1)));
  holder
      .Add<Sprite>({.at = atBackground ? ring : ring + Vec2(30, -30), .z = 20, .anchor = {0.2f, 0.8f}},
                   "OtherImage.bundle/OtherImg/TeachGame_Fingle.png")
      ->RunAction(act::Forever(act::ScaleTo(0.6f, 2), act::ScaleTo(0.3f, 1)));
}

void GameStoreLayer::AddTableRow(TableRow& /*row*/, Node& background, int table) {
  const PropTypeInfoEX* record = GameData().GetPropInfo(table);
  if (!record) return;
  const float middle = background.GetHeight() / 2;
  MenuEx& menu = AddRowMenu(background);
  auto image = Create<Sprite>(JxTool::GetPropResFileName(table));
  if (image->GetWidth() > 0) image->SetScale(100 / image->GetWidth());
  // The holder takes the scaled size, since a sprite's own width ignores its scale: a 200 by 80
  // picture is scaled by 0.5 and gets a 100 by 40 holder.
  auto holder = Create<Node>();
  holder->SetContentSize({image->GetWidth() * image->GetScale(), image->GetHeight() * image->GetScale()});
  holder->AddChild(image, {.at = holder->GetContentCenter()});
  auto picture = MenuItemSpriteEx::create(holder, nullptr, [this](MenuItem& b) { privewTable(b); });
  menu.AddChild(
      picture,
      {.at = {62, middle - 8}, .name = FormatText("StoreTablePicture_%d", table), .tag = table + kPictureOffset});
  store::SetRowName(background, JxTool::GetPropShowName(table), 125, kNameBlue);
  const bool owned = UserDoc().GetUserHaveProp(table);
  Node* box = store::AddDarkBox(background);
  // The box frames the expiry date, so it shows only for an owned table other than the free one.
  box->SetVisible(owned && table != prop::kFreeTable);
  if (table != prop::kFreeTable) {
    store::AddExperience(background, record->experienceFactor);
    store::AddDescription(background, JxTool::GetPropShowDec(table), {RowWidth() - 592, 24}, {130, 28});
    if (const MPMSG::UserItemInfo* item = UserDoc().GetUserPropInfo(table)) {
      store::AddExpiry(background, JxTool::ChangeDateYearStr(item->rentEnd));
    }
  }
  const bool equipped = owned && UserDoc().GetCurEquipProp(PropItemType::Table) == table;
  const store::RowButton kind = store::ChooseRowButton(owned, equipped);
  auto* button = menu.AddChild(
      store::MakeActionButton(kind, guide_.firstTutorial || guide_.upgradeTutorial, false,
                              [this, kind](MenuItem& b) {
                                // A table in use has no branch here, because its button is
                                // disabled below.
                                if (kind == store::RowButton::Buy)
                                  buyCalBack(b);
                                else if (kind == store::RowButton::Use)
                                  useCallBack(b);
                              },
                              {188, 100}),
      {.at = {background.GetWidth() - 95, middle}, .name = ButtonName(table), .tag = table + kActionOffset});
  button->SetEnabled(owned ? !equipped : UserDoc().getbOnLineStatus());
  // Tables are priced in gems, using the first of the record's rent prices.
  if (!owned) AddPrice(*button, true, record->rentPrices[0], 1);
}

void GameStoreLayer::AddItemRow(TableRow& /*row*/, Node& background, int item) {
  const PropTypeInfoEX* record = GameData().GetPropInfo(item);
  if (!record) return;
  const float middle = background.GetHeight() / 2;
  store::AddPropPicture(background, item, {62, middle - 8});
  Label* name = store::SetRowName(background, JxTool::GetPropShowName(item), 125, kNameBlue);
  // Packs of 0 or 1 show no number.
  if (record->packSize >= 2) store::AddCountBesideName(background, *name, record->packSize);
  store::AddDescription(background, JxTool::GetPropShowDec(item), {RowWidth() - 500, 60}, {130, 45});
  store::AddDarkBox(background);
  store::AddCountPair(background, "KEY_GAMESTORE_READYHAVE", UserDoc().GetUserPropCount(item), middle + 20);
  auto* button =
      AddRowMenu(background)
          .AddChild(
              store::MakeActionButton(store::RowButton::Buy, false, true, [this](MenuItem& b) { buyCalBack(b); },
                                      {188, 98}),
              {.at = {background.GetWidth() - 95, middle}, .name = ButtonName(item), .tag = item + kActionOffset});
  const bool gems = record->gemPrice > 0;
  // Unlike an offer's price, this one is shown as stored and not multiplied by the pack size.
  AddPrice(*button, gems, gems ? record->gemPrice : record->coinPrice, 1);
}

// The button must be a MenuItemSpriteEx with a face, since neither is checked. If 30 points were
// cut from a 188-point button, the face is 158 wide at x 30: the caption goes to 79 within the
// face and the price to 109 within the button.
Node* GameStoreLayer::AddPrice(MenuItem& button, bool gems, std::int64_t amount, float iconScale) {
  auto* sprite = static_cast<MenuItemSpriteEx*>(&button);
  // Centred on the face, which may leave the button's left edge to what lies beside it.
  const Node& face = *button.GetImage();
  sprite->setLabelPos(face.GetWidth() / 2, 32);
  return store::AddPriceTag(button, gems, amount, iconScale,
                            {face.GetX() + face.GetWidth() / 2, button.GetHeight() / 2 + 15});
}

// ---- Taps

void GameStoreLayer::TouchCallBack(int id) {
  // The flag must be set before OnRowTappedAt, which ignores a tap without it.
  guide_.rowTapped = true;
  const int index = getCueIndxById(id);
  if (index >= 0) OnRowTappedAt(index);
}

void GameStoreLayer::OnRowTapped(TableView& /*table*/, TableRow& row) { OnRowTappedAt(row.GetIndex()); }

void GameStoreLayer::OnRowTappedAt(int index) {
  // Uses up the flag from TouchCallBack. When the table reports the same tap through OnRowTapped
  // afterwards, the flag is clear and nothing opens twice.
  if (!std::exchange(guide_.rowTapped, false) || !lists_.contains(face_)) return;
  if (!IsCueFace(face_)) return;
  PlayButtonSound();
  const int cue = lists_.at(face_).at(index);
  if (guide_.upgradeTutorial) {
    // During the upgrade tutorial taps on other cues are ignored and the tutorial goes on.
    if (cue != prop::kStarterCue) return;
    if (auto* tip = FindChild("teacher_tip_box"); tip && face_ == kStoreMyCues) tip->SetVisible(false);
    // Cleared before the reload, because AddCueRow reads it: the rebuilt starter row then has no
    // ring and its button works again.
    guide_.upgradeTutorial = false;
    ReloadInPlace();
    finshTeach();
    store::OpenCueDetails(cue, 1);
    return;
  }
  // The free cue has no details to open.
  if (cue == prop::kFreeCue) return;
  store::OpenCueDetails(cue, 0);
}

void GameStoreLayer::privewTable(MenuItem& button) {
  PlayButtonSound();
  ModalManager::getInstance()->AddModalLayer(PrivewTable::create(button.GetTag() - kPictureOffset));
}
