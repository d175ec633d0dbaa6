#pragma once

#include <optional>
#include <string_view>

#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"

// A widget in a list's row that hands its touches on to the list. It clicks only if the finger has hardly moved.
class userWidget : public engine::ImageView {
 public:
  void SetList(engine::ScrollView* list) { list_ = list; }
  // In scene points. A touch cannot begin outside it, and ends when it leaves it. Without one there is no such limit.
  void SetTouchRect(const engine::Rect& rect) { touchRect_ = rect; }

  bool OnTouchBegan(const engine::Touch& touch) override;
  void OnTouchMoved(const engine::Touch& touch) override;
  void OnTouchEnded(const engine::Touch& touch) override;
  void OnTouchCancelled(const engine::Touch& touch) override;

 private:
  struct Gesture {
    bool forwarded = false;
    engine::Vec2 travelled{};  // The sums of the steps' lengths along each axis.
  };

  bool IsInTouchRect(engine::Vec2 point) const { return !touchRect_ || touchRect_->Contains(point); }

  engine::Weak<engine::ScrollView> list_;
  std::optional<engine::Rect> touchRect_;
  std::optional<Gesture> gesture_;
};

// A picture, plain or nine-slice, that does so.
class userImage : public userWidget {
 public:
  // A frame of a loaded sheet, or else a picture file.
  static engine::Ref<userImage> create(std::string_view picture = {});

  void loadTexture(std::string_view picture) { SetPicture(picture); }
  void loadTexture(engine::Ref<engine::SpriteFrame> frame) { SetFrame(std::move(frame)); }
  // Shows this part of the picture's texture, in points from its top left.
  void setTextureRect(const engine::Rect& rect);
  void setScale9Enabled(bool enabled) { SetNineSlice(enabled, capInsets_); }
  // Cut down to the picture.
  void setCapInsets(const engine::Rect& capInsets);
  // Whether it takes its picture's size. A nine-slice never does.
  void ignoreContentAdaptWithSize(bool usesPictureSize);

 private:
  engine::Rect capInsets_;
};
