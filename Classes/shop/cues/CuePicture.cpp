#include "shop/cues/CuePicture.h"

#include "desk/ports/CueEffectPort.h"
#include "framework/base/Port.h"
#include "framework/tool/JxTool.h"

using namespace engine;

Sprite* AddCuePicture(Node& parent, ResAutoPool& pool, int cue, int skin, float width, const Placement& placement) {
  auto* picture = parent.Add<Sprite>(placement, pool.addImgFile(JxTool::GetCueResFileName(cue, skin)));
  if (picture->GetWidth() > 0) picture->SetScale(width / picture->GetWidth());
  const CueEffectConfig config{cue, picture, skin};
  if (auto* effects = Port<CueEffectPort>::Get(); effects && effects->ConfigEffect(config))
    picture->AddChild(effects->CreateCueEffect())->StartCueEffect(config);
  return picture;
}

Color GradeColour(int grade) {
  static constexpr Color kColours[] = {{255, 255, 255}, {120, 230, 90}, {90, 170, 255}, {205, 110, 255},
                                       {255, 160, 40},  {255, 80, 70},  {255, 215, 60}};
  return grade >= 0 && grade < 7 ? kColours[grade] : color::kWhite;
}
