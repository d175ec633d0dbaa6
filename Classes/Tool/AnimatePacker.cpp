#include "Tool/AnimatePacker.h"

#include "engine/core/Log.h"
#include "engine/render/Animation.h"
#include "engine/render/FrameCache.h"
#include "engine/services/SaxParser.h"
#include "engine/services/Value.h"

using namespace engine;

namespace {

class AnimateSaxDelegator {
 public:
  // Nothing for a missing or malformed file.
  std::vector<__Animate> Read(const std::string& file) {
    ParseXmlFile(file, {.startElement = [this](std::string_view name, const SaxAttributes&) { Start(name); },
                        .endElement = [this](std::string_view) { element_.clear(); },
                        .text = [this](std::string_view text) { Fill(text); }});
    return std::move(records_);
  }

 private:
  void Start(std::string_view name) {
    element_ = name;
    if (name == "animation") records_.emplace_back();
  }

  void Fill(std::string_view text) {
    if (records_.empty()) return;
    __Animate& record = records_.back();
    if (element_ == "name") record.name = text;
    if (element_ == "delay") record.delay = Value(std::string(text)).AsFloat();
    if (element_ == "flipX") record.flipX = text == "true";
    if (element_ == "flipY") record.flipY = text == "true";
    if (element_ == "spriteFrame") record.spriteFrames.emplace_back(text);
  }

  std::string element_;
  std::vector<__Animate> records_;
};

Ref<Animation> Build(const __Animate& record) {
  std::vector<Ref<SpriteFrame>> frames;
  for (const std::string& name : record.spriteFrames) {
    if (SpriteFrame* frame = FrameCache::Get().Find(name)) frames.emplace_back(frame);
  }
  return Create<Animation>(std::move(frames), record.delay);
}

// A copy, so that a later change of the cached loop count leaves this action alone.
ActionRef Play(const Animation& cached) {
  const auto animation = Create<Animation>(cached.frames, cached.secondsPerFrame);
  animation->loops = cached.loops;
  return act::Animate(animation);
}

}  // namespace

void AnimatePacker::loadAnimations(std::string_view file) {
  std::set<std::string> names;
  for (const __Animate& record : AnimateSaxDelegator().Read("String.bundle/" + std::string(file))) {
    AnimationCache::Get().Add(record.name, Build(record));
    names.insert(record.name);
    animations_[record.name] = record;
  }
  if (!names.empty()) namesByFile_[std::string(file)] = std::move(names);
}

void AnimatePacker::freeAnimations(std::string_view file) {
  const auto entry = namesByFile_.extract(std::string(file));
  if (!entry) return;
  for (const std::string& name : entry.mapped()) {
    AnimationCache::Get().Remove(name);
    animations_.erase(name);
  }
}

ActionRef AnimatePacker::getAnimate(std::string_view name, int loops) {
  Animation* animation = AnimationCache::Get().Find(name);
  if (!animation) return nullptr;
  animation->loops = loops;
  return Play(*animation);
}

ActionRef AnimatePacker::getSequence(std::string_view name) {
  const Animation* animation = AnimationCache::Get().Find(name);
  if (!animation) return nullptr;
  const auto found = animations_.find(name);
  const __Animate record = found == animations_.end() ? __Animate() : found->second;
  return createSequence(act::FlipX(record.flipX), act::FlipY(record.flipY), Play(*animation));
}

ActionRef AnimatePacker::createSequence(std::vector<ActionRef> actions) {
  if (actions.size() >= 2) return act::Sequence(std::move(actions));
  LogError("createSequence needs at least two actions");
  return nullptr;
}
