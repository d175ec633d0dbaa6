/*
 * Finds and describes what the running scene shows. VisibleNodes settles pending layouts and walks
 * the tree into a flat list of sightings; FindTarget and DescribeVisibleNodes each take a fresh
 * list. Sightings hold plain node pointers, so use them before the scene changes.
 */
#include "engine/console/Targets.h"

#include <fmt/format.h>

#include "engine/scene/Director.h"

namespace engine {
namespace {

// `window` is the part of the screen still open to this branch. It is passed by value, so a node's
// clip box narrows it for its own subtree and not for its siblings.
void Collect(Node& node, const Affine& parentToWorld, Rect window, int depth, std::vector<Sighting>& seen) {
  if (!node.IsVisible()) return;
  const Affine toWorld = parentToWorld * node.GetTransform();
  if (const auto clip = node.GetClipBox()) window = window.Intersection(toWorld.Bounds(*clip));
  if (window.IsEmpty()) return;
  const Rect box = toWorld.Bounds(node.GetContentRect());
  const Rect shown = box.Intersection(window);
  // A node without a size is a mere point.
  if (node.GetContentSize().IsEmpty() ? window.Intersects(box) : !shown.IsEmpty())
    seen.push_back({&node, shown, depth});
  // Reached even when the node itself lies off the screen, since its children may lie on it.
  for (const auto& child : node.GetChildren()) Collect(*child, toWorld, window, depth + 1, seen);
}

std::string OnOneLine(std::string_view text) {
  std::string line;
  for (const char letter : text) {
    if (letter == '\n') {
      line += "\\n";
    } else if (letter != '\r') {
      line += letter;
    }
  }
  return line;
}

bool IsTransparent(const Node& node) { return node.GetDisplayedColor().a == 0; }

bool Matches(const Node& node, std::string_view target) {
  if (node.GetName() == target) return true;
  const std::string_view picture = node.ShownPicture();
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole picture name is
  // compared. Escaping both texts lets a real line break match one typed as "\n".
  const bool showsIt = picture == target || picture.substr(picture.rfind('/') + 1) == target ||
                       OnOneLine(node.ShownText()) == OnOneLine(target);
  return showsIt && !IsTransparent(node);
}

std::string Labels(const Node& node) {
  std::string labels;
  const auto append = [&](std::string_view kind, std::string_view value) {
    if (!value.empty()) labels += fmt::format("{}=\"{}\" ", kind, OnOneLine(value));
  };
  append("name", node.GetName());
  if (IsTransparent(node)) return labels;
  append("picture", node.ShownPicture());
  append("text", node.ShownText());
  return labels;
}

}  // namespace

std::vector<Sighting> VisibleNodes() {
  // Must come before the walk, or the boxes could stem from an outdated layout.
  RunRequestedLayouts();
  std::vector<Sighting> seen;
  if (RunningScene()) Collect(*RunningScene(), {}, {Vec2(), DesignSize()}, 0, seen);
  return seen;
}

std::optional<Sighting> FindTarget(std::string_view target) {
  if (target.empty()) return std::nullopt;
  const std::vector<Sighting> seen = VisibleNodes();
  // Goes backwards because later siblings are drawn in front.
  for (auto sighting = seen.rbegin(); sighting != seen.rend(); ++sighting) {
    if (Matches(*sighting->node, target)) return *sighting;
  }
  return std::nullopt;
}

std::string DescribeVisibleNodes() {
  std::string text;
  for (const auto& [node, box, depth] : VisibleNodes()) {
    const std::string labels = Labels(*node);
    if (labels.empty()) continue;
    // Pads an empty string to indent by depth: a node at depth 3 gets six blanks.
    text += fmt::format("{:{}}{}box={:.0f},{:.0f},{:.0f},{:.0f}\n", "", 2 * depth, labels, box.x, box.y, box.width,
                        box.height);
  }
  return text;
}

}  // namespace engine
