#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Scheduler.h"
#include "framework/core/Singleton.h"
#include "framework/web/HttpRequestProtocol.h"

namespace engine {
class Node;
}

// The bridge to the champion mode's scripts: what they may ask of the game, and the game's calls of their globals.
// Scripts know it as the class "LuaManager"; see docs/champion.md. Main thread only.
class LuaManager final : public Singleton<LuaManager>, public HttpRequestProtocol {
 public:
  using Text = const std::string&;
  // A last argument that a script may leave out.
  using OptionalText = const std::optional<std::string>&;
  using NodeRef = engine::Ref<engine::Node>;

  // Binds this class and the engine, puts the Lua folders on the search path and runs "Main.lua".
  void InitData() override;
  int getLuaAppVersion() { return 3; }
  int getLuaResVersion();
  int getLuaDocVersion() { return 1; }
  std::string getLuaResPath();
  void Android_Print(Text text);

  // ---- Calls of the scripts' globals of the same names. A missing global, or an error in it, gives 0.

  // Calls it with the values on top of the Lua stack, which are always popped.
  static int executeGlobalFunction(const char* name, int argumentCount);
  void applicationWillEnterForeground();
  void applicationDidEnterBackground();
  // The scripts replace the running scene.
  void entryChampionLobby(bool fromLobby);
  // 1 when the scripts ask the player which of two saved games to keep.
  int ShowDocSelectLayer();
  void upDataAppLanguage();
  void CompareArchive(Text archive);
  void endChampionGame(Text result);
  bool replayChampionGame(Text description);
  void BuySuccess();
  // True once the order's chips are saved, also when that happened before.
  bool CreditPurchase(Text orderId, std::uint64_t chips);
  void GetBanknoteListSuccess();
  // Amounts below 1 count as 1.
  void Console_AddChip(int amount);
  void Console_AddBankNote(int amount);
  void Console_UnlockAllMap();
  // Calls "httpRequestWebCallback", unless the request failed.
  void USHttpRequestWeb(Text mark, Text body) override;

  // ---- Screens and dialogs. Texts are shown as they stand.

  NodeRef CreateNewScene();
  void showTipsLayer(Text text, int type, OptionalText tag);
  void showLoadingLayer(Text text, float seconds, OptionalText tag);
  // The buttons call "msgDlgBtnOneCallback" and "msgDlgBtnTwoCallback", which must close the box.
  void showMsgOneLayer(Text text, Text button, OptionalText tag);
  void showMsgTwoLayer(Text text, Text button, Text secondButton, OptionalText tag);
  void closeModalLayer(Text tag);
  NodeRef createUbbRichText(Text text, float width);
  void showHelpLayer(Text title, Text body, OptionalText name);
  void ShowCommonHelpLayer(Text key);
  void showChampHelp();
  void NeedToShowDocSelectLayer();
  void showFacebookLike(bool show, float x, float y, float width, float height);

  // ---- Texts, fonts and the device

  std::string getLocLanguage();
  std::string getLocTtfName();
  std::string getLocNumTtfName();
  std::string getLocSysTtfName();
  std::string getDeviceModel();
  std::string GetDeviceWithModel(Text model);
  std::int64_t getServerTime();
  // Decrypted if it can be; empty when it is missing.
  std::string getCsvFileString(Text path);

  // ---- The player and money

  std::uint64_t getUserId();
  std::string getUserTmpPwd();
  std::string getUserName(bool utf8);
  bool getbOnLine();
  // The player's head in its frame, with that face; 0 is their present one.
  NodeRef GetHeadSprite(int headId, bool light);
  void UpBanknoteList();
  // The packs of chips, as JSON.
  std::string GetBanknoteList();
  bool BuyBankNote(Text payId);
  void Console_ClearMap(int stars);

  // ---- Champion mode

  void SetAllCardId(Text cards);
  void SetUserCardId(Text cards);
  std::string GetMapListInCard(Text card);
  std::string GetMapInfo(Text card);
  void playChampionGame(Text description);
  // Readies the pictures of the table that playChampionGame would show for `description`.
  void prefetchChampionGame(Text description);
  void continueChampionGame(Text description);
  // Releases the scripts' resources and returns to the lobby.
  void exitChampionGame();
  void SharePuzzleResult(bool won, Text title, Text text, Text link);
  void ShareCelebrity(Text title, Text text, Text picturePath, Text link);
  void setDifficultLv(Text difficulty);
  void setLastFaceType(Text screen);
  void PuzzleToHelp();

  // ---- Resources, counted so that clearAllRes can release what the scripts still hold

  void addPlistFile(Text file);
  void removePlistFile(Text file);
  void addImgFile(Text file);
  void removeImgFile(Text file);
  NodeRef addUiFile(Text file);
  void removeUiFile(Text file);
  void clearAllRes();

  // ---- The web, storage, sound and statistics

  void getHttpData(Text mark, Text path);
  // Sends at most `length` bytes of the body.
  void postHttpData(Text mark, Text path, Text body, std::int64_t length);
  // Opens the one storage that all instances share, and calls "ReadLocDoc". A storage that had to be set aside and
  // started afresh, here or at a later change, is named in the log and told to the player once.
  void StorageInitWithPath(Text path);
  std::string getLocalData(Text key);
  // An empty value removes the key. False when the change did not reach the disk.
  bool setLocalData(Text key, Text value);
  std::string base64Encode(Text bytes);
  std::string base64Decode(Text text);
  std::int64_t playEffect(Text path);
  void stopEffect(std::int64_t id);
  void playMusic(Text path, bool loop);
  void stopMusic();
  void StatisticsEvents_Custom(Text type, Text log);
  bool registNotification(Text text, int seconds, int id, bool repeats);
  void removeNotification(int id);

 private:
  using Counts = std::map<std::string, int>;

  // Once the champion screens are up.
  void TellOfRenewedStorage();

  Counts sheets_, images_, layouts_;
  std::string storagePath_;
  // Storages set aside and started afresh that their player has not been told of. Each is told only while it is open,
  // so that one player's damage is never shown to another.
  std::set<std::string> untoldRenewals_;
  bool inChampionMode_ = false;
  engine::Timers timers_;
};
