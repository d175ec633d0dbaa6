#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "framework/ui/modal/ModalLayer.h"

// The body of the small windows that offer coins: a box in the middle of the screen, with tagged buttons.
class OfferWindow : public ModalLayerEx {
 public:
  virtual void BtMenuCallBack(engine::MenuItem& button) = 0;

 protected:
  struct Word {
    std::string_view key;
    engine::Vec2 at;
    float size = 0;
    engine::Color color = engine::color::kWhite;
    bool shadow = false;
    float width = 0;  // To wrap at; 0 for none.
  };

  // `wordAnchor` holds for all its texts.
  void BuildBox(std::string_view picture, engine::Size size, engine::Vec2 wordAnchor);
  engine::Label* ShowWord(engine::Node& parent, const Word& word) const;
  engine::MenuItem* AddButton(const engine::Placement& placement, engine::Ref<engine::Node> normal,
                              engine::Ref<engine::Node> pressed);
  void AddCloseButton(engine::Vec2 position, int tag);
  engine::Node& Box() const { return *box_; }

 private:
  engine::Handler<engine::MenuItem> ButtonHandler();

  engine::Node* box_ = nullptr;
  engine::Menu* menu_ = nullptr;
  engine::Vec2 wordAnchor_;
};
