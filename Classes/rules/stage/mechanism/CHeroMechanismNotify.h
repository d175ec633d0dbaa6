#pragma once

class CHeroMechanismBase;
class CHeroTriggerEventBase;

// Hears what the mechanisms of a puzzle stage do while the table steps. Predicted shots are not reported.
class CHeroMechanismNotify {
 public:
  virtual void OnEventNotify(const CHeroTriggerEventBase* event, bool on) = 0;
  virtual void OnMechanismNotify(const CHeroMechanismBase* mechanism, bool on) = 0;
  // The ball of a show event went into a pocket, or came back.
  virtual void OnVirtualBallNotify(int ball, bool gone) = 0;

 protected:
  ~CHeroMechanismNotify() = default;
};

class CHeroMechanismStarNotify {
 public:
  // Once for each star that is collected.
  virtual void AddStar() = 0;

 protected:
  ~CHeroMechanismStarNotify() = default;
};
