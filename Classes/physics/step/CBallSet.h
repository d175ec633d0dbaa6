#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "physics/field/Ball.h"

namespace KQBASE {

/// An ordered sequence of ball numbers, at most as many as its table has balls.
class CBallSet {
 public:
  explicit CBallSet(int capacity) : capacity_(capacity) {}

  /// The balls that are on the table, in the order of their numbers.
  static CBallSet OnPool(const BallRefs& balls) {
    CBallSet set(balls.size());
    for (int i = 0; i < balls.size(); ++i) {
      if (balls[i].IsOnPool()) set.push_back(i);
    }
    return set;
  }

  const std::int8_t* begin() const { return balls_.data(); }
  const std::int8_t* end() const { return begin() + size_; }
  bool empty() const { return size_ == 0; }
  int size() const { return size_; }
  int operator[](int position) const { return balls_[position]; }
  int front() const { return balls_[0]; }

  void clear() { size_ = 0; }

  /// Ignored when the set is full.
  void push_back(int ball) {
    if (size_ < capacity_) balls_[size_++] = static_cast<std::int8_t>(ball);
  }

  void insert(int ball) {
    if (PositionOf(ball) == size_) push_back(ball);
  }

  /// Keeps the order of the rest. A position beyond the end is ignored.
  void erase(int position) {
    if (position >= size_) return;
    std::copy(begin() + position + 1, end(), balls_.begin() + position);
    --size_;
  }

  void pop_front() { erase(0); }
  void remove(int ball) { erase(PositionOf(ball)); }

 private:
  int PositionOf(int ball) const { return static_cast<int>(std::find(begin(), end(), ball) - begin()); }

  std::array<std::int8_t, kMaxBallCount> balls_{};
  int size_ = 0;
  int capacity_;
};

}  // namespace KQBASE
