/*
 * Reads a cue's effect from the dictionary and plays it as looping sprites, with an optional
 * particle emitter, beside the cue's picture. StartCueEffect clears the previous run and then
 * plays at once or, while the frames are not yet loaded, waits for kLoadFinish, whose handler
 * starts it again from config_. StartCueEffectLocal goes straight to Play without the dictionary
 * or the loader. Sprites and emitter are held by weak references, because they belong to the
 * picture's parent and can vanish before this node does.
 */
#include "shop/effects/CueEffect.h"

#include <algorithm>
#include <array>

#include "data/SystemData.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Animation.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "framework/base/FormatText.h"
#include "framework/config/GameConfig.h"
#include "shop/effects/CueLoadClass.h"

using namespace engine;

namespace {

constexpr int kLowestGrade = static_cast<int>(CueLvShowType::A);
constexpr int kOwnSheetGrade = static_cast<int>(CueLvShowType::SSS);
constexpr int kSpecialGrade = static_cast<int>(CueLvShowType::Special);
constexpr std::uint8_t kPocketEffectKind = 4;
constexpr float kEffectScale = 3;  // The dictionary's points to the picture's.
constexpr float kParticleScale = 2.6f;
constexpr float kTipInset = 52;  // From the picture's right end, in its points.
constexpr int kParticleZ = 10;

const Value& Dictionary() { return GameConfig::getInstance()->getcueEffectFile(); }

// Cues of grades A, S and SS share one entry per grade, so every A cue reads key "2". An SSS cue
// has an entry under its own id. A special cue uses the cue it rises from, and only here does the
// skin count: source 1200 gives "1200" for skin 0 and "1200_2" for skin 2.
std::string EntryKey(const PropTypeInfoEX& cue, int skin) {
  if (cue.displayGrade < kOwnSheetGrade) return std::to_string(cue.displayGrade);
  if (cue.displayGrade == kOwnSheetGrade) return std::to_string(cue.id);
  return skin == 0 ? std::to_string(cue.riseSource) : fmt::format("{}_{}", cue.riseSource, skin);
}

// Frame `frame` of animation `effect`, both from 1.
std::string FrameName(int grade, int texture, int skin, int effect, int frame) {
  // Grades A and S have a single run of frames, so the effect number makes no difference to them.
  // From SSS up all numbers count: texture 1200, skin 0, effect 1, frame 3 gives
  // "CueEffect1200_0_1/CueEffect1200_0_1 (3).png".
  switch (grade) {
    case static_cast<int>(CueLvShowType::A):
      return FormatText("CueEffect_A (%d).png", frame);
    case static_cast<int>(CueLvShowType::S):
      return FormatText("CueEffect_S (%d).png", frame);
    case static_cast<int>(CueLvShowType::SS):
      return FormatText("CueEffect_SS_%d/CueEffect_SS_%d (%d).png", effect, effect, frame);
    default:
      return FormatText("CueEffect%d_%d_%d/CueEffect%d_%d_%d (%d).png", texture, skin, effect, texture, skin, effect,
                        frame);
  }
}

}  // namespace

CueEffect::CueEffect() { AddObNotification(kLoadFinish); }

CueEffect::~CueEffect() = default;

Ref<CueEffect> CueEffect::create() { return Create<CueEffect>(); }

int CueEffect::TextureNumber(const PropTypeInfoEX& cue) {
  return cue.displayGrade == kSpecialGrade ? cue.riseSource : cue.id;
}

// Only keys present in the entry overwrite the config; the rest keeps what the caller put there.
// That holds for the count too: without an entry, a config that came with a count above 0 still
// yields true.
bool CueEffect::ConfigEffect(CueEffectConfig& config) {
  const PropTypeInfoEX* cue = GameData().GetPropInfo(config.cueId);
  const Value& dictionary = Dictionary();
  if (!cue || cue->displayGrade < kLowestGrade || dictionary.AsMap().empty()) return false;
  const Value& entry = dictionary[EntryKey(*cue, config.skin)];
  if (!entry.AsMap().empty()) {
    if (entry.Has("effectCount")) {
      // The count bounds every later loop over the config's arrays, so it is held to their length
      // here; a stored -1 becomes 0.
      config.effectCount = static_cast<std::uint16_t>(
          std::clamp<std::int64_t>(entry["effectCount"].AsInt64(), 0, CueEffectConfig::kMostEffects));
    }
    if (entry.Has("effectParticle")) config.particle = entry["effectParticle"].AsBool();
    // The dictionary numbers animations from 0, while the frame names number them from 1:
    // effectFrameCount_0 belongs to effect 1.
    for (std::size_t u = 0; u < config.effectCount; ++u) {
      const auto read = [&](const char* pattern, auto apply) {
        if (const std::string key = FormatText(pattern, static_cast<unsigned>(u)); entry.Has(key)) apply(entry[key]);
      };
      read("effectFrameCount_%u",
           [&](const Value& v) { config.frameCounts[u] = static_cast<std::uint16_t>(v.AsInt()); });
      read("effectZorder_%u", [&](const Value& v) { config.zOrders[u] = static_cast<std::int16_t>(v.AsInt()); });
      read("effectPos_x_%u", [&](const Value& v) { config.positions[u].x = v.AsFloat(); });
      read("effectPos_y_%u", [&](const Value& v) { config.positions[u].y = v.AsFloat(); });
      read("effectSpaceTime_%u", [&](const Value& v) { config.spaceTimes[u] = v.AsFloat(); });
      read("effectScale_%u", [&](const Value& v) { config.scales[u] = v.AsFloat(); });
      read("effectWaitTime_%u", [&](const Value& v) { config.waitTimes[u] = v.AsFloat(); });
    }
  }
  return config.effectCount != 0;
}

Color CueEffect::GetCueEffectColor(CueLvShowType grade) {
  // Grade S is a light violet: the deep one keeps too little light even on a dark rim.
  static constexpr std::array<Color, 7> kColours = {Color(215, 215, 215), Color(0, 217, 35),  Color(0, 213, 254),
                                                    Color(170, 85, 255),  Color(255, 0, 255), Color(255, 249, 88),
                                                    Color(255, 0, 0)};
  // The colours stand in the order of CueLvShowType, so S, with value 3, takes the fourth. A value
  // above 6 gives black instead of reading past the table.
  const auto index = static_cast<std::size_t>(grade);
  return index < kColours.size() ? kColours[index] : color::kBlack;
}

void CueEffect::PaintCueName(Label& name, CueLvShowType grade) {
  name.SetColor(GetCueEffectColor(grade));
  name.SetOutline(kCueNameRim.color, kCueNameRim.width);
}

// Only a record with no rise target and a `grade` of 4 has a pocket burst; note that this is not
// displayGrade. All other cues, and those without an entry, get the default info with a holeCount
// of 0.
CueHoleInfo CueEffect::GetCueHoleAtt(int cueId) {
  const PropTypeInfoEX* cue = GameData().GetPropInfo(cueId);
  if (!cue || cue->riseTarget != 0 || cue->grade != kPocketEffectKind) return {};
  const Value& entry = Dictionary()[std::to_string(cue->riseSource)];
  if (entry.AsMap().empty()) return {};
  CueHoleInfo info{.effectId = cue->riseSource};
  if (entry.Has("holeCount")) info.holeCount = static_cast<std::uint16_t>(entry["holeCount"].AsInt());
  if (entry.Has("holeScale")) info.holeScale = entry["holeScale"].AsFloat();
  return info;
}

void CueEffect::StartCueEffect(const CueEffectConfig& given) {
  CueEffectConfig config = given;
  // A count of 0 means the caller has not filled the config yet, so it is looked up here.
  if (config.effectCount == 0) ConfigEffect(config);
  const PropTypeInfoEX* cue = GameData().GetPropInfo(config.cueId);
  // These checks come before StopCueEffect, so a request that cannot be played leaves the running
  // effect untouched.
  if (config.effectCount == 0 || !cue || !config.cueSprite || !config.cueSprite->GetParent()) return;

  StopCueEffect();
  // Attach stores the config in config_, from which OnNotification restarts, so it has to run
  // before the early return for waiting. StopCueEffect has to come earlier still, as it clears
  // waiting_.
  Attach(config);
  grade_ = cue->displayGrade;
  if (!CueLoadClass::getInstance()->LoadCueRes(config.cueId)) {
    waiting_ = true;
    return;
  }
  Play(config, TextureNumber(*cue), Frames::ByGrade);
}

void CueEffect::StartCueEffectLocal(CueEffectConfig config) {
  if (!config.cueSprite || !config.cueSprite->GetParent()) return;
  StopCueEffect();
  Attach(config);
  grade_ = kOwnSheetGrade;
  Play(config, config.cueId, Frames::OwnSheet);
}

void CueEffect::Attach(const CueEffectConfig& config) {
  config_ = config;
  // As a child of the picture this node lives as long as the picture does, even if the caller
  // drops its reference. A restart finds the parent already set and does not add the node twice.
  if (!GetParent()) {
    config.cueSprite->AddChild(this);
    attached_ = true;
  }
}

void CueEffect::Play(const CueEffectConfig& config, int texture, Frames frames) {
  Node& target = *config.cueSprite;
  Node& parent = *target.GetParent();
  const float s = target.GetScale();
  const Size size = target.GetContentSize() * s;
  const Vec2 anchor = target.GetAnchor();
  // The base point is the middle of the picture's right end, whatever its anchor, moved 52 picture
  // points inwards. A picture 600 wide at scale 0.5, anchored at its left middle at (100, 50),
  // gives x = 100 + 300 - 26 = 374 and y = 50.
  const Vec2 base = target.GetPosition() + Vec2((1 - anchor.x) * size.width, (0.5f - anchor.y) * size.height) +
                    Vec2(-kTipInset * s, 0);
  const int grade = frames == Frames::OwnSheet ? kOwnSheetGrade : grade_;

  // The emitter sits where the first animation belongs, even if that animation turns out to have
  // no frames.
  Vec2 first = base + config.positions[0] * (kEffectScale * s);
  for (std::size_t i = 0; i < config.effectCount; ++i) {
    const int effect = static_cast<int>(i) + 1;
    std::vector<Ref<SpriteFrame>> run;
    for (int j = 1; j <= config.frameCounts[i]; ++j) {
      // Frames not found in the cache are skipped, which shortens the run but does not stop it.
      if (SpriteFrame* frame = FrameCache::Get().Find(FrameName(grade, texture, config.skin, effect, j))) {
        run.emplace_back(frame);
      }
    }
    // An animation without a single frame gets no sprite, and its slot in sprites_ stays empty;
    // run.front() below relies on this check.
    if (run.empty()) continue;
    // Offsets grow with the picture: 10 in the dictionary at picture scale 0.5 is 10 * 3 * 0.5 =
    // 15 points.
    const Vec2 at = base + config.positions[i] * (kEffectScale * s);
    const Ref<Sprite> sprite = Create<Sprite>(run.front());
    sprite->SetScale(config.scales[i] * kEffectScale * s);
    sprite->SetAnchor({0.5f, 0.5f});
    sprite->SetPosition(at);
    // The order is relative to the picture, so a negative one puts the light behind it.
    parent.AddChild(sprite, target.GetZ() + config.zOrders[i]);
    auto animation = Create<Animation>(std::move(run), config.spaceTimes[i]);
    sprite->RunAction(config.waitTimes[i] > 0 ? act::Forever(act::Animate(animation), act::Delay(config.waitTimes[i]))
                                              : act::Forever(act::Animate(animation)));
    sprites_[i] = sprite.Get();
  }
  if (config.particle) {
    const Ref<ParticleEmitter> emitter =
        Create<ParticleEmitter>(FormatText("NormalTex.bundle/CueEffect/CueEffect%d_%d.plist", texture, config.skin));
    emitter->SetScale(kParticleScale * s);
    emitter->Restart();
    emitter->SetVisible(true);
    emitter->SetPosition(first);
    emitter->SetFollow(ParticleEmitter::Follow::Parent);
    // Unlike the sprites, the emitter has a fixed order that does not follow the picture's.
    parent.AddChild(emitter, kParticleZ);
    emitter_ = emitter.Get();
  }
}

// Clearing waiting_ also calls off a start that is still pending, so a load that finishes after
// the stop plays nothing. References whose node has already gone read as null and are simply
// reset.
void CueEffect::StopCueEffect() {
  attached_ = false;
  waiting_ = false;
  for (auto& slot : sprites_) {
    if (Sprite* sprite = slot.Get(); sprite && sprite->GetParent()) {
      sprite->StopAllActions();
      sprite->RemoveFromParent();
    }
    slot = {};
  }
  if (ParticleEmitter* emitter = emitter_.Get(); emitter && emitter->GetParent()) {
    emitter->StopAllActions();
    emitter->RemoveFromParent();
  }
  emitter_ = {};
}

// Counts sprites that are still in the tree and still have an action; the emitter is not included.
int CueEffect::GetRunningCount() const {
  return static_cast<int>(std::ranges::count_if(sprites_, [](const auto& slot) {
    const Sprite* sprite = slot.Get();
    return sprite && sprite->GetParent() && sprite->GetActionCount() > 0;
  }));
}

void CueEffect::OnNotification(const std::string& name, const Value& value) {
  if (name != kLoadFinish || !waiting_) return;
  const PropTypeInfoEX* cue = GameData().GetPropInfo(config_.cueId);
  // The notification carries a texture number, not a cue id: a special cue that rises from 1200
  // answers to 1200. If the loader still reports the frames as missing, the restart goes back to
  // waiting.
  if (cue && value.AsInt() == TextureNumber(*cue)) StartCueEffect(CueEffectConfig(config_));
}
