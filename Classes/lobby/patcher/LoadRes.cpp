/*
 * Runs the start-up as a chain of timers and web answers. Start asks for two patch lists,
 * OnPatchList asks for the list files that are not stored yet, and CompareWhenComplete goes on
 * once these answers are in. DownloadNext and OnFile then take turns, one file at a time, until
 * the queue is empty and Finish leads to the login scene. Web answers enter through
 * USHttpRequestWeb, where the mark tells which step they belong to.
 */
#include "lobby/patcher/LoadRes.h"

#include <fmt/format.h>

#include "data/UserDocData.h"
#include "engine/render/ProgressNode.h"
#include "framework/config/GameConfig.h"
#include "framework/platform/Utility.h"
#include "framework/resources/USResList.h"
#include "framework/ui/UiKit.h"
#include "lobby/login/JxLoginLayer.h"
#include "lobby/login/LoginParts.h"

using namespace engine;

namespace {

constexpr char kWorldListMark[] = "GetAllPathFile";
constexpr char kChampionListMark[] = "GetAllPathCpFile";
constexpr char kFileMark[] = "DownFile";
constexpr char kPreloadTimer[] = "preload";

constexpr float kStepSeconds = 0.05f;
constexpr float kCompareSeconds = 1;
constexpr float kSecondsBetweenFiles = 0.02f;
constexpr std::uint64_t kKilobyte = 1024;

// The mark carries the version, as in "DwonPathFile_4012". OnListFile builds it again for each
// entry to find the one that an answer belongs to, so both sides must use this function.
std::string ListFileMark(const patch::PathInfo& version) {
  return (version.kind == patch::Kind::Champion ? "DwonPathCpFile_" : "DwonPathFile_") +
         std::to_string(version.version);
}

// The two dictionaries are in memory before the patches come.
void ReloadIfDictionary(std::string_view name) {
  // Searches within the whole name, because a patch file's name may start with folders.
  const auto names = [&](std::string_view file) { return name.find(file) != std::string_view::npos; };
  if (names("CueEffectDic.plist")) {
    GameConfig::getInstance()->RestoreCueEffectPlist();
  } else if (names("Local_File.plist")) {
    GameConfig::getInstance()->RestoreLanguagePlist();
  }
}

}  // namespace

Ref<Scene> LoadRes::scene() { return EngineExtend::SceneEx::create(Create<LoadRes>(), "LoadRes"); }

void LoadRes::Init() {
  AddPictures();
  AddProgressBar();
}

void LoadRes::AddPictures() {
  Add<Sprite>({.at = DesignCenter()}, addImgFile("OtherImage.bundle/OtherImg/LoginLayer_Bg.png"));
  Add<Sprite>({.at = {0, GetHeight()}, .z = 2, .anchor = anchor::kTopLeft}, addImgFile(login::kLogoPicture));
  Add<Sprite>({.at = DesignCenter() + login::kHostessOffset, .z = 1}, addImgFile(login::kHostessPicture));
  view_.m_pWaitSprite = Add<Sprite>({.at = DesignCenter(), .z = 10}, addImgFile("OtherImage.bundle/OtherImg/Load.png"));
}

void LoadRes::AddProgressBar() {
  constexpr TextOutline kOutline{color::kBlack, 1};
  const Vec2 center(GetWidth() / 2, 80);
  Add<Sprite>({.at = center, .z = 1}, addImgFile("OtherImage.bundle/OtherImg/App_Load_Res_Bg.png"));
  view_.m_pProgress =
      Add<ProgressNode>({.at = center, .z = 2}, addImgFile("OtherImage.bundle/OtherImg/App_Load_Res.png"));
  view_.m_pProgress->SetBar();
  view_.m_pSizeLabel =
      Add<Label>({.at = center, .z = 3}, "0k/0k", TextStyle{.font = kNumberFont, .size = 18, .outline = kOutline});
  view_.m_pStateLabel =
      Add<Label>({.at = center + Vec2(0, 40), .z = 2}, Loc("KEY_LOAD_CHECK"),
                 TextStyle{.font = LocFont(), .size = 20, .outline = kOutline, .shadow = {color::kBlack}});
}

void LoadRes::ShowState(std::string_view key) { view_.m_pStateLabel->SetText(Loc(key)); }

void LoadRes::ShowProgress() {
  // The queue still holds the file under way, so a file counts as done once its answer is in. With
  // 2048000 bytes in all and 512000 left, the bar stands at 75 and the label reads 1500k/2000k.
  const std::uint64_t done = m_nAllFileSize - patch::TotalSize(m_mapDownFile);
  view_.m_pProgress->SetPercent(
      m_nAllFileSize == 0 ? 100 : static_cast<float>(done) * 100 / static_cast<float>(m_nAllFileSize));
  view_.m_pSizeLabel->SetVisible(m_nAllFileSize != 0);
  view_.m_pSizeLabel->SetText(fmt::format("{}k/{}k", done / kKilobyte, m_nAllFileSize / kKilobyte));
}

void LoadRes::OnEnterFinished() {
  After("start", kStepSeconds, [this] { Start(); });
}

void LoadRes::Start() {
  GameConfig::getInstance()->StatisticsEvents_AppStart();
  GameConfig::getInstance()->Statistics_AppStart();
  UserDocData::getInstance();
  // Without a network the patches are skipped, and the resources on the device are preloaded as
  // they are.
  if (!Utility::HasNetwork()) return Finish();
  // Set before the requests go out, so that the first answer leaves 1 and the comparison waits for
  // the second.
  listsAwaited_ = 2;
  Ask(kWorldListMark, patch::PatchListUrl(patch::Kind::World));
  Ask(kChampionListMark, patch::PatchListUrl(patch::Kind::Champion));
}

void LoadRes::Ask(const std::string& mark, const std::string& url) {
  // The empty answer comes by timer, after the caller has returned. A direct call would run
  // OnListFile inside the loop of OnPatchList, while that is still filling the map.
  if (GetWebWithMark(mark, url) == kNoNetwork) After(0, [this, mark] { USHttpRequestWeb(mark, ""); });
}

void LoadRes::USHttpRequestWeb(const std::string& mark, const std::string& body) {
  if (mark == kFileMark) return OnFile(body);
  if (mark == kWorldListMark) return OnPatchList(patch::Kind::World, body);
  if (mark == kChampionListMark) return OnPatchList(patch::Kind::Champion, body);
  // A mark that is none of the fixed ones is taken for a list file's; OnListFile ignores it if no
  // version matches.
  OnListFile(mark, body);
}

void LoadRes::OnPatchList(patch::Kind kind, const std::string& body) {
  for (PathInfo& version : patch::ReadPatchList(body, kind)) {
    version.present = patch::HasListFile(version);
    // A number that is already in the map keeps its first entry and is not asked for again.
    const bool isNew = m_mapPathInfo.emplace(version.version, version).second;
    if (isNew && !version.present) Ask(ListFileMark(version), patch::ListFileUrl(version));
  }
  // Lowered after the loop, when the versions are entered, and also for a reply without versions,
  // since a failed list must not hold up the start.
  --listsAwaited_;
  CompareWhenComplete();
}

void LoadRes::OnListFile(const std::string& mark, const std::string& body) {
  const auto asked =
      std::ranges::find(m_mapPathInfo, mark, [](const auto& entry) { return ListFileMark(entry.second); });
  if (asked == m_mapPathInfo.end()) return;
  asked->second.present = patch::StoreListFile(asked->second, body);
  // A version whose list could not be stored is dropped. Left in the map, it would keep the test
  // in CompareWhenComplete false and the scene would stay here.
  if (!asked->second.present) m_mapPathInfo.erase(asked);
  CompareWhenComplete();
}

void LoadRes::CompareWhenComplete() {
  const auto isPresent = [](const auto& entry) { return entry.second.present; };
  // Called after each list and list file; the last answer gets past this line. An empty map passes
  // as well and leads to an empty queue.
  if (listsAwaited_ > 0 || !std::ranges::all_of(m_mapPathInfo, isPresent)) return;
  ShowState("KEY_LOAD_COM");
  m_mapDownFile = patch::FindStaleFiles(m_mapPathInfo);
  m_nAllFileSize = patch::TotalSize(m_mapDownFile);
  After("download", kCompareSeconds, [this] { DownloadNext(); });
  // When no sheet is about to be replaced, the pause is put to use. Finish takes this timer over.
  if (m_mapDownFile.empty()) Every(kPreloadTimer, kStepSeconds, [] { USResList::getInstance()->CheckAndReloadRes(); });
}

void LoadRes::DownloadNext() {
  ShowProgress();
  if (m_mapDownFile.empty()) {
    ShowState("KEY_LOAD_FINISH");
    return Finish();
  }
  // This runs for each file, and the exchange leaves the pointer null from the first one on, so it
  // does not outlast the sprite.
  RemoveChild(std::exchange(view_.m_pWaitSprite, nullptr));
  ShowState("KEY_LOAD_DOWN");
  Ask(kFileMark, patch::FileUrl(m_mapDownFile.begin()->second));
}

void LoadRes::OnFile(const std::string& body) {
  // The answer belongs to the first entry, because one file is asked for at a time and nothing is
  // added meanwhile. The entry leaves the queue whether or not it can be stored, so a bad file is
  // not asked for again in this run and the chain ends.
  const FileInfo file = m_mapDownFile.extract(m_mapDownFile.begin()).mapped();
  if (patch::StoreFile(file, body)) ReloadIfDictionary(file.name);
  After("download", kSecondsBetweenFiles, [this] { DownloadNext(); });
}

void LoadRes::Finish() {
  Every(kPreloadTimer, kStepSeconds, [this] {
    // Called at each tick until it reports true. The timer is then cancelled, so that the change
    // of scene is scheduled once.
    if (!USResList::getInstance()->CheckAndReloadRes()) return;
    CancelTimer(kPreloadTimer);
    After(kStepSeconds, [] { Director::Get().ReplaceScene(JxLoginLayer::createScene(true, AccountType::None)); });
  });
}
