#pragma once

// The versus intro that follows the entry into a room.
class FirstGamePort {
 public:
  // Adds VsLayer::create(false) as a pop-up under its own name.
  virtual void ShowVsLayer() = 0;

 protected:
  ~FirstGamePort() = default;
};
