#pragma once

namespace engine {

// The process's one T, made on first use and never destroyed, so that destructors of statics may still reach it.
template <class T>
T& Immortal() {
  static T* const instance = new T();
  return *instance;
}

}  // namespace engine
