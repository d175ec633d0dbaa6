// Shared ownership of nodes, actions and textures. Main thread only.
//
//   Ref<T>   owns. Children are owned by their parent, so a screen needs a Ref only for what is off the scene.
//   T*       borrows: the usual way to keep a child that lives as long as its parent.
//   Weak<T>  watches: it reads null once the object is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// Base of everything that is reference counted. Made by Create, never on the stack.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Second step of construction: see Create. Not virtual; a subclass hides it and calls its base's first.
  bool Init() { return true; }

  // How many objects exist, for leak tests.
  static int LiveCount();

 protected:
  Object();

 private:
  template <class T>
  friend class Ref;
  template <class T>
  friend class Weak;

  void Retain() const { ++references_; }
  void Release() const;
  const std::shared_ptr<bool>& AliveFlag() const;

  mutable int references_ = 0;
  mutable std::shared_ptr<bool> alive_;
};

// T may be incomplete where a Ref<T> is only stored, copied or destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : Ref(object, object) {}
  Ref(const Ref& other) : Ref(other.object_, other.counted_) {}
  Ref(Ref&& other) noexcept { Swap(other); }
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}
  ~Ref() {
    if (counted_) counted_->Release();
  }
  Ref& operator=(Ref other) noexcept {
    Swap(other);
    return *this;
  }

  T* Get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  bool operator==(std::nullptr_t) const { return object_ == nullptr; }
  operator T*() const& { return object_; }
  // The pointer would dangle at the end of the statement.
  operator T*() const&& = delete;

 private:
  Ref(T* object, const Object* counted) : object_(object), counted_(counted) {
    if (counted_) counted_->Retain();
  }
  void Swap(Ref& other) noexcept {
    std::swap(object_, other.object_);
    std::swap(counted_, other.counted_);
  }

  T* object_ = nullptr;
  const Object* counted_ = nullptr;
};

template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* object) : object_(object), alive_(object ? static_cast<const Object*>(object)->AliveFlag() : nullptr) {}
  template <class U>
  requires std::convertible_to<U*, T*> Weak(const Ref<U>& object) : Weak(object.Get()) {}

  T* Get() const { return alive_ && *alive_ ? object_ : nullptr; }
  T* operator->() const { return Get(); }
  operator T*() const { return Get(); }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

namespace detail {
template <class T, class... Args>
Ref<T> Initialised(Ref<T> object, Args&&... args) {
  if constexpr (std::is_void_v<decltype(object->Init(std::forward<Args>(args)...))>) {
    object->Init(std::forward<Args>(args)...);
  } else if (!object->Init(std::forward<Args>(args)...)) {
    return nullptr;
  }
  return object;
}
}  // namespace detail

// Makes a T. The arguments go to its constructor if one takes them, and `Init()` follows; otherwise they go to
// `Init(args...)`. Init is public and returns void or bool; false gives a null result.
template <class T, class... Args>
Ref<T> Create(Args&&... args) {
  if constexpr (std::is_constructible_v<T, Args...>) {
    return detail::Initialised(Ref<T>(new T(std::forward<Args>(args)...)));
  } else {
    return detail::Initialised(Ref<T>(new T()), std::forward<Args>(args)...);
  }
}

// Wraps a callback that is handed to something longer-lived: it does nothing once `owner` is gone.
template <class Callback>
auto WhileAlive(Object* owner, Callback callback) {
  return [weak = Weak<Object>(owner), callback = std::move(callback)](auto&&... args) mutable {
    if (const Ref<Object> held = weak.Get()) callback(std::forward<decltype(args)>(args)...);
  };
}

// The engine opens one of these around the callbacks it runs. Nodes removed meanwhile are destroyed only when the
// outermost scope ends, so a handler may close its own window and go on using `this`.
class CallbackScope {
 public:
  CallbackScope();
  CallbackScope(const CallbackScope&) = delete;
  CallbackScope& operator=(const CallbackScope&) = delete;
  ~CallbackScope();

  // Outside any scope the reference is dropped at once.
  static void ReleaseAfterwards(Ref<Object> object);
};

}  // namespace engine
