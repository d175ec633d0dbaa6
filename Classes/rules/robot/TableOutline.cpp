/*
 * Copies the cushion faces and pockets of a table once, then answers geometric questions about
 * them without going back to it. Bank points come from mirroring in the rails and are then checked
 * against the faces, so a usable one lies on a real cushion. Most queries index the stored arrays
 * directly and expect a valid pocket number.
 */
#include "rules/robot/TableOutline.h"

#include <cmath>
#include <numbers>

#include "physics/CPoolBase.h"

namespace HERO_ZONE {
namespace {

constexpr float kEighthTurn = std::numbers::pi_v<float> / 4;
// Counted in steps of 45 degrees. Pocket 0 has 2, or 90 degrees, and since RimPoint subtracts the
// sine, its point lies straight below the centre.
constexpr std::array<float, kPocketCount> kEighthTurnsToTable = {2, 3, 5, 6, 7, 9};
constexpr float kHotPointSpread = 0.34906587f;  // 20 degrees

HEROVECTOR3 RimPoint(const HoleInfo& hole, float angle) {
  return {hole.x + hole.radius * std::cos(angle), hole.y - hole.radius * std::sin(angle)};
}

CushionPoint BankOnLongRail(const HEROVECTOR3& a, const HEROVECTOR3& b, float railY) {
  // The mirror law weights each x by the other point's distance from the rail. From (0, 0) to (6,
  // 2) with the rail at 4, x is (0 * 2 + 6 * 4) / 6 = 4, and both legs meet the rail at 45
  // degrees.
  const float denominator = 2 * railY - a.y - b.y;
  if (denominator == 0) return {};
  const float x = (a.x * (railY - b.y) + b.x * (railY - a.y)) / denominator;
  // With the two points on opposite sides of the rail, x falls outside their span and the bank is
  // not usable.
  return {{x, railY}, (x - a.x) * (x - b.x) <= 0};
}

CushionPoint BankOnShortRail(const HEROVECTOR3& a, const HEROVECTOR3& b, float railX) {
  // Swapping x and y turns a short rail into a long one; the result is swapped back.
  const CushionPoint mirrored = BankOnLongRail({a.y, a.x}, {b.y, b.x}, railX);
  return {{mirrored.point.y, mirrored.point.x}, mirrored.usable};
}

}  // namespace

TableOutline::TableOutline(const CPoolBase& table, float ballRadius) : ballRadius_(ballRadius) {
  for (int i = 0; i < kCushionCount; ++i) {
    BoundaryInfo cushion;
    table.GetBoundaryInfo(i, &cushion);
    faces_[i] = {{cushion.points[1].x, cushion.points[1].y}, {cushion.points[2].x, cushion.points[2].y}};
  }
  for (int i = 0; i < kPocketCount; ++i) {
    HoleInfo hole;
    table.GetHoleInfo(i, &hole);
    const float angle = kEighthTurnsToTable[i] * kEighthTurn;
    pockets_[i] = {
        {hole.x, hole.y},
        {RimPoint(hole, angle), RimPoint(hole, angle - kHotPointSpread), RimPoint(hole, angle + kHotPointSpread)}};
  }
}

int TableOutline::IsHitBound(const HEROVECTOR3& from, const HEROVECTOR3& to) const {
  const Corridor run(from, to, ballRadius_);
  for (int i = 0; i < kCushionCount; ++i) {
    const auto& [start, end] = faces_[i];
    const Corridor face(start, end, ballRadius_);
    // A crossing test alone would miss a ball that brushes the end of a face, or that starts or
    // stops within a radius of one. The lowest cushion number wins, not the contact nearest to
    // `from`.
    if (run.IsCrossedBy(start, end) || run.Contains(start) || run.Contains(end) || face.Contains(from) ||
        face.Contains(to))
      return i + 1;
  }
  return 0;
}

const std::array<HEROVECTOR3, 3>& TableOutline::GetHoleHotPoint(int pocket) const { return pockets_[pocket].hotPoints; }

// The ball's centre meets a cushion one radius inside its face: below the top and right ones, above the bottom and
// right of the left one, so that every bank point lies on the bed. A point in a pocket's mouth has no cushion to bank
// from.
std::array<CushionPoint, 4> TableOutline::GetReflectionPos(const HEROVECTOR3& from, const HEROVECTOR3& to) const {
  std::array<CushionPoint, 4> banks = {BankOnLongRail(from, to, faces_[0].start.y - ballRadius_),
                                       BankOnLongRail(from, to, faces_[2].start.y + ballRadius_),
                                       BankOnShortRail(from, to, faces_[1].start.x - ballRadius_),
                                       BankOnShortRail(from, to, faces_[4].start.x + ballRadius_)};
  // Each long rail is two cushions with the middle pocket between them; a short rail is one,
  // listed twice. The pairs must stay in the order of `banks`.
  constexpr std::array<std::array<int, 2>, 4> kRails = {{{0, 5}, {2, 3}, {1, 1}, {4, 4}}};
  for (int i = 0; i < 4; ++i) {
    const bool alongX = i < 2;
    const auto onFace = [&](int cushion) {
      const Face& face = faces_[cushion];
      const float at = alongX ? banks[i].point.x : banks[i].point.y;
      const float start = alongX ? face.start.x : face.start.y;
      const float end = alongX ? face.end.x : face.end.y;
      // The sign of the product makes the test work whichever way the face runs.
      return (at - start) * (at - end) <= 0;
    };
    banks[i].usable = banks[i].usable && (onFace(kRails[i][0]) || onFace(kRails[i][1]));
  }
  return banks;
}

std::array<float, kPocketCount> TableOutline::GetHoleDistance(const HEROVECTOR3& point) const {
  std::array<float, kPocketCount> distances{};
  // The point is rebuilt from x and y, so its height does not count.
  for (int i = 0; i < kPocketCount; ++i) distances[i] = (HEROVECTOR3{point.x, point.y} - pockets_[i].centre).Length();
  return distances;
}

bool TableOutline::IsMiddleHole(int pocket) const {
  // The range test has to come first, because PocketCentre does not check its index.
  return pocket >= 0 && pocket < kPocketCount && std::abs(PocketCentre(pocket).x) < 1;
}

const HEROVECTOR3& TableOutline::PocketCentre(int pocket) const { return pockets_[pocket].centre; }

}  // namespace HERO_ZONE
