#pragma once

#include "engine/widgets/ImageView.h"

namespace engine {

// A horizontal slider of its track's size. A touch on the track or the thumb sets the value, from 0 to 100 at first.
class Slider : public ImageView {
 public:
  // The bar is drawn in the middle of the track, up to the thumb.
  void Init(std::string_view track, std::string_view bar, std::string_view thumb, std::string_view pressedThumb = {});

  // These two keep the value within the range, and do not call the handler.
  void SetRange(float minimum, float maximum);
  void SetValue(float value);
  float GetValue() const { return value_; }
  float GetMinimum() const { return minimum_; }
  float GetMaximum() const { return maximum_; }
  void SetOnChanged(Handler<Slider> handler) { onChanged_ = std::move(handler); }

  bool OnTouchBegan(const Touch& touch) override;
  void OnTouchMoved(const Touch& touch) override;

 protected:
  void Draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  Rect ThumbBox() const;
  void Follow(const Touch& touch);

  Skin bar_;
  Skin thumb_;
  Skin pressedThumb_;
  Handler<Slider> onChanged_;
  float minimum_ = 0;
  float maximum_ = 100;
  float value_ = 0;
};

}  // namespace engine
