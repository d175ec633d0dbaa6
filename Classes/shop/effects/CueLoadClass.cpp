/*
 * Starts background loads of effect sheets and answers whether a cue's frames can be used now.
 * LoadCueRes enters the texture number in pending_ and AddCueRes starts the load;
 * CueLoadAsyncCallback takes the number out again, adds the frames and notifies. A sheet of a
 * cue's own counts as ready only when both its picture and its frames are in.
 */
#include "shop/effects/CueLoadClass.h"

#include <algorithm>

#include "data/SystemData.h"
#include "engine/core/Log.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "framework/core/Notification.h"
#include "shop/effects/CueEffect.h"

using namespace engine;

namespace {

constexpr std::uint8_t kOwnSheetGrade = static_cast<std::uint8_t>(CueLvShowType::SSS);

}  // namespace

std::string CueLoadClass::GetCueResPath(int texture, bool picture) {
  return fmt::format("NormalTex.bundle/CueEffect/CueEffect_{}.{}", texture, picture ? "png" : "plist");
}

bool CueLoadClass::bHaveLoadRes(int texture) { return TextureCache::Get().Find(GetCueResPath(texture, true)); }

bool CueLoadClass::LoadCueRes(int cueId) {
  const PropTypeInfoEX* cue = GameData().GetPropInfo(cueId);
  if (!cue) return false;
  if (cue->displayGrade < kOwnSheetGrade) return true;  // The common sheet, always loaded.
  const int texture = CueEffect::TextureNumber(*cue);
  if (bHaveLoadRes(texture)) {
    // Loaded by someone else before this class had the chance to add its frames.
    const std::string sheet = GetCueResPath(texture, false);
    return FrameCache::Get().HasSheet(sheet) || FrameCache::Get().AddSheet(sheet);
  }
  // A number still pending starts no second load. It is entered before the load starts, so that
  // the callback finds it and sends the notification.
  if (std::ranges::find(pending_, texture) == pending_.end()) {
    pending_.push_back(texture);
    AddCueRes(texture);
  }
  return false;
}

void CueLoadClass::AddCueRes(int texture) {
  TextureCache::Get().LoadInBackground(GetCueResPath(texture, true), [texture](Texture* loaded) {
    getInstance()->CueLoadAsyncCallback(texture, loaded);
  });
}

void CueLoadClass::CueLoadAsyncCallback(int texture, Texture* loaded) {
  const auto waiting = std::ranges::find(pending_, texture);
  const bool told = waiting != pending_.end();
  // Taken out on failure too, so a later LoadCueRes can try again. A number loaded through
  // AddCueRes alone is not in the list: its frames are added without a notification.
  if (told) pending_.erase(waiting);
  if (!loaded) {
    LogWarning("The effect sheet of cue {} did not load", texture);
    return;
  }
  FrameCache::Get().AddSheet(GetCueResPath(texture, false));
  if (told) PushNotification(CueEffect::kLoadFinish, texture);
}
