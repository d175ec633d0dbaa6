#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "physics/TableSizes.h"
#include "physics/math/CDNumber.h"

class CPoolMechanism;

namespace KQBASE {

/// A contact that is due.
struct CollInfo {
  static constexpr int kNobody = -1;
  static constexpr int kBed = -1 - kCushionCount;

  /// Turns a cushion's number into its `whom` code, and back.
  static constexpr int CushionCode(int cushion) { return -1 - cushion; }

  CDNumber time;  ///< from now; negative when the two overlap already
  std::int8_t who = kNobody;
  std::int8_t whom = kNobody;  ///< another ball, a `CushionCode` or `kBed`
  std::int16_t part = 0;       ///< a `CushionPart`
  CPoolMechanism* mechanism = nullptr;
};

/// The pending contacts of one step. Among equal times the entry that stands first wins, and a removed entry is
/// replaced by the last one. Peers rely on exactly this order.
class CCollHelper {
 public:
  explicit CCollHelper(int ballCount);

  /// Empties the list for a step with so many mechanisms. Entries beyond what that makes room for are ignored.
  void Reset(unsigned mechanismCount);

  /// Whether the pair is worth testing: until the step's first contact every pair of balls once, and after it all but
  /// the pair that has just touched. `whom` is as in `CollInfo`.
  bool TryFlagHasColled(int who, int whom);
  void WhoAndWhomColledOnly(int who, int whom);

  void PushCollInfo(CDNumber time, int who, int whom, int part);
  void PushCollInfo(CDNumber time, int who, CPoolMechanism* mechanism);

  void DelCollInfoByBallIndex(int ball);
  void DelCollInfoByMechanism(int who, const CPoolMechanism* mechanism);
  /// Removes the entries that take no time.
  void DelCollInfoZero();
  void TimePassed(CDNumber time);

  /// The earliest entry, a mechanism's before a ball's. Its `who` is `kNobody` when the list is empty.
  CollInfo GetFirstCollInfo() const;
  /// Null after the last.
  const CollInfo* GetMechanismCollInfo(std::size_t index) const;

 private:
  static constexpr int kNoPair = -1;

  static int PairKey(int a, int b);

  std::size_t ballCount_;
  std::size_t mechanismCapacity_ = 0;
  std::array<std::uint32_t, kMaxBallCount> tested_{};  // per ball, a bit for each higher ball
  int lastPair_ = kNoPair;
  std::vector<CollInfo> ballEntries_;
  std::vector<CollInfo> mechanismEntries_;
};

}  // namespace KQBASE
