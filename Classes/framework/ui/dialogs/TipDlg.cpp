/*
 * Builds a toast from a backdrop, a text and an icon around one centre, then leaves its whole life
 * to a single action sequence that ends by removing the node. The showTipDlg overloads attach it
 * to the running scene. Withdraw finds it again there by its name among the scene's direct
 * children.
 */
#include "framework/ui/dialogs/TipDlg.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "framework/config/Shortcuts.h"
#include "framework/ui/dialogs/DialogParts.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr int kToastZ = 265;
constexpr Vec2 kTravel{0, 90};
constexpr float kTravelSeconds = 0.3f;
constexpr float kRestSeconds = 1;
constexpr Size kSmallestBox{390, 120};

std::string_view IconOf(Tips_Type type) {
  constexpr std::string_view kIcons[] = {"Common_accept.png", "Common_alert.png", "Common_help.png", "Common_info.png",
                                         "Common_sad.png"};
  const auto index = static_cast<std::size_t>(type);  // Scripts pass any number.
  // A negative number becomes a huge index in the cast, so this one test covers both ends: -1 and
  // 7 both give the Info icon.
  return index < std::size(kIcons) ? kIcons[index] : IconOf(Tips_Type::Info);
}

}  // namespace

TipDlg* TipDlg::showTipDlg(std::string_view name, std::string_view text, Tips_Type type, Vec2 offset, bool plain) {
  Scene* scene = RunningScene();
  return scene ? scene->Add<TipDlg>({.z = kToastZ, .name = name}, DialogText(text, plain), type, offset) : nullptr;
}

TipDlg* TipDlg::showTipDlg(std::string_view name, std::string_view text, Tips_Type type, bool plain) {
  return showTipDlg(name, text, type, Vec2(), plain);
}

void TipDlg::Withdraw(const Node& node, std::string_view name) {
  // Without a parent, `node` belongs to no scene that could be searched, and nothing is removed.
  Node* scene = node.GetParent();
  if (!scene) return;
  while (scene->GetParent()) scene = scene->GetParent();
  // A copy, because RemoveChild changes the scene's own list while the loop runs.
  const std::vector<Ref<Node>> children = scene->GetChildren();
  for (const Ref<Node>& child : children) {
    if (child->GetName() == name && dynamic_cast<TipDlg*>(&*child)) scene->RemoveChild(&*child);
  }
}

void TipDlg::Init(std::string_view shownText, Tips_Type type, Vec2 offset) {
  // The toast is laid out 90 points below its resting place; the first move lifts it there.
  const Vec2 center = DesignCenter() - kTravel + offset;
  const TextStyle style{.font = LocFont(), .size = 23, .align = Align::Center, .box = {260, 0}};
  const float textHeight = std::trunc(Add<Label>({.at = center + Vec2(40, 0)}, shownText, style)->GetHeight());
  // A text 100 high gives a box of 160; one 40 high would give 100 and is raised to 120.
  AddDialogBackground(*this, center, {kSmallestBox.width, std::max(textHeight + 60, kSmallestBox.height)});
  Add<Sprite>({.at = center - Vec2(130, 0)}, IconOf(type));

  SetCascadeOpacity(true);
  SetOpacity(0);
  // The toast lasts 0.3 + 1 + 0.3 = 1.6 seconds.
  RunAction(Sequence(Spawn(MoveBy(kTravelSeconds, kTravel), FadeIn(kTravelSeconds)), Delay(kRestSeconds),
                     Spawn(MoveBy(kTravelSeconds, kTravel), FadeOut(kTravelSeconds)), RemoveSelf()));
}
