#pragma once

#include <string>

#include "tools/stages/authoring/Card.h"

namespace stages {

// The Lua module that tells the champion screens which opponents and stages there are.
class LuaCatalogue {
 public:
  static constexpr const char* kPath = "lua.bundle/champion/CardData.lua";

  void Add(const Card& card);
  // Lists the cards by rising id, which is the order of play.
  std::string Text() const;

 private:
  std::map<int, std::string> entries_;
};

}  // namespace stages
