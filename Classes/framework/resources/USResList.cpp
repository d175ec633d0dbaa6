/*
 * Keeps use counts along a chain: a layout uses its sheets, and a sheet uses its texture. Every
 * add must be matched by one remove, which walks the same chain. The two maps hold the names found
 * at the first add, so that the removal reaches the same entries even if the file has changed
 * since.
 */
#include "framework/resources/USResList.h"

#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Files.h"
#include "engine/services/Plist.h"
#include "engine/widgets/Layout.h"

bool USResList::UseCounts::Remove(const std::string& name) {
  const auto entry = counts_.find(name);
  // An unknown name gives false and changes nothing. A count of 2 drops to 1 and gives false; a
  // count of 1 drops to 0, loses its entry and gives true.
  if (entry == counts_.end() || --entry->second > 0) return false;
  counts_.erase(entry);
  return true;
}

USResList::USResList()
    : preloads_{"NormalTex.bundle/CommonRes/CommonRes_1.plist", "NormalTex.bundle/CommonRes/CommonRes_2.plist",
                "NormalTex.bundle/PropItem/PropItem_1.plist",   "NormalTex.bundle/PropItem/PropItem_2.plist",
                "NormalTex.bundle/PropItem/PropItem_3.plist",   "NormalTex.bundle/PropItem/PropItem_4.plist",
                "NormalTex.bundle/CueEffect/CueEffect_0.plist", "lua.bundle/CpCardImg/cp_card_icon.plist"} {}

void USResList::addListFile(const std::string& name, bool load) {
  engine::FrameCache& frames = engine::FrameCache::Get();
  if (load) frames.AddSheet(name);
  if (sheets_.Add(name)) {
    // A large property list takes milliseconds to parse: one that the frame cache has read is not read again.
    const std::string known = frames.PictureFileOf(name);
    textureOfSheet_[name] = known.empty() ? getTexFileNameFormPlist(name, true) : known;
  }
  // Counted at every call, not just the first, because removeListFile takes one use off the
  // texture each time.
  addImgFile(textureOfSheet_[name], false);
}

void USResList::removeListFile(const std::string& name) {
  const auto known = textureOfSheet_.find(name);
  // Must come before the erase below, which destroys the remembered name.
  removeImgFile(known != textureOfSheet_.end() ? known->second : getTexFileNameFormPlist(name, true));
  if (!sheets_.Remove(name)) return;
  textureOfSheet_.erase(name);
  engine::FrameCache::Get().RemoveSheet(name);
}

void USResList::addImgFile(const std::string& name, bool load) {
  // Add stands first so that the use is counted even when `load` is false.
  if (images_.Add(name) && load) engine::TextureCache::Get().Load(name);
}

void USResList::removeImgFile(const std::string& name) {
  if (images_.Remove(name)) engine::TextureCache::Get().Remove(name);
}

engine::Ref<engine::Widget> USResList::addUiFile(const std::string& name) {
  const engine::Layout layout = engine::LoadLayout(name);
  if (layouts_.Add(name)) sheetsOfLayout_[name] = layout.sheets;
  // Uses the remembered list and not the one just read, since removeUiFile will release the
  // remembered one.
  for (const std::string& sheet : sheetsOfLayout_[name]) addListFile(sheet, false);
  return layout.root;
}

void USResList::removeUiFile(const std::string& name) {
  const auto known = sheetsOfLayout_.find(name);
  if (known == sheetsOfLayout_.end()) return;
  for (const std::string& sheet : known->second) removeListFile(sheet);
  if (layouts_.Remove(name)) sheetsOfLayout_.erase(known);
}

std::string USResList::getTexFileNameFormPlist(const std::string& name, bool fullPath) {
  const std::string texture = engine::LoadPlist(name)["metadata"]["textureFileName"].AsString();
  // Without a texture entry, "a/b.plist" gives "a/b.png", folder included, whatever `fullPath`
  // says.
  if (texture.empty()) return name.substr(0, name.rfind('.')) + ".png";
  return fullPath ? engine::Files::Beside(name, texture) : texture;
}

bool USResList::CheckAndReloadRes() {
  if (preloads_.empty()) return true;
  // One sheet per call: the eight names take eight calls that give false, and the ninth gives
  // true.
  addListFile(preloads_.back(), true);
  preloads_.pop_back();
  return false;
}
