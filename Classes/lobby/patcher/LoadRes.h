#pragma once

#include "engine/scene/Scene.h"
#include "framework/resources/ResAutoPool.h"
#include "framework/web/HttpRequestProtocol.h"
#include "lobby/patcher/PatchFiles.h"

namespace engine {
class Label;
class ProgressNode;
}  // namespace engine

// The first scene. It brings the writable resource folders up to date from the patch server, preloads the common
// sheets, and gives way to the login scene. Whatever fails is skipped in silence and tried again at the next start.
class LoadRes : public engine::Layer, public ResAutoPool, public HttpRequestProtocol {
 public:
  using PathInfo = patch::PathInfo;
  using FileInfo = patch::FileInfo;

  static engine::Ref<engine::Scene> scene();

  void Init();
  void USHttpRequestWeb(const std::string& mark, const std::string& body) override;

 protected:
  void OnEnterFinished() override;

 private:
  struct View {
    engine::Node* m_pWaitSprite = nullptr;
    engine::Label* m_pStateLabel = nullptr;
    engine::Label* m_pSizeLabel = nullptr;
    engine::ProgressNode* m_pProgress = nullptr;
  };

  void AddPictures();
  void AddProgressBar();
  void ShowState(std::string_view key);
  void ShowProgress();

  void Start();
  // A request that cannot be sent is answered as a failed one.
  void Ask(const std::string& mark, const std::string& url);
  void OnPatchList(patch::Kind kind, const std::string& body);
  void OnListFile(const std::string& mark, const std::string& body);
  void CompareWhenComplete();
  void DownloadNext();
  void OnFile(const std::string& body);
  void Finish();

  View view_;
  int listsAwaited_ = 0;
  patch::Versions m_mapPathInfo;
  patch::Queue m_mapDownFile;  // The first is the one under way.
  std::uint64_t m_nAllFileSize = 0;
};
