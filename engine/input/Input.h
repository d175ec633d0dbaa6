#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

enum class Key { Back, Return, Backspace, Delete, Left, Right, Home, End };

// What the keyboard types into. It must give up the focus before it is destroyed.
class TextReceiver {
 public:
  // Finished UTF-8 text.
  virtual void OnText(std::string_view text) = 0;
  // What an input method is still composing; empty when it has finished or given up.
  virtual void OnComposition(std::string_view text) = 0;
  // Every key, Back included, goes here and nowhere else while the receiver has the focus.
  virtual void OnKey(Key key) = 0;
  virtual void OnFocusLost() = 0;

 protected:
  ~TextReceiver() = default;
};

// The one way in for the window, the console and tests. Touches and the back key are dropped during a scene change.
class Input {
 public:
  static Input& Get();

  // Places are scene points.
  void Press(Vec2 location, int finger = 0);
  void Move(Vec2 location, int finger = 0);
  void Release(int finger = 0);
  void CancelTouches();
  Vec2 GetLastTouchLocation() const { return lastLocation_; }

  // Without a text focus the back key goes to every node that listens, front to back.
  void PressKey(Key key);
  // From a back-key handler: the nodes behind do not hear this press.
  void ConsumeKey() { keyConsumed_ = true; }
  void Type(std::string_view text);
  void Compose(std::string_view text);
  void Accelerate(const Acceleration& acceleration);

  // `field` is where the text shows, in scene points, and a touch outside it ends the focus.
  // The former receiver is told.
  void SetTextFocus(TextReceiver& receiver, const Rect& field = {});
  // Does nothing unless `receiver` has the focus, and does not call its OnFocusLost.
  void ReleaseTextFocus(const TextReceiver& receiver);
  TextReceiver* GetTextFocus() const { return textFocus_; }

 private:
  struct Claim {
    Weak<Node> node;
    std::weak_ptr<TouchListener> listener;
  };
  struct Finger {
    Touch touch;
    std::vector<Claim> claims;
  };
  using TouchHandler = std::function<void(const Touch&)> TouchListener::*;

  Finger* FindFinger(int id);
  void Lift(int id, TouchHandler handler);
  static void CollectListening(Node& node, std::vector<Ref<Node>>& frontToBack);
  static std::vector<Ref<Node>> ListeningNodes();
  static std::shared_ptr<TouchListener> Resolve(const Claim& claim);
  static std::vector<Claim> Offer(const Touch& touch);
  static void Tell(const Finger& finger, TouchHandler handler);
  void PressBack();

  std::vector<Finger> fingers_;
  Vec2 lastLocation_;
  TextReceiver* textFocus_ = nullptr;
  Rect textField_;
  bool keyConsumed_ = false;
};

}  // namespace engine
