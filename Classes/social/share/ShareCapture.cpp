/*
 * Renders the running scene into a picture file and passes such a file on to the platform's share
 * call. CaptureScene changes visibility for one drawing and then puts it back.
 */
#include "social/share/ShareCapture.h"

#include <vector>

#include "data/SystemData.h"
#include "engine/Engine.h"
#include "engine/render/RenderTexture.h"
#include "engine/services/Files.h"

namespace share {

std::string CaptureScene(std::string_view file, std::initializer_list<engine::Node*> hidden,
                         std::initializer_list<engine::Node*> pictureOnly) {
  engine::Scene* scene = engine::RunningScene();
  if (!scene) return {};
  // Notes each node's state before changing it. A node belongs in one list only: restoring runs in
  // the same order, so for a node in both the state noted last would win, and a visible one would
  // end up hidden.
  std::vector<std::pair<engine::Node*, bool>> before;
  for (engine::Node* node : hidden) {
    if (!node) continue;
    before.emplace_back(node, node->IsVisible());
    node->SetVisible(false);
  }
  for (engine::Node* node : pictureOnly) {
    if (!node) continue;
    before.emplace_back(node, node->IsVisible());
    node->SetVisible(true);
  }
  const auto picture = engine::Create<engine::RenderTexture>(engine::DesignSize(), 1.0F);
  picture->Render(*scene, {}, engine::color::kBlack);
  // Restored before saving, so a failed save cannot leave nodes changed.
  for (const auto& [node, visible] : before) node->SetVisible(visible);
  const std::string path = engine::Files::Get().WritablePath() + std::string(file);
  return picture->Save(path) ? path : std::string();
}

void SharePicture(const std::string& path, const std::string& title, const std::string& text, const std::string& link) {
  if (path.empty()) return;
  SocialShareInfo request{};
  request.kind = SocialType::Facebook;
  request.title = title;
  request.text = text;
  request.link = link;
  request.picturePath = path;
  GameData().ShareGame(request);
}

}  // namespace share
