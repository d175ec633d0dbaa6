#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/Singleton.h"

namespace engine {
class Widget;
}

// Counts the users of every sprite sheet, image and layout, and drops a file from the engine's caches with its last
// one. Layers use it through ResAutoPool. A file that cannot be loaded is counted all the same.
class USResList : public Singleton<USResList> {
 public:
  USResList();

  // A sheet also counts as a user of its texture.
  void addListFile(const std::string& name, bool load = true);
  void removeListFile(const std::string& name);
  void addImgFile(const std::string& name, bool load = true);
  void removeImgFile(const std::string& name);
  // Builds the layout anew at every call. It counts as a user of its sheets.
  engine::Ref<engine::Widget> addUiFile(const std::string& name);
  void removeUiFile(const std::string& name);

  // As the sheet names it, or with the sheet's folder in front.
  static std::string getTexFileNameFormPlist(const std::string& name, bool fullPath);

  // Loads one of the sheets that stay for the whole run and gives false; true once none is left.
  bool CheckAndReloadRes();

 private:
  class UseCounts {
   public:
    // Whether it is the first use.
    bool Add(const std::string& name) { return ++counts_[name] == 1; }
    // Whether it was the last use.
    bool Remove(const std::string& name);

   private:
    std::map<std::string, int> counts_;
  };

  UseCounts sheets_;
  UseCounts images_;
  UseCounts layouts_;
  // Of the files in use. Remembering spares a parse, and a patch may replace the file meanwhile.
  std::map<std::string, std::string> textureOfSheet_;
  std::map<std::string, std::vector<std::string>> sheetsOfLayout_;
  // Taken from the back.
  std::vector<std::string> preloads_;
};
