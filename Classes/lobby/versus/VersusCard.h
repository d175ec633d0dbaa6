#pragma once

#include <string>

#include "data/document/UserRecords.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "framework/resources/ResAutoPool.h"

// One side of the versus intro: a player's frame, name and level, and their cue beside it. Its origin is the middle of
// the screen. The right one keeps its level and cue back until Reveal.
class VersusCard : public engine::Node, public ResAutoPool {
 public:
  struct Cue {
    int id = 0;
    int skin = 0;
    int stars = 0;
  };

  static constexpr engine::Size kHeadSize{138, 138};

  explicit VersusCard(bool left) : side_(left ? -1 : 1) {}
  void Init();

  engine::Vec2 HeadPoint() const { return {188 * side_, 20}; }
  void ShowHead(engine::Ref<engine::SpriteFrame> head);
  void ShowPlayer(const UserDocBaseInfo& player);
  // A cue that the catalogue lacks changes nothing.
  void ShowCue(const Cue& cue);
  void Reveal();

 private:
  std::string Named(const char* part) const { return part + std::string(side_ < 0 ? "_Left" : "_Right"); }
  void AddPlayerParts();
  void AddCueParts();
  engine::Sprite& SetCuePicture(int id, int skin);
  void ShowStars(int count);

  float side_;
  engine::Sprite* levelBadge_ = nullptr;
  engine::Label* level_ = nullptr;
  engine::Sprite* head_ = nullptr;
  engine::Label* name_ = nullptr;
  struct {
    engine::Node* group = nullptr;
    engine::Node* holder = nullptr;
    engine::Sprite* grade = nullptr;
    engine::Node* stars = nullptr;
  } cue_;
};
