#pragma once

#include <array>
#include <string>

#include "framework/core/Notification.h"
#include "framework/ui/modal/ModalLayer.h"

namespace engine {
class Label;
}

enum class TeachTalkStage : std::uint8_t { Intro = 0, ShowOnly = 1, End = 2 };

// The cue that was equipped before a tutorial took it away.
extern int g_TeachPropId;

// Opens and closes the first tutorial: the hostess with a few words and one button, or the new player's award.
class TeachTalkLayer : public ModalLayer, public Notification, public ResAutoPool {
 public:
  // The talk form stays invisible until it is given a stage.
  static engine::Ref<TeachTalkLayer> create(bool award);
  bool Init(bool award);

  // ShowOnly has neither words nor a button, and leaves at a touch.
  void SetTalkStage(TeachTalkStage stage);
  void BtNext();
  // Gives the cue back, records the tutorial as done, and leaves for a first game or the lobby.
  void BtOk();
  void getFirstSeverName();
  void enterGameLayer();

  void OnNotification(const std::string& name, const engine::Value& value) override;
  void OnTouchEnded(const engine::Touch& touch) override;

 private:
  void AddTalkForm();
  void AddAwardForm();
  void Say(const std::vector<const char*>& keys);
  void OfferButton(engine::Vec2 place, const char* key, engine::Callback action);
  void SlideIn();

  TeachTalkStage talkStage_ = TeachTalkStage::Intro;
  bool award_ = false;
  engine::Node* panel_ = nullptr;
  engine::Node* portrait_ = nullptr;
  engine::Label* nameLabel_ = nullptr;
  std::array<engine::Label*, 3> lines_{};
  engine::Node* buttonMenu_ = nullptr;
  std::string firstRoomName_;
};
