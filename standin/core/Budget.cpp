/*
 * Changes a holder's share by atomic steps on the common count, so growth on several threads
 * cannot pass the limit.
 */
#include "standin/core/Budget.h"

#include <utility>

namespace standin {

bool BudgetShare::Hold(std::size_t bytes) {
  if (bytes <= bytes_) {
    budget_.held_ -= bytes_ - bytes;
    bytes_ = bytes;
    return true;
  }
  const std::size_t more = bytes - bytes_;
  for (std::size_t held = budget_.held_; held + more <= budget_.limit_;) {
    // A failed exchange reloads held, so the limit is checked afresh.
    if (budget_.held_.compare_exchange_weak(held, held + more)) {
      bytes_ = bytes;
      return true;
    }
  }
  budget_.held_ -= std::exchange(bytes_, 0);
  return false;
}

}  // namespace standin
