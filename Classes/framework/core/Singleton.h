#pragma once

// Gives a service one instance, made on first use and kept until the process ends. Main thread only.
//
//   class Catalogue : public Singleton<Catalogue> {
//     void InitData() override;
//   };
template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  static T* getInstance() {
    if (!instance_) {
      instance_ = new T();
      static_cast<Singleton*>(instance_)->InitData();
    }
    return instance_;
  }

  // Runs once the instance is stored, so it and whatever it calls may use getInstance. A constructor may not.
  virtual void InitData() {}

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static inline T* instance_ = nullptr;
};
