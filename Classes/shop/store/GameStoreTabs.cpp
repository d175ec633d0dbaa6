// The tab buttons, the animation of a tab that the player's level has opened, and the guided modes.
#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/services/Settings.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/JxTool.h"
#include "shop/store/GameStoreLayer.h"
#include "shop/store/StoreRules.h"

using namespace engine;

namespace {

constexpr char kLockName[] = "TAG_LOCKICON";
constexpr char kOfflineName[] = "TAG_WIFIICON";
constexpr char kUnlockSound[] = "Sound.bundle/shopunlock.mp3";
constexpr char kBurst[] = "OtherImage.bundle/Particle/a1.plist";
constexpr int kIconZ = 20;

int PlayerLevel() { return JxTool::GetLevelByExp_Net(UserDoc().getuserInfo().experience); }

bool Online() { return UserDoc().getbOnLineStatus(); }

// My Cues and Tables stay usable without a connection.
bool NeedsNetwork(int tab) { return tab != kStoreMyCues && tab != kStoreTables; }

// The tab's value is part of the file name: My Cues, 4, uses GameStore_4_BtNormal.png.
std::string TabPicture(int tab, bool pressed) {
  return FormatText(pressed ? "GameStore_%d_BtPress.png" : "GameStore_%d_BtNormal.png", tab);
}

// An item enabled again shows its normal picture even when selected: the current tab keeps its pressed look.
void EnableTab(MenuItem& button, bool enabled) {
  button.SetEnabled(enabled);
  if (button.IsSelected()) button.SetSelected(true);
}

}  // namespace

void GameStoreLayer::CreateItem(GAMESTOREFACE tab, Menu& menu, float x) {
  const std::string normal = TabPicture(tab, false);
  // The normal picture is given for the disabled state too, so a tab that is switched off differs
  // only by its lock or offline icon.
  auto* button =
      menu.Add<MenuItem>({.at = {x, DesignSize().height + 5},
                          .anchor = anchor::kTop,
                          .name = FormatText("GameStoreTab_%d", static_cast<int>(tab)),
                          .tag = tab},
                         normal, TabPicture(tab, true), normal, [this](MenuItem& pressed) { menuCallBack(pressed); });
  const Vec2 middle = button->GetContentCenter();
  auto* lock = button->Add<Sprite>({.at = middle + Vec2(0, 8), .z = kIconZ, .name = kLockName, .scale = 0.8f},
                                   "Shop_Lock_Icon.png");
  // The level is padded to two digits, as in "Lv.07".
  lock->Add<Label>({.at = {lock->GetWidth() / 2, 5}, .anchor = anchor::kBottom},
                   FormatText("Lv.%02d", GameConfig::GetStoreTabUnlockLevel(tab - 1)),
                   TextStyle{.font = kNumberFont, .size = 22, .outline = {color::kBlack, 2}});
  button->Add<Sprite>({.at = middle, .z = kIconZ, .name = kOfflineName}, "gs_wifi_icon.png");
  // UpdateTabButton looks the button up here and uses both icons unchecked, so the entry and the
  // icons must exist before it is called.
  tabButtons_[tab] = button;
  UpdateTabButton(tab);
}

void GameStoreLayer::UpdateTabButton(GAMESTOREFACE tab) {
  MenuItem* button = tabButtons_.at(tab);
  Node* lock = button->FindChild(kLockName);
  Node* offline = button->FindChild(kOfflineName);
  // The lock goes only when the level is reached and the unlock animation is on record. A tab that
  // has just been earned therefore stays locked until its animation has run.
  lock->SetVisible(!IsOpenLock(tab) || !IsPlayAcion(tab));
  // The two icons share the middle of the button, so the offline one waits until the lock is gone.
  offline->SetVisible(!Online() && NeedsNetwork(tab) && !lock->IsVisible());
  EnableTab(*button, !lock->IsVisible() && !offline->IsVisible());
}

void GameStoreLayer::InitFaceType() {
  // The current face_ goes in as the wish and is replaced by the tab chosen.
  face_ = store::ChooseFirstFace(tabs_, face_, PlayerLevel(), Online(), guide_.firstTutorial || guide_.upgradeTutorial);
}

bool GameStoreLayer::IsOpenLock(int tab) const { return store::IsTabOpen(tab, PlayerLevel()); }

// True once the tab's animation is on record, not while it is running.
bool GameStoreLayer::IsPlayAcion(int tab) const { return std::ranges::find(unlockRecord_, tab) != unlockRecord_.end(); }

// The key contains the user's id, so accounts on one device keep separate records.
std::string GameStoreLayer::UnlockRecordKey() const {
  return FormatText("UNLOCK_RECORD_%llu", static_cast<unsigned long long>(UserDoc().GetUserId()));
}

void GameStoreLayer::getUnLockRecord() {
  unlockRecord_ =
      store::CompleteUnlockRecord(store::ReadUnlockRecord(Settings::Get().GetString(UnlockRecordKey())), tabs_);
}

// Plays one pending unlock at a time. The chain runs through PlayUnLockAction, ActionCallBack and
// RecordAction and comes back here, until no tab is pending.
void GameStoreLayer::findRunActionBtn() {
  if (const auto tab = store::NextUnlockToPlay(tabs_, unlockRecord_, PlayerLevel())) PlayUnLockAction(*tab);
}

void GameStoreLayer::PlayUnLockAction(int tab) {
  const auto button = tabButtons_.find(static_cast<GAMESTOREFACE>(tab));
  if (button == tabButtons_.end()) return;
  PlaySound(kUnlockSound);
  Node* lock = button->second->FindChild(kLockName);
  // The tag carries the tab's number to ActionCallBack, which hands it on to RecordAction through
  // the open-lock sprite.
  lock->SetTag(tab);
  lock->SetVisible(false);
  ActionCallBack(*lock);
}

void GameStoreLayer::ActionCallBack(Node& icon) {
  Node* button = icon.GetParent();
  if (!button) return;
  const int tab = icon.GetTag();
  // The burst belongs to the layer and not to the button, hence the conversion from the icon's
  // coordinates.
  auto* burst = Add<ParticleEmitter>(
      {.at = ToLocal(icon.ToWorld(icon.GetContentCenter())), .z = 100, .name = "StoreUnlockBurst"}, kBurst);
  burst->RunAction(act::Sequence(act::Delay(0.5f), act::RemoveSelf()));
  auto* open = button->Add<Sprite>({.at = icon.GetPosition(), .z = kIconZ + 1, .tag = tab, .scale = 2},
                                   "Shop_OpenLock_Icon.png");
  // The tab is recorded after 0.2 + 0.8 seconds, when the icon has been seen. RecordAction reads
  // the icon's tag, so it must run before RemoveSelf.
  open->RunAction(act::Sequence(act::Ease(ease::SineIn, act::ScaleTo(0.2f, 1)), act::Delay(0.8f),
                                act::CallWithNode([this](Node& image) { RecordAction(image); }), act::RemoveSelf()));
  auto* item = static_cast<MenuItem*>(button);
  // While the lock was visible the offline icon was kept hidden, so it is decided anew here.
  if (NeedsNetwork(tab)) item->FindChild(kOfflineName)->SetVisible(!Online());
  // In a guided mode the tab stays disabled although its lock has gone; finshTeach enables it
  // later.
  if (IsOpenLock(tab) && !item->FindChild(kOfflineName)->IsVisible() && !guide_.firstTutorial &&
      !guide_.upgradeTutorial) {
    EnableTab(*item, true);
  }
}

void GameStoreLayer::RecordAction(Node& icon) {
  const int tab = icon.GetTag();
  // The record must grow before findRunActionBtn searches it, or the same tab could be picked
  // again.
  if (!IsPlayAcion(tab)) unlockRecord_.push_back(tab);
  SaveFileRecord(tab);
  findRunActionBtn();
}

void GameStoreLayer::SaveFileRecord(int tab) const {
  Settings& settings = Settings::Get();
  // Starts from the stored list and not from unlockRecord_, so that tabs which
  // CompleteUnlockRecord added only in memory are not written.
  std::vector<int> stored = store::ReadUnlockRecord(settings.GetString(UnlockRecordKey()));
  if (std::ranges::find(stored, tab) == stored.end()) stored.push_back(tab);
  settings.Save(UnlockRecordKey(), Value(store::WriteUnlockRecord(stored)));
}

void GameStoreLayer::menuCallBack(MenuItem& button) {
  PlayButtonSound();
  // Set first, because the reload at the end builds and sizes the rows by face_.
  face_ = static_cast<GAMESTOREFACE>(button.GetTag());
  setMenuSelect();
  updateFace();
  list_->Reload();
}

// ---- Guided modes

bool GameStoreLayer::IsUpgradeTeach() const {
  const auto cues = UserDoc().GetUserCueList();
  // A cue without item data counts as not levelled, and so does an empty list: a player with no
  // upgraded cue qualifies for the tutorial.
  const bool levelled = std::ranges::any_of(cues, [](int cue) {
    const MPMSG::UserItemInfo* item = UserDoc().GetUserPropInfo(cue);
    return item && item->level != 0;
  });
  return !levelled && Online() && !UserDoc().UserInGame() && !guide_.firstTutorial;
}

void GameStoreLayer::EnableHeaderButtons(bool enabled) {
  for (MenuItem* button : {header_.addCoins, header_.addGems, header_.back, header_.help, header_.book}) {
    button->SetEnabled(enabled);
  }
}

void GameStoreLayer::beganTeach(bool on) {
  // False does nothing and does not end a running tutorial; finshTeach does that.
  if (!on) return;
  EnableHeaderButtons(false);
  for (const auto& [tab, button] : tabButtons_) EnableTab(*button, false);
  // A disabled button shows its disabled picture, so the current tab shows itself pressed that way.
  if (const auto current = tabButtons_.find(face_); current != tabButtons_.end()) {
    // finshTeach puts the normal picture back for this state.
    current->second->SetImage(MenuItem::State::Disabled, Create<Sprite>(TabPicture(face_, true)));
  }
  setMenuSelect();
  if (guide_.upgradeTutorial) {
    const Label style;
    auto* box =
        Add<NineSlice>({.at = {DesignSize().width / 2, 100}, .z = 2, .name = "teacher_tip_box"}, "Teach_TipBg.png");
    auto* text = box->Add<Label>({.name = "teacher_tip_title"}, Loc("KEY_GAMESTORE_TEACHTIP1"), LocFont(), 22);
    // The box fits the translated text with 10 points on each side: a text 300 wide gives a box of
    // 320.
    box->SetContentSize({text->GetWidth() + 20, 100});
    text->SetPosition(box->GetContentCenter());
    // The list keeps its touches here, since the player has to tap the starter cue's row.
    list_->SetOffset(getContentOffset(prop::kStarterCue));
  } else {
    // The list is held still so that the pointed row cannot be scrolled away.
    list_->SetTouchEnabled(false);
    list_->SetOffset(getContentOffset(guide_.pointedCue));
  }
}

void GameStoreLayer::finshTeach() {
  EnableHeaderButtons(true);
  list_->SetTouchEnabled(true);
  // Undoes both changes of beganTeach: the pressed look in the disabled state and the switched-off
  // tabs.
  for (const auto& [tab, button] : tabButtons_) {
    button->SetImage(MenuItem::State::Disabled, Create<Sprite>(TabPicture(tab, false)));
    EnableTab(*button, IsOpenLock(tab));
  }
  guide_.upgradeTutorial = false;
  setMenuSelect();
}

void GameStoreLayer::PointAtBack() {
  // The finger's name marks the hint as present, so repeated calls add no second one.
  if (FindChild("BACK_TEACH_HEAD")) return;
  const Vec2 ring(50, DesignSize().height - 50);
  Add<Sprite>({.at = ring, .z = 20, .name = "BACK_TEACH_ROUND"}, "Teach_Round.png")
      ->RunAction(act::Forever(act::ScaleTo(0.6f, 0.6f), act::ScaleTo(0.6f, 1)));
  Add<Sprite>({.at = ring + Vec2(30, -30), .z = 20, .anchor = {0.2f, 0.8f}, .name = "BACK_TEACH_HEAD"},
              "OtherImage.bundle/OtherImg/TeachGame_Fingle.png")
      ->RunAction(act::Forever(act::ScaleTo(0.6f, 2), act::ScaleTo(0.3f, 1)));
  // beganTeach switched off the whole header; the back button alone is needed again for this step.
  header_.back->SetEnabled(true);
}
