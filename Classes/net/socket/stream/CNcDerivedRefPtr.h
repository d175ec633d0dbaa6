/*
 * Derives a counted element from T, so that one allocation holds the object and its count. Make
 * starts the count at 1, a copy adds one, a move takes the reference over, and the destructor that
 * brings it to 0 deletes the element. Threads share an object by holding a pointer each.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "net/socket/NcSystem.h"

namespace NCLIB {

// Shares an object between threads through a count that lives beside it.
template <class T>
class CNcDerivedRefPtr {
 public:
  CNcDerivedRefPtr() = default;
  CNcDerivedRefPtr(const CNcDerivedRefPtr& other) : element_(other.element_) {
    if (element_) NcInterlockedIncrement(&element_->count);
  }
  CNcDerivedRefPtr(CNcDerivedRefPtr&& other) noexcept : element_(std::exchange(other.element_, nullptr)) {}
  // Taken by value: the copy or move into the parameter has settled the count, and the old element
  // leaves with it. Self-assignment needs no test.
  CNcDerivedRefPtr& operator=(CNcDerivedRefPtr other) noexcept {
    std::swap(element_, other.element_);
    return *this;
  }
  ~CNcDerivedRefPtr() {
    if (element_ && NcInterlockedDecrement(&element_->count) == 0) delete element_;
  }

  static CNcDerivedRefPtr Make() {
    CNcDerivedRefPtr made;
    made.element_ = new REFELEM;
    return made;
  }

  T* operator->() const { return element_; }
  T& operator*() const { return *element_; }
  explicit operator bool() const { return element_ != nullptr; }
  bool operator==(const CNcDerivedRefPtr&) const = default;

 private:
  // Deleted through its own type, so T needs no virtual destructor, but T must allow derivation
  // and default construction.
  struct REFELEM final : T {
    std::int32_t count = 1;
  };

  REFELEM* element_ = nullptr;
};

}  // namespace NCLIB
