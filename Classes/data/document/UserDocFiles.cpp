// The device's identity, the account file and the document file.
#include <fmt/format.h>

#include "data/UserDocData.h"
#include "data/document/DataFiles.h"
#include "data/ports/ChampionScriptPort.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/core/AppGlobals.h"
#include "framework/platform/Utility.h"
#include "framework/tool/TextTool.h"

namespace {

constexpr char kMadeUpIdentityKey[] = "RandomStr";
constexpr int kMadeUpIdentityLength = 17;
constexpr int kMadeUpNameLength = 6;

struct DocumentFile {
  UserDocInfo player;
  std::vector<MPMSG::UserItemInfo> bag;
  std::vector<CueSaveConfig> cueConfigs;
  std::vector<std::int32_t> collection;

  static void Layout(auto& io, auto& self) {
    io(self.player);
    io.Records(self.bag, self.player.bagCount);
    io.Records(self.cueConfigs, self.player.cueConfigCount);
    io.Records(self.collection, self.player.collectionCount);
  }

  wire::Bytes Write() const {
    wire::Bytes bytes;
    MPMSG::LayoutWriter writer(bytes);
    Layout(writer, *this);
    return bytes;
  }
};

std::optional<DocumentFile> LoadDocument(const DocCheckInfo& reader) {
  const auto bytes = SaveQueue::Get().Load(files::Document(reader.userId));
  auto file = bytes ? MPMSG::DecodeBody<DocumentFile>(*bytes).record : std::nullopt;
  if (!file || file->Write().size() != bytes->size() || !file->player.stamp.isValid(reader)) return std::nullopt;
  return file;
}

template <class Record>
std::vector<Record> ValuesOf(const std::map<int, Record>& records) {
  std::vector<Record> values;
  for (const auto& [id, record] : records) values.push_back(record);
  return values;
}

// The servers know the device by it from the first request on, so it is on the disk before any request carries it.
std::string MadeUpIdentity() {
  engine::Settings& settings = engine::Settings::Get();
  if (settings.GetString(kMadeUpIdentityKey).empty()) {
    settings.SaveNow(kMadeUpIdentityKey, "N-" + TextTool::GetRandStr(kMadeUpIdentityLength));
  }
  return settings.GetString(kMadeUpIdentityKey);
}

}  // namespace

void UserDocData::InitData() {
  LoadDeviceIdentify();
  LoadAppInfo();
  ReadAccountFileInfo();
  if (auto* scripts = Port<ChampionScriptPort>::Get()) scripts->StorageInitWithPath(GetCpDocFileFullName(0));
}

void UserDocData::LoadDeviceIdentify() {
  device_.identity = Utility::getMac();
  if (device_.identity.empty()) device_.identity = MadeUpIdentity();
  device_.wifiMac = Utility::getWIFI_Mac();
  device_.imei = Utility::getIMEE();
}

void UserDocData::LoadAppInfo() { device_.channel = Utility::getChannelName(); }

DocCheckInfo UserDocData::StampFor(UserId user) const {
  return {user, device_.identity, device_.wifiMac, device_.imei};
}

std::string UserDocData::GetAccountFileFullName(std::string_view name) {
  const bool testing = GameConfig::getInstance()->getappNet() == kTestNet;
  return fmt::format("{}{}{}", engine::Files::Get().WritablePath(), testing ? "Nei_" : "", name);
}

std::string UserDocData::GetDocFileFullName(UserId user) {
  return GetAccountFileFullName(fmt::format("Doc{}.data", user));
}

std::string UserDocData::GetCpDocFileFullName(UserId user) {
  return GetAccountFileFullName(fmt::format("Kelvane{}.db", user));
}

void UserDocData::ReadAccountFileInfo() {
  accounts_ = {};
  const auto bytes = SaveQueue::Get().Load(files::Accounts());
  if (!bytes || bytes->size() != wire::SizeOf<AccountFileInfo>) return;
  const auto stored = *wire::Read<AccountFileInfo>(*bytes);
  if (stored.stamp.isValid(StampFor(0))) accounts_ = stored;
}

void UserDocData::WriteAccountFileInfo() {
  accounts_.stamp = StampFor(0);
  SaveQueue::Get().Save(files::Accounts(), wire::Write(accounts_));
}

void UserDocData::SaveLastAccount(const AccountInfo& account) {
  accounts_.last = account;
  WriteAccountFileInfo();
}

void UserDocData::CleanLastAccountPass() {
  accounts_.last.password = {};
  accounts_.last.loginKey = 0;
  WriteAccountFileInfo();
}

void UserDocData::ClearBelongings() {
  unfinishedRooms_.clear();
  bag_.clear();
  cueConfigs_.clear();
  followed_.clear();
  collection_.clear();
}

void UserDocData::ReadUserDocInfo(UserId user) {
  ClearBelongings();
  const auto file = LoadDocument(StampFor(user));
  if (!file) return CreateTmpDoc(user);
  player_ = file->player;
  SetBag(file->bag);
  for (const CueSaveConfig& config : file->cueConfigs) cueConfigs_.emplace(config.cueId, config);
  collection_.insert(file->collection.begin(), file->collection.end());
  AnnounceBalance();
}

void UserDocData::WriteUserDocInfo() {
  if (player_.userId == 0) return;
  player_.stamp = StampFor(player_.userId);
  player_.bagCount = MPMSG::CountOf<std::uint16_t>(bag_);
  player_.cueConfigCount = MPMSG::CountOf<std::uint16_t>(cueConfigs_);
  player_.collectionCount = MPMSG::CountOf<std::uint16_t>(collection_);
  const DocumentFile file{player_, ValuesOf(bag_), ValuesOf(cueConfigs_), {collection_.begin(), collection_.end()}};
  SaveQueue::Get().Save(files::Document(player_.userId), file.Write());
}

void UserDocData::CreateTmpDoc(UserId user) {
  player_ = {};
  player_.userId = user;
  if (user == 0) player_.name = "Player" + TextTool::GetRandStr(kMadeUpNameLength);
  AnnounceBalance();
}

void UserDocData::CheckDocIsUser(UserId user) {
  if (player_.userId == user) return;
  WriteUserDocInfo();
  ranks_.CleanAllData();
  ReadUserDocInfo(user);
  GameConfig::getInstance()->GetGuessRecords().clear();
  users_.clear();
}

void UserDocData::OffLineReadDoc(UserId user) {
  CheckDocIsUser(user);
  user != 0 ? UpdataCpDoc(user) : CreateTmpDoc(0);
}
