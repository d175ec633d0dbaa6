/*
 * Pops up a title over tagged text and sizes the box to that text. The functions that take a key
 * fetch a page, ShowPage splits the title off it, and the longest showHelpLayer adds the window to
 * the running scene and shows it. Init can only give the box a provisional size, because the text
 * is not formatted until OnEnterFinished, which then sets the final one.
 */
#include "teach/help/CommonHelpLayer.h"

#include "framework/help/HelpDataManager.h"
#include "framework/ui/text/UbbRichText.h"
#include "teach/help/HelpStyle.h"

using namespace engine;

namespace {

constexpr float kShortestBody = 100;
constexpr float kTallestBody = 420;
constexpr float kHeightAroundBody = 130;

}  // namespace

CommonHelpLayer* CommonHelpLayer::showHelpLayer(std::string_view title, std::string_view body, std::string_view name,
                                                float bodyWidth, float margin) {
  Scene* scene = RunningScene();
  if (!scene) return nullptr;
  // With two modal windows open, this one gets kFirstWindowZ + 2.
  const int z = ModalManager::kFirstWindowZ + ModalManager::getInstance()->getModalCount();
  auto* window = scene->Add<CommonHelpLayer>({.z = z, .name = name.empty() ? "common_helplayer" : name}, title, body,
                                             bodyWidth, margin);
  window->ShowLayer();
  return window;
}

CommonHelpLayer* CommonHelpLayer::showHelpLayer(std::string_view helpKey, float bodyWidth, float margin) {
  return ShowPage(HelpDataManager::getInstance()->getHelpData(helpKey), bodyWidth, margin);
}

CommonHelpLayer* CommonHelpLayer::showChampionHelpLayer(std::string_view helpKey) {
  return ShowPage(HelpDataManager::getInstance()->getChampionData(helpKey), kUsualWidth, kUsualMargin);
}

CommonHelpLayer* CommonHelpLayer::ShowPage(std::string_view page, float bodyWidth, float margin) {
  const std::size_t titleEnd = page.find('\n');
  // A page without a line break is all body and gets an empty title. Otherwise the break itself
  // belongs to neither part.
  if (titleEnd == std::string_view::npos) return showHelpLayer({}, page, {}, bodyWidth, margin);
  return showHelpLayer(page.substr(0, titleEnd), page.substr(titleEnd + 1), {}, bodyWidth, margin);
}

void CommonHelpLayer::Init(std::string_view title, std::string_view body, float bodyWidth, float margin) {
  ModalLayerEx::Init();
  SetLayerType(LayerAppearType::Pop);
  addListFile("NormalTex.bundle/CommonHelp/CommonHelp_res.plist");
  margin_ = margin;
  panel_ = Add<NineSlice>({.at = DesignCenter()}, "Common_Bg_Common.png");
  titleLabel_ = panel_->Add<Label>({}, title, help_style::Text(32, help_style::kYellow));
  bodyText_ = panel_->AddChild(UbbRichText::createWithUbbString(body), {.anchor = anchor::kTopLeft});
  bodyText_->SetWrapWidth(bodyWidth);
  setLayerSize({520, 160});
}

void CommonHelpLayer::setLayerSize(Size size) {
  const float titleRoom = size.width - 100;
  panel_->SetContentSize(size);
  SetTouchRect(Rect::Around(DesignCenter(), size));
  titleLabel_->SetPosition({size.width / 2, size.height - 50});
  // A title that is too wide shrinks to the box's width less 100: in a box 680 wide, a title of
  // 725 is scaled by 580 / 725 = 0.8.
  titleLabel_->SetScale(titleLabel_->GetWidth() > titleRoom ? titleRoom / titleLabel_->GetWidth() : 1);
  bodyText_->SetPosition({margin_, size.height - 80});
}

void CommonHelpLayer::OnEnterFinished() {
  bodyText_->Format();
  const Size body = bodyText_->GetContentSize();
  if (body.height > kTallestBody) bodyText_->SetScale(kTallestBody / body.height);
  // The clamp matches the scaling above: text 600 high is scaled by 0.7 to 420 and gets a box 550
  // high, while text of 50 still gets 230.
  setLayerSize({body.width + 2 * margin_, std::clamp(body.height, kShortestBody, kTallestBody) + kHeightAroundBody});
}
