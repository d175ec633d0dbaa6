/*
 * Adds a cue's picture at a given width and, if an effect port is present and accepts the
 * configuration, starts the effect on it.
 */
#include "shop/cues/CuePicture.h"

#include "desk/ports/CueEffectPort.h"
#include "framework/base/Port.h"
#include "framework/tool/JxTool.h"

using namespace engine;

Sprite* AddCuePicture(Node& parent, ResAutoPool& pool, int cue, int skin, float width, const Placement& placement) {
  auto* picture = parent.Add<Sprite>(placement, pool.addImgFile(JxTool::GetCueResFileName(cue, skin)));
  if (picture->GetWidth() > 0) picture->SetScale(width / picture->GetWidth());
  const CueEffectConfig config{cue, picture, skin};
  // Without a port, the plain picture is still returned.
  if (auto* effects = Port<CueEffectPort>::Get(); effects && effects->ConfigEffect(config))
    picture->AddChild(effects->CreateCueEffect())->StartCueEffect(config);
  return picture;
}
