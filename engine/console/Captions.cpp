/*
 * Measures the captions of visible buttons and reports those whose letters leave the button's
 * face. DescribeCrampedCaptions walks the visible nodes and finds captions in two ways: as the
 * title of a widget button, or as a label with a button among its ancestors. Both go to Complaint,
 * which brings the letters into world space and compares boxes there, so the two boxes it is given
 * must share that space.
 */
#include "engine/console/Captions.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/console/Targets.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Menu.h"

namespace engine {
namespace {

constexpr float kTolerance = 0.5f;

bool IsButton(const Node& node) { return dynamic_cast<const MenuItem*>(&node) || dynamic_cast<const Button*>(&node); }

// The search begins at the parent and stops at the nearest button, so with nested buttons the
// inner one counts.
const Node* ButtonHolding(const Node& label) {
  for (const Node* above = label.GetParent(); above; above = above->GetParent()) {
    if (IsButton(*above)) return above;
  }
  return nullptr;
}

// In the label's own points: from the start of each line to the end of its last letter, and from the bottom of the
// lowest line to the top of the highest.
std::optional<Rect> LetterBox(const Label& label) {
  const TextLayout& layout = label.GetLayout();
  std::optional<Rect> box;
  for (const PlacedLetter& letter : layout.letters) {
    // Blanks show nothing, and one at the end of a line would widen the box. A text of blanks
    // alone yields no box and so no complaint.
    if (letter.code == U' ' || letter.code == U'\n' || letter.code == U'\u3000') continue;
    const Rect line(letter.pen.x, letter.pen.y - kDescent * layout.fontSize, letter.advance,
                    kLineHeight * layout.fontSize);
    box = box ? box->Union(line) : line;
  }
  return box;
}

// What the button shows of itself: the picture of its state, which may be larger or smaller than the button.
Rect Shown(const Node& button) {
  const auto* item = dynamic_cast<const MenuItem*>(&button);
  if (!item) return button.GetWorldBox();
  std::optional<Rect> box;
  for (const auto state : {MenuItem::State::Normal, MenuItem::State::Selected, MenuItem::State::Disabled}) {
    const Node* image = item->GetImage(state);
    // Hidden pictures are passed over, so only those on show count. When none is left, the
    // button's own box stands in.
    if (!image || !image->IsVisible() || image->GetContentSize().IsEmpty()) continue;
    box = box ? box->Union(image->GetWorldBox()) : image->GetWorldBox();
  }
  return box.value_or(button.GetWorldBox());
}

// A button of 200 by 60 has a rim of 6, so its face runs from 7.5 to 192.5 across and from 5.5 to
// 54.5 upwards, tolerance included. From a height of 80 on, the rim stays at 8.
Rect Face(const Rect& button) {
  const float rim = std::min(kCaptionRimShare * button.height, kCaptionLongestRim);
  return button.Grown(-kCaptionSideMargin, -rim).Grown(kTolerance, kTolerance);
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.MinX() >= outer.MinX() && inner.MaxX() <= outer.MaxX() && inner.MinY() >= outer.MinY() &&
         inner.MaxY() <= outer.MaxY();
}

std::string Complaint(const Label& label, const Affine& toWorld, const Node& button, const Rect& buttonBox) {
  if (label.GetText().empty() || label.GetDisplayedColor().a == 0) return {};
  const std::optional<Rect> letters = LetterBox(label);
  if (!letters) return {};
  // Bounds gives an upright box, so a turned caption is measured by the box around it.
  const Rect shown = toWorld.Bounds(*letters);
  if (Inside(shown, Face(buttonBox))) return {};
  std::string text = label.GetText();
  // Keeps each complaint on a single line of the report.
  std::ranges::replace(text, '\n', ' ');
  return fmt::format("text=\"{}\" letters={:.0f},{:.0f},{:.0f},{:.0f} button=\"{}\" box={:.0f},{:.0f},{:.0f},{:.0f}\n",
                     text, shown.x, shown.y, shown.width, shown.height, button.GetName(), buttonBox.x, buttonBox.y,
                     buttonBox.width, buttonBox.height);
}

}  // namespace

std::string DescribeCrampedCaptions() {
  std::string text;
  for (const Sighting& sighting : VisibleNodes()) {
    const Node& node = *sighting.node;
    if (auto* button = dynamic_cast<Button*>(sighting.node)) {
      // Read from right to left: the title's own transform comes first, then the shift to the
      // middle of the button's content, then the button's place in the world.
      const Affine toWorld = node.GetWorldTransform() * Affine::Translation(node.GetContentCenter());
      text += Complaint(button->Title(), toWorld * button->Title().GetTransform(), node, node.GetWorldBox());
    }
    const auto* label = dynamic_cast<const Label*>(&node);
    const Node* button = label ? ButtonHolding(*label) : nullptr;
    if (!button || !button->IsVisible()) continue;
    const Rect buttonBox = Shown(*button);
    if (!buttonBox.Contains(node.GetWorldBox().Center())) continue;
    text += Complaint(*label, node.GetWorldTransform(), *button, buttonBox);
  }
  return text;
}

}  // namespace engine
