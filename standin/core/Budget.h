#pragma once

#include <atomic>
#include <cstddef>

namespace standin {

// Memory that many holders draw on together. Each pays for what it holds itself: only one that asks for more can be
// refused, and then it holds nothing, so that the others never pay for it.
class SharedBudget {
 public:
  explicit SharedBudget(std::size_t limit) : limit_(limit) {}
  SharedBudget(const SharedBudget&) = delete;
  SharedBudget& operator=(const SharedBudget&) = delete;

  std::size_t Held() const { return held_; }

 private:
  friend class BudgetShare;

  // Tests run several loops, each on its own thread, beside one budget.
  std::atomic<std::size_t> held_ = 0;
  const std::size_t limit_;
};

// One holder's part of a budget. It gives the part back when it is destroyed.
class BudgetShare {
 public:
  explicit BudgetShare(SharedBudget& budget) : budget_(budget) {}
  BudgetShare(const BudgetShare&) = delete;
  BudgetShare& operator=(const BudgetShare&) = delete;
  ~BudgetShare() { Release(); }

  // Makes the part `bytes`. Less always goes; more goes while the budget has it, and otherwise the whole part goes
  // back and the result is false.
  bool Hold(std::size_t bytes);
  void Release() { Hold(0); }

  std::size_t Bytes() const { return bytes_; }

 private:
  SharedBudget& budget_;
  std::size_t bytes_ = 0;
};

}  // namespace standin
