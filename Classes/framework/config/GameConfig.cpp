// Start-up, the player's settings, sound and exit.
#include "framework/config/GameConfig.h"

#include <array>

#include "engine/scene/Director.h"
#include "engine/services/Audio.h"
#include "engine/services/Settings.h"
#include "framework/base/Port.h"
#include "framework/base/TickCount.h"
#include "framework/core/AppGlobals.h"
#include "framework/platform/Utility.h"
#include "framework/ports/ScriptPort.h"
#include "framework/ports/SystemDataPort.h"
#include "framework/ui/game/CameraUI.h"

using engine::Audio;
using engine::Settings;

namespace {

constexpr char kLanguageKey[] = "AppLanguage";
constexpr char kSoundKey[] = "GameHaveEffect";
constexpr char kHandKey[] = "HandType";
constexpr char kHitKey[] = "HitType";
constexpr char kLockScreenKey[] = "LockScreen";
constexpr char kCueEffectKey[] = "CueEffect";
constexpr char kChatKey[] = "HaveTalk";
constexpr char kCueSpeedKey[] = "GameCueSpeed";
constexpr char kRecordKey[] = "HaveRecord";

// Stands for a language that was never saved. InitData then passes the device's language to
// SetLocLanguage, which saves it, so later starts read that value and no longer follow the device.
constexpr int kFollowDeviceLanguage = -1;
constexpr int kCameraZ = 99999;
// Gives the last messages time to leave.
constexpr float kExitDelay = 0.2f;

// Counts on where the tick count wraps.
std::int64_t TickSeconds() {
  // The total is kept in 64 bits and grows by the difference to the last call, taken in 32 bits.
  // With a total of 4294967290 and a count that has wrapped to 4, the difference is 10 and the
  // total becomes 4294967300. The difference is signed, so two calls must lie less than 2^31 ticks
  // apart, about 24 days.
  static std::int64_t ticks = NCLIB::NcGetTickCount();
  ticks += static_cast<std::int32_t>(NCLIB::NcGetTickCount() - static_cast<std::uint32_t>(ticks));
  return ticks / 1000;
}

// Changes the value in memory and the saved one together, so that the getters and the next start
// agree. The key must be the one that ReadSettings uses for the same field.
void Store(bool& setting, const char* key, bool on) {
  setting = on;
  Settings::Get().Save(key, on);
}

}  // namespace

// Only the base is kept, and GetServerTime adds the ticks to it. At clock second 1000500 with 500
// tick seconds the base is 1000000, and ten seconds later the sum is 1000510, even if the device's
// clock has been changed in between.
GameConfig::GameConfig() { server_.timeAtTickZero = std::time(nullptr) - TickSeconds(); }

void GameConfig::InitData() {
  ExamineDevice();
  ReadSettings();
  RestoreCueEffectPlist();
  // Last, because it wakes other services that ask for all of the above.
  const int stored = Settings::Get().GetInt(kLanguageKey, kFollowDeviceLanguage);
  // The language is saved as its number, so renumbering the enum would change the language of
  // existing players.
  SetLocLanguage(stored == kFollowDeviceLanguage ? DeviceLanguage() : static_cast<Language>(stored));
}

// A key that was never saved takes its default from the initialisers in PlayerSettings. A new
// setting needs its default there and a line here, or its saved value is lost at the next start.
void GameConfig::ReadSettings() {
  const Settings& stored = Settings::Get();
  const PlayerSettings defaults;
  settings_ = {
      .sound = stored.GetBool(kSoundKey, defaults.sound),
      .leftHanded = stored.GetBool(kHandKey, defaults.leftHanded),
      .freeHit = stored.GetBool(kHitKey, defaults.freeHit),
      .lockScreen = stored.GetBool(kLockScreenKey, defaults.lockScreen),
      .cueEffects = stored.GetBool(kCueEffectKey, defaults.cueEffects),
      .chat = stored.GetBool(kChatKey, defaults.chat),
      .recordButton = stored.GetBool(kRecordKey, defaults.recordButton),
      .cueSpeed = static_cast<CueSpeed>(stored.GetInt(kCueSpeedKey, static_cast<int>(defaults.cueSpeed))),
  };
}

void GameConfig::SetLocLanguage(Language language) {
  // Set before the calls below, because GetLocLanguage reads it.
  texts_.language = language;
  Settings::Get().Save(kLanguageKey, static_cast<int>(language));
  // One dictionary holds the texts of all languages, so a change of language needs no reload. If
  // the file could not be loaded, the next change tries again.
  if (texts_.dictionary.IsEmpty()) RestoreLanguagePlist();
  Utility::SetFristLanguage(GetLocLanguage());
  // The network stays the same; the call is made for the requests that go with it.
  SetAppNet(static_cast<std::int8_t>(g_AppNet));
}

void GameConfig::SetAppEffect(bool on) {
  Store(settings_.sound, kSoundKey, on);
  if (!on) StopAllEffect();
}

void GameConfig::SetHandleLeft(bool on) {
  Store(settings_.leftHanded, kHandKey, on);
  // Posted after the setting is stored, so that a listener asking IsHandleLeft gets the new value.
  PushNotification("Notification_ChangeCueDicType");
}

void GameConfig::SetFreeHit(bool on) {
  Store(settings_.freeHit, kHitKey, on);
  PushNotification("Notification_ChangeCueHitType");
}

void GameConfig::SetLockScreen(bool on) {
  Store(settings_.lockScreen, kLockScreenKey, on);
  // The argument says whether the screen may rotate, hence the inversion.
  Utility::SetScreenRotation(!on);
}

void GameConfig::SetCueEffect(bool on) { Store(settings_.cueEffects, kCueEffectKey, on); }

void GameConfig::SetTalk(bool on) { Store(settings_.chat, kChatKey, on); }

void GameConfig::SetCueSpeed(CueSpeed speed) {
  settings_.cueSpeed = speed;
  Settings::Get().Save(kCueSpeedKey, static_cast<int>(speed));
}

void GameConfig::SetHaveRecord(bool on) {
  Store(settings_.recordButton, kRecordKey, on);
  if (!on && Utility::isRecord()) Utility::StopRecord();
  engine::Scene* scene = engine::RunningScene();
  // With no scene running, the setting is saved all the same and only the button is left alone.
  if (!scene) return;
  if (!on) return scene->RemoveChildByName(CameraUI::kName);
  // The search keeps a second call with true from adding another button.
  if (!scene->FindChild(CameraUI::kName)) scene->Add<CameraUI>({.z = kCameraZ});
}

// A request made while sound is off is dropped, not remembered. Turning sound on starts nothing,
// so the caller has to ask again.
void GameConfig::PlayMusic(std::string_view path, bool loop) {
  if (settings_.sound) Audio::Get().PlayMusic(path, loop);
}

void GameConfig::StopMusic() { Audio::Get().StopMusic(); }

engine::EffectId GameConfig::PlayEffect(std::string_view path, bool loop) {
  return settings_.sound ? Audio::Get().PlayEffect(path, loop) : engine::kNoEffect;
}

engine::EffectId GameConfig::PlayEffectEx(std::string_view path, float gain) {
  return settings_.sound ? Audio::Get().PlayEffect(path, false, gain) : engine::kNoEffect;
}

// Stopping does not look at the setting, because something started earlier may still be playing
// after sound was turned off.
void GameConfig::StopEffect(engine::EffectId id) { Audio::Get().StopEffect(id); }

void GameConfig::StopAllEffect() { Audio::Get().StopAllEffects(); }

void GameConfig::PreloadEffect(std::string_view path) { Audio::Get().PreloadEffect(path); }

void GameConfig::UnloadEffect(std::string_view path) { Audio::Get().UnloadEffect(path); }

std::int64_t GameConfig::GetServerTime() const { return server_.timeAtTickZero + TickSeconds(); }

int GameConfig::GetStoreTabUnlockLevel(int tabIndex) {
  constexpr std::array kLevels = {10, 1, 1, 1, 1, 8};
  // Index 0 gives 10 and index 5 gives 8, while -1 and 6 give 0. std::ssize is signed, so a
  // negative index is compared as a negative number.
  return tabIndex >= 0 && tabIndex < std::ssize(kLevels) ? kLevels[tabIndex] : 0;
}

void GameConfig::GameAppExit() {
  if (auto* data = Port<SystemDataPort>::Get()) data->DelActiveLoginSocket();
  // This only records the end mark in the settings. The period itself is reported by a later
  // UpStatisticsAppUseTime, normally at the next start.
  Statistics_AppEnd();
  statisticsEvents_ChangeStatus(StatisticsStatus::Exit);
  timers_.After("exit", kExitDelay, [this] { GameAppDelayExit(); });
}

void GameConfig::GameAppDelayExit() {
  if (auto* scripts = Port<ScriptPort>::Get()) scripts->applicationDidEnterBackground();
  // Comes after the scripts' handler, so that settings saved there are included, and before the
  // calls that end the app.
  Settings::Get().Flush();
  Utility::GameExit();
  engine::Director::Get().End();
}
