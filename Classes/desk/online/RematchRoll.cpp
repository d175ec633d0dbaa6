/*
 * Rolls random user heads through a clipped window, a quarter of a second each, until the owner
 * supplies the opponent's. Init starts the first move; the callback at the end of a move swaps the
 * frames and starts the next, so two sprites are enough.
 */
#include "desk/online/RematchRoll.h"

#include "framework/tool/JxTool.h"
#include "framework/ui/ClippingNodeEx.h"
#include "framework/ui/UiKit.h"

using namespace engine;

namespace {

constexpr Size kWindow{72, 72};
constexpr Size kHead{68, 68};
constexpr float kMoveSeconds = 0.25F;

void SetHead(Sprite& sprite, Ref<SpriteFrame> head) {
  sprite.SetFrame(std::move(head));
  sprite.SetContentSize(kHead);
}

}  // namespace

void RematchRoll::Init(Callbacks callbacks) {
  callbacks_ = std::move(callbacks);
  Node* window = AddChild(ClippingNodeEx::createPolygon({Vec2(), kWindow}), {.at = -kWindow.Center()});
  strip_ = window->Add<Node>();
  coming_ = strip_->Add<Sprite>({.at = {-kWindow.width, 0}, .name = "headName1"});
  going_ = strip_->Add<Sprite>({.name = "headName2"});
  SetHead(*coming_, JxTool::RandUserHead(false));
  SetHead(*going_, JxTool::RandUserHead(false));
  Move();
}

void RematchRoll::Move() {
  strip_->SetPosition(kWindow.Center());
  strip_->RunAction(
      act::Sequence(act::MoveBy(kMoveSeconds, {kWindow.width, 0}), act::Call([this] { NewActionCallBack(); })));
}

void RematchRoll::NewActionCallBack() {
  if (m_bRollFinished) return callbacks_.landed();
  const Ref<SpriteFrame> opponent = callbacks_.opponent();
  m_bRollFinished = opponent != nullptr;
  // The head now in the middle goes to going_ before coming_ gets a new one; Move then puts the
  // strip back, and the picture does not jump.
  SetHead(*going_, coming_->GetFrame());
  SetHead(*coming_, m_bRollFinished ? opponent : JxTool::RandUserHead(false));
  Move();
}
