#pragma once

#include <string>
#include <string_view>

#include "framework/base/FileStream.h"
#include "framework/core/Singleton.h"

// The help pages' texts, from the entry "<language code>/<key>.txt" of a packed container. Lines end in line feeds.
// A missing entry gives a sentence that asks for it.
class HelpDataManager : public Singleton<HelpDataManager> {
 public:
  HelpDataManager();

  std::string getHelpData(std::string_view key) const;
  std::string getChampionData(std::string_view key) const;

 private:
  FileStream help_;
  FileStream champion_;
};
