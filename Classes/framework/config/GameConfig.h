#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scheduler.h"
#include "engine/services/AudioDevice.h"
#include "engine/services/Value.h"
#include "framework/config/Language.h"
#include "framework/config/StatisticsFaceType.h"
#include "framework/config/StatisticsQueue.h"
#include "framework/core/Notification.h"
#include "framework/core/Singleton.h"
#include "framework/web/HttpRequestProtocol.h"

// How the table scene is laid out, by the screen's shape.
enum class DeskLayoutType : std::uint8_t { Standard = 0, Wide = 1, Tall = 2 };
enum class DeviceCapacity : std::uint8_t { Unmeasured = 0, Fast = 1, Slow = 2 };
enum class ServerType : std::uint8_t { Main = 3, Regional = 4 };
enum class CueSpeed : std::uint8_t { Fast = 0, Middle = 1, Slow = 2 };
enum class StatisticsStatus { Background = 2, Exit = 3 };

// One result of the claw game.
struct GuessRecord {
  std::int32_t ball = 0;
  bool won = false;
};

// The player's settings, sounds, localised texts, the web server's configuration and the usage statistics.
// framework/config/Shortcuts.h has short forms of the commonest calls. Main thread only.
class GameConfig : public Singleton<GameConfig>, public Notification, public HttpRequestProtocol {
 public:
  GameConfig();
  void InitData() override;
  void USHttpRequestWeb(const std::string& mark, const std::string& body) override;

  // ---- The player's settings. Each setter saves at once.

  bool getbHaveEffect() const { return settings_.sound; }
  // Turning it off stops the effects; music plays on until it is stopped.
  void SetAppEffect(bool on);
  bool IsHandleLeft() const { return settings_.leftHanded; }
  // Posts "Notification_ChangeCueDicType".
  void SetHandleLeft(bool on);
  // The cue is pulled on the table, and there is no power bar.
  bool IsFreeHit() const { return settings_.freeHit; }
  // Posts "Notification_ChangeCueHitType".
  void SetFreeHit(bool on);
  bool getbLockScreen() const { return settings_.lockScreen; }
  void SetLockScreen(bool on);
  bool HasCueEffect() const { return settings_.cueEffects; }
  void SetCueEffect(bool on);
  bool HasTalk() const { return settings_.chat; }
  void SetTalk(bool on);
  CueSpeed getiCueSpeed() const { return settings_.cueSpeed; }
  void SetCueSpeed(CueSpeed speed);
  bool getbHaveRecord() const { return settings_.recordButton; }
  // Also adds the camera button to the running scene, or takes it away and stops the recording.
  void SetHaveRecord(bool on);

  // ---- Sound. Nothing starts while sound is off.

  void PlayMusic(std::string_view path, bool loop);
  void StopMusic();
  // Both give 0 when nothing plays.
  engine::EffectId PlayEffect(std::string_view path, bool loop = false);
  engine::EffectId PlayEffectEx(std::string_view path, float gain);
  void StopEffect(engine::EffectId id);
  void StopAllEffect();
  void PreloadEffect(std::string_view path);
  void UnloadEffect(std::string_view path);

  // ---- Texts

  Language getappLanguage() const { return texts_.language; }
  // In the order of the settings screen.
  static std::vector<Language> getappAllLanguage();
  // Also fetches the web server's configuration again.
  void SetLocLanguage(Language language);
  // In the current or the given language, else in English, else in simplified Chinese, else the key itself.
  std::string LocLangStr(std::string_view key, bool useCurrent = true, Language language = Language::English) const;
  bool bHaveLocStr(std::string_view key) const { return texts_.dictionary.Has(key); }
  std::string GetLocLanguage(bool useCurrent = true, Language language = Language::English) const;
  std::string GetLocTtfName() const;
  // Both are empty when their file is missing.
  const engine::Value& getlanguageFile() const { return texts_.dictionary; }
  const engine::Value& getcueEffectFile() const { return texts_.cueEffects; }
  // The cue-effect editor's saved dictionary, in place of the file's until the next start.
  void setcueEffectFile(engine::Value dictionary) { texts_.cueEffects = std::move(dictionary); }
  // After a patch has replaced the file.
  void RestoreLanguagePlist();
  void RestoreCueEffectPlist();

  // ---- The web server

  // kMainNet or kTestNet.
  std::int8_t getappNet() const { return server_.net; }
  // With a network, also asks for the configuration, the survey and the price list.
  void SetAppNet(std::int8_t net);
  ServerType getserverType() const { return server_.type; }
  // Without `https` it has no scheme, and without a path it is the host alone.
  std::string GetHostURL(std::string_view path = {}, bool https = true) const;
  int GetWebInterfaceLang() const { return texts_.language == Language::SimplifiedChinese ? 0 : 1; }
  void AddNetSize(bool up, std::uint64_t bytes) { (up ? server_.bytesUp : server_.bytesDown) += bytes; }
  std::uint64_t getupNetSize() const { return server_.bytesUp; }
  std::uint64_t getdownNetSize() const { return server_.bytesDown; }

  bool getbCanPay() const { return true; }
  bool getbHaveMiniGame() const { return server_.miniGames; }
  // A survey is open.
  bool getbHaveAnsition() const { return server_.survey; }
  void setbHaveAnsition(bool open) { server_.survey = open; }
  bool getbFreeSitMode() const { return server_.freeSeating; }
  void setbFreeSitMode(bool on) { server_.freeSeating = on; }
  // One-on-one rooms (pool 10 or 17, snooker 14 or 18) become the variant that the servers use; others stay.
  template <class RoomKind>
  RoomKind GetRealRoomType(RoomKind type) const {
    return static_cast<RoomKind>(RealRoomType(static_cast<int>(type)));
  }

  // The second at which the tick count read 0: by the device's clock until the login server has told its own.
  std::int64_t getsysTime() const { return server_.timeAtTickZero; }
  void setsysTime(std::int64_t seconds) { server_.timeAtTickZero = seconds; }
  // Seconds since 1970.
  std::int64_t GetServerTime() const;

  bool bHaveLikeWeb() const { return true; }
  // Opens the game's social page and asks for the reward.
  void ShowLikeWeb();
  void getFacebookLikeReward();

  // ---- The device

  std::uint8_t getdeviceType() const { return device_.type; }
  DeskLayoutType getdeskLayoutType() const { return device_.deskLayout; }
  DeviceCapacity getdeviceCapa() const { return device_.capacity; }
  // Call it every frame; after a second the capacity is known.
  void UpFPS(float seconds);
  bool getbSnookerTeach() const { return device_.snookerCountry; }
  static bool bIsSnookerCountry(std::string_view code);
  // The marketing name, or else the model itself.
  static std::string GetDeviceWithModel(std::string_view model);

  // ---- Kept for the screens while the app runs

  bool getbLastWin() const { return lastWin_; }
  void setbLastWin(bool won) { lastWin_ = won; }
  // Oldest first.
  std::vector<GuessRecord>& GetGuessRecords() { return guessRecords_; }
  // The player level that opens a store tab, by the tab's value less one; 0 for a tab that is not listed.
  static int GetStoreTabUnlockLevel(int tabIndex);

  // ---- Statistics. They are sent without regard to the outcome.

  void StatisticsEvents_AppStart();
  // Events go out in order, signed.
  void StatisticsEvents_Custom(std::string_view type, std::string_view log);
  // Reports the figures below, and resets the shot counters.
  void statisticsEvents_ChangeStatus(StatisticsStatus status);
  // These two mark the periods of use in the settings; the first also sends those recorded so far.
  void Statistics_AppStart();
  void Statistics_AppEnd();
  void UpStatisticsAppUseTime();

  StatisticsFaceType getlastFaceType() const { return usage_.screen; }
  void setlastFaceType(StatisticsFaceType screen) { usage_.screen = screen; }
  bool getbLastAutoGame() const { return usage_.autoMatched; }
  void setbLastAutoGame(bool autoMatched) { usage_.autoMatched = autoMatched; }
  const std::string& getstrDifficultLv() const { return usage_.difficulty; }
  void setstrDifficultLv(std::string difficulty) { usage_.difficulty = std::move(difficulty); }
  std::int64_t getiAppStartTime() const { return usage_.startTime; }
  void setiAppStartTime(std::int64_t seconds) { usage_.startTime = seconds; }
  int getiHitCount() const { return usage_.hits; }
  void setiHitCount(int count) { usage_.hits = count; }
  int getiCheckHitCount() const { return usage_.checkedHits; }
  void setiCheckHitCount(int count) { usage_.checkedHits = count; }
  // The longest waits for a connection and for each kind of login; -1 until there has been one.
  int getiMaxSocketTime() const { return longest_.socket; }
  void setiMaxSocketTime(int time) { longest_.socket = time; }
  int getiMaxGuestTime() const { return longest_.guest; }
  void setiMaxGuestTime(int time) { longest_.guest = time; }
  int getiMaxSocialTime() const { return longest_.social; }
  void setiMaxSocialTime(int time) { longest_.social = time; }
  int getiMaxLoginTime() const { return longest_.login; }
  void setiMaxLoginTime(int time) { longest_.login = time; }

  // ---- Leaving

  // Leaves the login server, sends the last statistics and ends the app 0.2 s later.
  void GameAppExit();

 private:
  struct PlayerSettings {
    bool sound = true;
    bool leftHanded = false;
    bool freeHit = false;
    bool lockScreen = false;
    bool cueEffects = true;
    bool chat = true;
    bool recordButton = true;
    CueSpeed cueSpeed = CueSpeed::Middle;
  };
  struct Texts {
    Language language = Language::English;
    engine::Value dictionary;
    engine::Value cueEffects;
  };
  struct Server {
    std::int8_t net = 1;
    ServerType type = ServerType::Regional;
    bool freeSeating = true;
    bool miniGames = false;
    bool survey = false;
    std::int64_t timeAtTickZero = 0;
    std::uint64_t bytesUp = 0;
    std::uint64_t bytesDown = 0;
  };
  struct Device {
    std::uint8_t type = 0;
    DeskLayoutType deskLayout = DeskLayoutType::Standard;
    DeviceCapacity capacity = DeviceCapacity::Unmeasured;
    bool snookerCountry = false;
  };
  struct FrameRateProbe {
    float sum = 0;
    int samples = 0;
    float seconds = 0;
  };
  struct Usage {
    StatisticsFaceType screen = StatisticsFaceType::Login;
    bool autoMatched = false;
    std::string difficulty;
    std::int64_t startTime = std::time(nullptr);
    int hits = 0;
    int checkedHits = 0;
  };
  struct LongestWaits {
    int socket = -1;
    int guest = -1;
    int social = -1;
    int login = -1;
  };

  // Not being a node, it never hears any.
  void OnNotification(const std::string&, const engine::Value&) override {}
  void ReadSettings();
  void ExamineDevice();
  int RealRoomType(int type) const;
  void ApplyWebConfiguration(const std::string& reply);
  void GameAppDelayExit();

  PlayerSettings settings_;
  Texts texts_;
  Server server_;
  Device device_;
  FrameRateProbe frameRate_;
  Usage usage_;
  LongestWaits longest_;
  bool lastWin_ = false;
  std::vector<GuessRecord> guessRecords_;
  StatisticsQueue events_;
  engine::Timers timers_;
};
