/*
 * Keeps one atomic count per kind for the whole process, which tokens raise when made, copies
 * included, and lower when destroyed.
 */
#include "engine/core/OutsideWork.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<int>& Count(OutsideWork::Kind kind) {
  static std::atomic<int> awaited, listening;
  return kind == OutsideWork::Kind::Awaited ? awaited : listening;
}

}  // namespace

OutsideWork::OutsideWork(Kind kind) : kind_(kind) { ++Count(kind_); }

OutsideWork::~OutsideWork() { --Count(kind_); }

bool OutsideWork::Any(Kind kind) { return Count(kind) > 0; }

}  // namespace engine
