#include "framework/ui/modal/ModalLayer.h"

#include <algorithm>
#include <functional>

#include "engine/actions/Actions.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Widget.h"
#include "framework/config/Shortcuts.h"
#include "framework/ui/modal/ModalManager.h"

using namespace engine;
using namespace engine::act;

namespace {

// The pictures of the buttons that close a window or lead back out of it.
constexpr std::string_view kBackPictures[] = {"Common_Bt_Close_Normal.png", "Common_Bt_Back_Normal.png",
                                              "bt_close_nor.png", "close_new_1.png", "Slots_Close_N.png"};

bool IsBackPicture(std::string_view picture) {
  return std::ranges::find(kBackPictures, picture) != std::end(kBackPictures);
}

std::string_view PictureOf(const Node& node) {
  if (const auto* item = dynamic_cast<const MenuItem*>(&node)) {
    return item->GetImage() ? item->GetImage()->ShownPicture() : std::string_view();
  }
  const auto* widget = dynamic_cast<const Widget*>(&node);
  return widget && widget->IsTouchEnabled() ? widget->ShownPicture() : std::string_view();
}

// Walks the shown nodes under `node` from the front to the back, as a finger finds them, until `visit` says stop.
// Windows inside others are not entered: they answer for themselves. Leaving windows count as gone.
bool FrontToBack(Node& node, const std::function<bool(Node&)>& visit) {
  const auto& children = node.GetChildren();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    Node& shown = **child;
    const auto* window = dynamic_cast<const ModalLayer*>(&shown);
    if (!shown.IsVisible() || (window && window->IsLeaving())) continue;
    if (visit(shown)) return true;
    if (!window && FrontToBack(shown, visit)) return true;
  }
  return false;
}

// A window may open another among its own parts, which is then in front of it.
ModalLayer* FrontWindow(Node& node) {
  ModalLayer* front = nullptr;
  FrontToBack(node, [&](Node& shown) { return (front = dynamic_cast<ModalLayer*>(&shown)) != nullptr; });
  if (!front) return nullptr;
  ModalLayer* inner = FrontWindow(*front);
  return inner ? inner : front;
}

Node* FindBackButton(const Node& window) {
  Node* button = nullptr;
  FrontToBack(const_cast<Node&>(window), [&](Node& node) {
    if (IsBackPicture(PictureOf(node))) button = &node;
    return button != nullptr;
  });
  return button;
}

// As a finger would: nothing when the button or its menu is switched off, or it is not shown.
void Press(Node& button) {
  if (!button.IsShown()) return;
  if (auto* item = dynamic_cast<MenuItem*>(&button)) {
    const auto* menu = dynamic_cast<const Menu*>(item->GetParent());
    if (!menu || menu->IsEnabled()) item->Activate();
  } else if (auto* widget = dynamic_cast<Widget*>(&button)) {
    widget->Click();
  }
}

}  // namespace

bool ModalLayer::Init() {
  CreatListen();
  ListenForBackKey();
  return true;
}

void ModalLayer::OnBackKey() {
  Scene* scene = RunningScene();
  if (!scene) return;
  ModalLayer* front = FrontWindow(*scene);
  if (!front) {
    if (IsLeaving() && closedByBackKey_) Input::Get().ConsumeKey();
    return;
  }
  if (front != this || PassesBackKey()) return;
  Input::Get().ConsumeKey();
  TakeBackKey();
  closedByBackKey_ = IsLeaving();
}

ModalLayerEx::~ModalLayerEx() { ModalManager::getInstance()->EarseRemovedLayer(GetName(), GetZ()); }

void ModalLayerEx::SetLayerType(LayerAppearType type) {
  const Vec2 above(0, DesignSize().height);
  type_ = type;
  path_ = {};
  if (type == LayerAppearType::Slide) path_ = {.origin = -above, .removed = -above};
  if (type == LayerAppearType::Drop) path_ = {.origin = above, .removed = -above};
}

void ModalLayerEx::CloseWindow() {
  // A newer window may have taken the name while this one is hiding.
  if (!hiding_) ModalManager::getInstance()->RemoveModalLayer(GetName());
}

bool ModalLayerEx::OnTouchBegan(const Touch& touch) {
  if (touchable_ && touchRect_ != Rect() && !touchRect_.Contains(touch.location)) TouchLayerOutSide();
  return true;
}

void ModalLayerEx::TakeBackKey() {
  if (Node* button = backButton_ ? backButton_.Get() : FindBackButton(*this)) return Press(*button);
  if (touchable_ && touchRect_ != Rect()) TouchLayerOutSide();
}

void ModalLayerEx::ShowLayer() {
  HoldTouches(false);
  PlaySound("Sound.bundle/achieve.mp3");
  SetPosition(path_.origin);
  if (type_ == LayerAppearType::Pop) SetScale(0.1f);
  RunAction(Sequence(AppearAnimation(), Call([this] { ShowLayerCallBack(); })));
}

engine::ActionRef ModalLayerEx::PopAnimation() {
  return Sequence(ScaleTo(0.1f, 1), ScaleTo(0.15f, 0.76f), ScaleTo(0.07f, 1), ScaleTo(0.06f, 0.95f), ScaleTo(0.05f, 1),
                  ScaleTo(0.02f, 0.99f), ScaleTo(0.01f, 1));
}

// A window closed while it appeared has not appeared for the player: what it would start now would outlive it.
void ModalLayerEx::ShowLayerCallBack() {
  touchable_ = !hiding_;
  if (!hiding_) ShowLayerUp();
}

void ModalLayerEx::HideLayerDown() {
  if (std::exchange(hiding_, true)) return;
  touchable_ = false;
  // Its buttons stay under the finger as it leaves, and would repeat what closed it.
  HoldTouches(true);
  RunAction(Sequence(HideAnimation(), Call([this] { HideLayerFinishCallBack(); })));
}

ActionRef ModalLayerEx::AppearAnimation() const {
  constexpr float kBounceHeight = 40;
  switch (type_) {
    case LayerAppearType::Slide:
      return Ease(ease::ExponentialOut, MoveTo(0.5f, path_.showed));
    case LayerAppearType::Drop:
      return Sequence(MoveTo(0.25f, path_.showed - Vec2(0, kBounceHeight)),
                      JumpTo(0.15f, path_.showed, kBounceHeight, 1));
    case LayerAppearType::Pop:
      return PopAnimation();
    case LayerAppearType::None:
      break;
  }
  return nullptr;
}

ActionRef ModalLayerEx::HideAnimation() {
  switch (type_) {
    case LayerAppearType::Slide:
      return Sequence(Call([this] { HideLayerEnterCallBack(); }),
                      Ease(ease::ExponentialOut, MoveTo(0.4f, path_.removed)));
    case LayerAppearType::Drop:
      return Sequence(JumpTo(0.15f, path_.showed, 50, 1), Ease(ease::BackOut, MoveTo(0.3f, path_.removed)));
    case LayerAppearType::Pop:
      return Sequence(ScaleTo(0.15f, 1.3f), Spawn(ScaleTo(0.15f, 0.01f), FadeTo(0.15f, 100)));
    case LayerAppearType::None:
      break;
  }
  return nullptr;
}
