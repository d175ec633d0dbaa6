/*
 * Reads a stage's opponent from XML: the robot's parameters and the factors of its cue. Missing
 * values get defaults, and fractions are stored as scaled whole numbers.
 */
#include "rules/stage/normal/CHeroAI.h"

#include <algorithm>

namespace HERO_ZONE {
namespace {

using namespace stage_xml;

constexpr float kTenths = 10;

template <class Field>
void Take(const Element* element, const char* attribute, Field& field) {
  // Without the attribute the field is written back to itself, so it keeps the default from
  // CHeroAIParam.
  field = static_cast<Field>(Int(element, attribute).value_or(field));
}

template <class Field>
Field Rounded(float value, float factor) {
  // Adding a half before cutting off rounds to the nearest: 0.26 times 10 gives 2.6, then 3.1,
  // then 3.
  return static_cast<Field>(Truncate(value * factor + 0.5F));
}

void ReadFoolDegrees(const Element* element, CHeroAIParam& param) {
  if (const auto least = Float(element, "MinFoolDegree")) {
    const float most = Float(element, "MaxFoolDegree").value_or(*least);
    param.MinFoolDegree = Rounded<std::int16_t>(*least, kTenths);
    // Keeps the range from being inverted when the given maximum is below the minimum.
    param.MaxFoolDegree = std::max(param.MinFoolDegree, Rounded<std::int16_t>(most, kTenths));
    return;
  }
  // One to two degrees for a perfect robot, and five more for one that never plays exactly.
  constexpr int kFull = CHeroAIParam::kFullRate;
  // Adding half of kFull rounds the division. A SmartRate of half kFull gives 25, so the range is
  // 35 to 45 tenths of a degree.
  const int extra = ((kFull - param.SmartRate) * 50 + kFull / 2) / kFull;
  param.MinFoolDegree = static_cast<std::int16_t>(extra + 10);
  param.MaxFoolDegree = static_cast<std::int16_t>(extra + 20);
}

CHeroAIParam ReadParam(const Element* element) {
  CHeroAIParam param;
  Take(element, "RobotIQ", param.RobotIQ);
  Take(element, "SmartRate", param.SmartRate);
  Take(element, "CalcIgnoreHitBoundaryTimes", param.CalcIgnoreHitBoundaryTimes);
  Take(element, "HitBoundaryReduceRate", param.HitBoundaryReduceRate);
  Take(element, "MaxComboToFool", param.MaxComboToFool);
  param.UseHitPoint = Int(element, "UseHitPoint").value_or(0) != 0;
  ReadFoolDegrees(element, param);
  return param;
}

}  // namespace

void CHeroAI::Load(const tinyxml2::XMLElement* element) {
  robot.SetAIParam(ReadParam(element));
  robot.SetPrefer40(Int(element, "Prefer40").value_or(0) != 0);
  // One attribute serves both factors: read as a number it gives the power, and the second part of
  // the pair gives the spin. Without a pair the spin factor is 1.
  const auto factors = Point(element, "CueParam");
  cuePower = Rounded<std::uint16_t>(Float(element, "CueParam").value_or(1), kHeroFactorOne);
  cueSpin = Rounded<std::uint16_t>(factors ? factors->y : 1, kHeroFactorOne);
}

}  // namespace HERO_ZONE
