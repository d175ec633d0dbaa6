#pragma once

#include <set>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Widget;
}

// Mixed into a layer: what it loads through this is released with it, once, unless another layer still uses it.
class ResAutoPool {
 public:
  ResAutoPool() = default;
  ResAutoPool(const ResAutoPool&) = delete;
  ResAutoPool& operator=(const ResAutoPool&) = delete;
  ~ResAutoPool();

  // A sprite sheet.
  void addListFile(const std::string& name);
  // Gives the name back; an empty one, with nothing loaded, unless it is a ".png" or ".jpg".
  std::string addImgFile(const std::string& name);
  // The root of a new copy of the layout; null when this pool has built it before.
  engine::Ref<engine::Widget> addUiFile(const std::string& name);

 private:
  std::set<std::string> sheets_;
  std::set<std::string> images_;
  std::set<std::string> layouts_;
};
