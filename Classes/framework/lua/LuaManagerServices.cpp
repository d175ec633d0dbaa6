// The device, the player, the store, the web and the scripts' storage.
#include "engine/core/Immortal.h"
#include "engine/render/Sprite.h"
#include "engine/services/Files.h"
#include "engine/services/LocalStorage.h"
#include "engine/text/TextStyle.h"
#include "framework/base/Charset.h"
#include "framework/base/Port.h"
#include "framework/base/Xxtea.h"
#include "framework/codec/Base64.h"
#include "framework/config/GameConfig.h"
#include "framework/config/Shortcuts.h"
#include "framework/core/Json.h"
#include "framework/lua/LuaManager.h"
#include "framework/platform/Utility.h"
#include "framework/ports/ScriptServicePorts.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiStyle.h"
#include "framework/ui/dialogs/TipDlg.h"

namespace {

GameConfig& Config() { return *GameConfig::getInstance(); }

// Null when no port is registered, so callers test it before each use and fall back to doing
// nothing or to an empty answer.
ScriptDataPort* Data() { return Port<ScriptDataPort>::Get(); }

// Without a port this gives a default Player, which lets the getters below read fields without a
// check of their own.
ScriptDataPort::Player Player() { return Data() ? Data()->GetPlayer() : ScriptDataPort::Player(); }

engine::LocalStorage& Storage() { return engine::Immortal<engine::LocalStorage>(); }

// The keys are the names under which scripts find each field, so changing one here means changing
// the scripts as well.
Json::Value ToJson(const ScriptDataPort::Pack& pack) {
  Json::Value item;
  item["payId"] = pack.id;
  item["payMoney"] = pack.price;
  // The cast names one of JsonCpp's own integer types; a 64-bit integer of another type could
  // match several constructors and fail to compile.
  item["payGetCount"] = Json::UInt64(pack.amount);
  item["payPrefer"] = pack.bonusPercent;
  item["payCount"] = pack.packCount;
  item["payMoneyCode"] = pack.currency;
  item["payIconName"] = pack.icon;
  item["payName"] = pack.nameKey;
  return item;
}

}  // namespace

std::string LuaManager::getLocLanguage() { return Config().GetLocLanguage(); }

std::string LuaManager::getLocTtfName() { return Config().GetLocTtfName(); }

std::string LuaManager::getLocNumTtfName() { return kNumberFont; }

std::string LuaManager::getLocSysTtfName() { return engine::kSystemFont; }

std::string LuaManager::getDeviceModel() { return Utility::GetModel(); }

std::string LuaManager::GetDeviceWithModel(Text model) { return GameConfig::GetDeviceWithModel(model); }

std::int64_t LuaManager::getServerTime() { return Config().GetServerTime(); }

std::string LuaManager::getCsvFileString(Text path) {
  // A file that cannot be read counts as empty text, so the script gets a string in any case.
  const std::string content = engine::Files::Get().Read(path).value_or("");
  // When decryption fails the content is returned as it was read, which lets unencrypted files
  // pass through the same call.
  return xxtea::Decrypt(content, xxtea::DataFileKey()).value_or(content);
}

bool LuaManager::registNotification(Text text, int seconds, int id, bool repeats) {
  return Utility::registNotification(text, seconds, id, repeats);
}

void LuaManager::removeNotification(int id) { Utility::removeNotification(id); }

std::uint64_t LuaManager::getUserId() { return Player().userId; }

std::string LuaManager::getUserTmpPwd() { return std::to_string(Player().temporaryPassword); }

std::string LuaManager::getUserName(bool utf8) {
  // The name is held in GBK. With false the script receives those raw bytes, which are not valid
  // UTF-8 for most names outside ASCII.
  return utf8 ? charset::GbkToUtf8(Player().gbkName) : Player().gbkName;
}

bool LuaManager::getbOnLine() { return Player().online; }

LuaManager::NodeRef LuaManager::GetHeadSprite(int headId, bool light) {
  const ScriptDataPort::Player player = Player();
  // Zero stands for the player's own face. Other ids must fit into eight signed bits, from -128 to
  // 127: 300 would turn into 44.
  const auto face = headId == 0 ? player.headId : static_cast<std::int8_t>(headId);
  return engine::Create<engine::Sprite>(
      JxTool::GetHeadWithId(static_cast<std::int64_t>(player.userId), player.sex, player.headKind, face, light));
}

void LuaManager::UpBanknoteList() {
  if (Data()) Data()->WebGetPayInfo();
}

std::string LuaManager::GetBanknoteList() {
  Json::Value list;
  // Making it an array at once means that a list without packs is written as an empty array, not
  // as null or a missing key.
  Json::Value& items = list["PayItem"] = Json::arrayValue;
  if (Data())
    for (const ScriptDataPort::Pack& pack : Data()->GetChipPacks()) items.append(ToJson(pack));
  return json::Write(list);
}

// The checks run from left to right, so an empty id or a missing port gives false before any
// purchase is begun.
bool LuaManager::BuyBankNote(Text payId) { return !payId.empty() && Data() && Data()->PayGameCurrency(payId); }

void LuaManager::SetAllCardId(Text cards) {
  if (Data()) Data()->SetAllCardId(cards);
}

void LuaManager::SetUserCardId(Text cards) {
  if (Data()) Data()->SetUserCardId(cards);
}

std::string LuaManager::GetMapListInCard(Text card) { return Data() ? Data()->GetMapListInCard(card) : ""; }

std::string LuaManager::GetMapInfo(Text card) { return Data() ? Data()->GetMapInfo(card) : ""; }

void LuaManager::getHttpData(Text mark, Text path) {
  // An empty mark or path drops the request without a word to the script. The mark goes along with
  // the request, while the path is first made into a full address.
  if (!mark.empty() && !path.empty()) GetWebWithMark(mark, Config().GetHostURL(path));
}

void LuaManager::postHttpData(Text mark, Text path, Text body, std::int64_t length) {
  if (mark.empty() || path.empty() || body.empty()) return;
  PostWebWithMark(mark, Config().GetHostURL(path),
                  body.substr(0, std::clamp<std::int64_t>(length, 0, std::ssize(body))));
}

void LuaManager::StorageInitWithPath(Text path) {
  // The path is stored first because TellOfRenewedStorage files its notes under it. The storage
  // must then be open before ReadLocDoc runs, so that the script reads from the new place.
  storagePath_ = path;
  Storage().Open(storagePath_);
  executeGlobalFunction("ReadLocDoc", 0);
  TellOfRenewedStorage();
}

// A missing key and text that does not decode both give "", so a script cannot tell them apart.
std::string LuaManager::getLocalData(Text key) { return base64Decode(Storage().Get(key).value_or("")); }

bool LuaManager::setLocalData(Text key, Text value) {
  // An empty value removes the key, and getLocalData then answers "" for it. Other values are
  // stored as Base64, so bytes such as zero survive in a text storage.
  const bool saved = value.empty() ? Storage().Remove(key) : Storage().Set(key, base64Encode(value));
  TellOfRenewedStorage();
  return saved;
}

void LuaManager::TellOfRenewedStorage() {
  // The note is kept per path until it can be told. Outside champion mode the test below stops
  // before erase, so the note stays; the next call in champion mode for that path erases it and
  // shows the tip once.
  if (Storage().TakeRenewal()) untoldRenewals_.insert(storagePath_);
  // Before the first scene has its pictures there is nowhere to say it; the champion screens are where it matters.
  if (!inChampionMode_ || untoldRenewals_.erase(storagePath_) == 0) return;
  // Said on the screen that comes, not on the one that a change of scene is taking away.
  constexpr float kSettleSeconds = 1;
  // The callback captures nothing, so it does not depend on which storage is open when it runs.
  timers_.After(kSettleSeconds, [] {
    TipDlg::showTipDlg("lua_storage_renewed", Loc("KEY_ROAD_PROGRESS_RENEWED"), Tips_Type::Info, true);
  });
}

std::string LuaManager::base64Encode(Text bytes) { return codec::EncodeBase64(bytes); }

// Text that is not valid Base64 gives "", the same as decoding an empty text.
std::string LuaManager::base64Decode(Text text) { return codec::DecodeBase64(text).value_or(""); }

std::int64_t LuaManager::playEffect(Text path) { return Config().PlayEffect(path); }

// Takes the number that playEffect returned and turns it back into the engine's own type.
void LuaManager::stopEffect(std::int64_t id) { Config().StopEffect(static_cast<engine::EffectId>(id)); }

void LuaManager::playMusic(Text path, bool loop) { Config().PlayMusic(path, loop); }

void LuaManager::stopMusic() { Config().StopMusic(); }

void LuaManager::StatisticsEvents_Custom(Text type, Text log) { Config().StatisticsEvents_Custom(type, log); }
