#include "Tool/AnimateParse.h"

#include <tinyxml2.h>

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/FrameCache.h"
#include "engine/services/Files.h"
#include "engine/services/Value.h"
#include "framework/base/FormatText.h"
#include "framework/tool/JxTool.h"

using namespace engine;

namespace {

constexpr std::string_view kFile = "String.bundle/Animate3.xml";  // not a resource: only a patch brings it

enum Field { kPrefix, kFrameCount, kDelay, kLoops, kFieldCount };

std::string JoinChildTexts(const tinyxml2::XMLElement& animate) {
  std::string info;
  for (const auto* child = animate.FirstChildElement(); child; child = child->NextSiblingElement()) {
    info.append(child->GetText() ? child->GetText() : "").append(",");
  }
  return info;
}

}  // namespace

std::string AnimateParse::getAnimateInfo(std::string_view name) {
  const std::string xml = Files::Get().Read(kFile).value_or("");
  tinyxml2::XMLDocument document;
  if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) return {};
  const auto* animate = document.RootElement()->FirstChildElement("animate");
  for (; animate; animate = animate->NextSiblingElement("animate")) {
    if (animate->FirstAttribute() && animate->FirstAttribute()->Value() == name) return JoinChildTexts(*animate);
  }
  return {};
}

ActionRef AnimateParse::getAction(std::string_view name) {
  const std::vector<std::string> fields = JxTool::explodeStr(",", getAnimateInfo(name));
  if (fields.size() < kFieldCount) return nullptr;
  const auto animation = Create<Animation>();
  animation->secondsPerFrame = Value(fields[kDelay]).AsFloat();
  animation->loops = Value(fields[kLoops]).AsInt();
  for (int number = 1, count = Value(fields[kFrameCount]).AsInt(); number <= count; ++number) {
    SpriteFrame* frame = FrameCache::Get().Find(FormatText("%s%.2d.png", fields[kPrefix], number));
    if (frame) animation->frames.emplace_back(frame);
  }
  return animation->frames.empty() ? nullptr : act::Animate(animation);
}
