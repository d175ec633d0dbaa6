// Screens described in JSON files: see docs/layouts.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/Widget.h"

namespace engine {

struct Layout {
  Ref<Widget> root;
  // The sprite sheets that the layout uses. They have been loaded.
  std::vector<std::string> sheets;
};

// A missing or corrupt file is reported and gives an empty panel, so the root is never null.
Layout LoadLayout(std::string_view file);

// Reports that `root` lacks the child and adds `standIn` to it, hidden.
void AddStandIn(Node& root, std::string_view name, Ref<Node> standIn);

// The descendant of that name: `Require<Label>(*root, "Title").SetText(title);`
// When there is no T of that name it is reported, and a hidden one takes its place.
template <class T = Node>
T& Require(Node& root, std::string_view name) {
  if (T* found = root.FindDescendant<T>(name)) return *found;
  const Ref<T> standIn = Create<T>();
  AddStandIn(root, name, standIn);
  return *standIn;
}

}  // namespace engine
