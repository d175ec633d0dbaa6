/*
 * Runs the slides of the lobby's panels under one tag, so that a new slide stops the old one and
 * leaves the node's other actions alone.
 */
#include "lobby/panels/LobbyPanel.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr int kSlideTag = 255;

void Slide(Node& node, float delay, ActionRef slide) {
  node.StopActionByTag(kSlideTag);
  node.RunAction(act::Sequence(delay > 0 ? act::Delay(delay) : nullptr, std::move(slide)), kSlideTag);
}

}  // namespace

void LobbyPanel::runShowAction(Node& node, float seconds, Vec2 target, float delay) {
  node.SetVisible(true);
  Slide(node, delay, act::Ease(ease::SineIn, act::MoveTo(seconds, target)));
}

// Hides the node only once it has arrived; runShowAction makes it visible before any delay.
void LobbyPanel::runHideAction(Node& node, float seconds, Vec2 target, float delay) {
  Slide(node, delay, act::Sequence(act::Ease(ease::SineOut, act::MoveTo(seconds, target)), act::Hide()));
}
