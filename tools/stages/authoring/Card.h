#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/stage/MapData.h"
#include "framework/stage/ports/StageFileSource.h"
#include "rules/stage/logic/CHeroBaseLogic.h"

namespace stages {

// One opponent's source file, turned into the files that the game reads. While it lives it is the game's source of
// stage files, so keep one at a time. A fault in the source throws std::runtime_error.
class Card final : private StageFileSource {
 public:
  explicit Card(const std::filesystem::path& source);
  ~Card();

  int Id() const { return id_; }
  // The level of the portrait's frame, 0 to 3.
  int Frame() const { return frame_; }
  // The number of the portrait's picture.
  int Icon() const { return icon_; }
  const std::vector<MapData>& Stages() const { return stages_; }
  // By their paths in the resource tree.
  const std::map<std::string, std::string>& Files() const { return files_; }

  // The stage's logic, loaded, on a table of its own.
  std::unique_ptr<HERO_ZONE::CHeroBaseLogic> Open(const MapData& stage) const;

 private:
  std::string ReadResource(const std::string& path) override;
  void AddStage(tinyxml2::XMLElement& stage);
  void AddLayout(tinyxml2::XMLElement& stage, const std::string& name);

  int id_ = 0;
  int frame_ = 0;
  int icon_ = 0;
  std::unique_ptr<tinyxml2::XMLDocument> list_;
  std::vector<MapData> stages_;
  std::map<std::string, std::string> files_;
};

}  // namespace stages
