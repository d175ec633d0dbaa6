#pragma once

#include <array>
#include <string>

#include "framework/resources/ResAutoPool.h"
#include "framework/ui/modal/ModalLayer.h"
#include "teach/first/TeachTalkLayer.h"

namespace engine {
class Label;
class Menu;
}  // namespace engine

// What tells the three hostess overlays of the advanced tutorials apart.
struct SeniorTalkLines {
  const char* secondIntroLine;
  std::array<const char*, 2> endLines;
  const char* nextNotification;
  const char* doneKey;  // a format that takes the user's id
};

// Opens and closes an advanced tutorial: the hostess introduces it with Skip and Next, and congratulates with OK.
// Skip and OK record the tutorial as done, give the cue back and return to the lobby with the tutorial chooser open.
class SeniorTeachTalkLayer : public ModalLayer, public ResAutoPool {
 public:
  explicit SeniorTeachTalkLayer(const SeniorTalkLines& lines) : talk_(lines) {}
  bool Init();

  // The overlay stays invisible until it has a stage. ShowOnly has neither words nor a button, and leaves at a touch.
  void SetTalkStage(TeachTalkStage stage);
  void BtSkip();
  void BtNext();
  void BtOk();

  void OnTouchEnded(const engine::Touch& touch) override;

 private:
  struct Button {
    const char* key;
    const char* normal;
    const char* pressed;
    engine::Color caption;
    engine::Vec2 place;  // from the design's centre
    void (SeniorTeachTalkLayer::*action)();
  };

  void AddButtons(std::initializer_list<Button> buttons);
  void PutOutOfSight();
  void Enter();
  void TypeLines();
  void SlideLines();
  void Finish();

  const SeniorTalkLines& talk_;
  TeachTalkStage talkStage_ = TeachTalkStage::Intro;
  engine::Node* panel_ = nullptr;
  engine::Node* portrait_ = nullptr;
  engine::Label* nameLabel_ = nullptr;
  engine::Label* line1_ = nullptr;
  engine::Label* line2_ = nullptr;
  engine::Menu* buttonMenu_ = nullptr;
};

// The low-cue tutorial's.
class SeniorTeachTalkLayer1 : public SeniorTeachTalkLayer {
 public:
  SeniorTeachTalkLayer1();
  static engine::Ref<SeniorTeachTalkLayer1> create();
};

// The high-cue tutorial's.
class SeniorTeachTalkLayer2 : public SeniorTeachTalkLayer {
 public:
  SeniorTeachTalkLayer2();
  static engine::Ref<SeniorTeachTalkLayer2> create();
};

// The angle tutorial's.
class SeniorTeachTalkLayer3 : public SeniorTeachTalkLayer {
 public:
  SeniorTeachTalkLayer3();
  static engine::Ref<SeniorTeachTalkLayer3> create();
};
