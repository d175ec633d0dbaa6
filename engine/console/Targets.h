// How scripts and tests pick out what is on the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// A node of the running scene that is visible and at least partly on the screen.
struct Sighting {
  Node* node = nullptr;
  Rect box{};  // The part that is not cut off, in scene points.
  int depth = 0;
};

// Parents before their children, siblings from back to front.
std::vector<Sighting> VisibleNodes();

// The last of the visible nodes with that name, text or picture. A picture file may be given without its folder, and
// a line break as "\n". The text or picture of a fully transparent node does not count.
std::optional<Sighting> FindTarget(std::string_view target);

// A line for each visible node that has a name, a text or a picture.
std::string DescribeVisibleNodes();

}  // namespace engine
