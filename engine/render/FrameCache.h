#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/services/Value.h"

namespace engine {

// The frames of the loaded sprite sheets, by name. Removing one leaves those who hold it unharmed.
class FrameCache {
 public:
  static FrameCache& Get();

  // Loads a sheet's property list (docs/asset-formats.md) and its texture, unless it is loaded already.
  // False, and reported, when either is missing or corrupt.
  bool AddSheet(std::string_view plistFile);
  // Starts reading the sheet's property list and decoding its picture on workers, for an AddSheet in a later frame
  // (TextureCache::Prefetch).
  void PrefetchSheet(std::string_view plistFile);
  void RemoveSheet(std::string_view plistFile);
  bool HasSheet(std::string_view plistFile) const { return sheets_.contains(plistFile); }
  // The picture file of a sheet that is loaded, or whose property list a prefetch has read; empty for any other.
  std::string PictureFileOf(std::string_view plistFile) const;

  // Null when there is none; nothing is reported.
  SpriteFrame* Find(std::string_view name) const;
  void Add(std::string_view name, Ref<SpriteFrame> frame);
  void Remove(std::string_view name);
  void Clear();

 private:
  using Frames = std::vector<Ref<SpriteFrame>>;

  std::map<std::string, Ref<SpriteFrame>, std::less<>> frames_;
  std::map<std::string, Frames, std::less<>> sheets_;
  std::map<std::string, std::string, std::less<>> pictureFiles_;  // Of the loaded sheets.
  std::set<std::string, std::less<>> reading_;      // Prefetched sheets whose property lists are on their way.
  std::map<std::string, Value, std::less<>> read_;  // And those that have come.
  int generation_ = 0;                              // Clear drops what is on its way.
};

// The loaded frame of that name, or else the whole picture file of that name. Null, and reported, when neither exists.
Ref<SpriteFrame> FindPicture(std::string_view name);
// Whether FindPicture has something to find. Nothing is loaded or reported.
bool HasPicture(std::string_view name);

}  // namespace engine
