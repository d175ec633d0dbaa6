#include "framework/ui/modal/ModalLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/config/Shortcuts.h"
#include "framework/ui/modal/ModalManager.h"

using namespace engine;
using namespace engine::act;

bool ModalLayer::Init() {
  CreatListen();
  return true;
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

void ModalLayerEx::ShowLayer() {
  PlaySound("Sound.bundle/achieve.mp3");
  SetPosition(path_.origin);
  if (type_ == LayerAppearType::Pop) SetScale(0.1f);
  RunAction(Sequence(AppearAnimation(), Call([this] { ShowLayerCallBack(); })));
}

engine::ActionRef ModalLayerEx::PopAnimation() {
  return Sequence(ScaleTo(0.1f, 1), ScaleTo(0.15f, 0.76f), ScaleTo(0.07f, 1), ScaleTo(0.06f, 0.95f), ScaleTo(0.05f, 1),
                  ScaleTo(0.02f, 0.99f), ScaleTo(0.01f, 1));
}

void ModalLayerEx::ShowLayerCallBack() {
  touchable_ = !hiding_;
  ShowLayerUp();
}

void ModalLayerEx::HideLayerDown() {
  if (std::exchange(hiding_, true)) return;
  touchable_ = false;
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
