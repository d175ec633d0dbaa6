// Upright scroll bars. Their "percent" runs from 0 at the top to 1 at the bottom.
#pragma once

#include <functional>
#include <string_view>

#include "engine/render/NineSlice.h"
#include "engine/widgets/ImageView.h"

class UserDefindTableView;

// A thumb that can be dragged along its track, whose child it is.
class ScrollThumb : public engine::ImageView {
 public:
  using PercentCallback = std::function<void(float percent)>;

  void Init(std::string_view picture);

  // `margin` is how far the thumb may run past each end of the track.
  void setLength(float trackLength, float margin);
  void MoveToPercent(float percent);
  void SetOnDragged(PercentCallback callback) { onDragged_ = std::move(callback); }

  void OnTouchMoved(const engine::Touch& touch) override;

 protected:
  virtual void OnDragged(float percent);

 private:
  float lowest_ = 0;
  float highest_ = 0;
  PercentCallback onDragged_;
};

// A drag only reports where the thumb should be; it moves when its table has scrolled.
class SliderNode : public ScrollThumb {
 public:
  static engine::Ref<SliderNode> create(std::string_view picture);
};

// A drag moves it.
class ControlNode : public ScrollThumb {
 public:
  static engine::Ref<ControlNode> create(std::string_view picture);

 protected:
  void OnDragged(float percent) override;
};

// A nine-slice track with its thumb, placed by its middle.
class ScrollBar : public engine::Node {
 public:
  void Init(std::string_view track, engine::Ref<ScrollThumb> thumb, engine::Size size, float margin);

  void setSize(engine::Size size);
  void setPercent(float percent);
  ScrollThumb& Thumb() const { return *thumb_; }

 protected:
  engine::NineSlice& Track() const { return *track_; }

 private:
  engine::NineSlice* track_ = nullptr;
  ScrollThumb* thumb_ = nullptr;
  float margin_ = 0;
  float percent_ = 0;
};

// The bar of a UserDefindTableView: see its setProgressBar.
class TableViewBar : public ScrollBar {
 public:
  static engine::Ref<TableViewBar> create(std::string_view track, std::string_view thumb, engine::Size size,
                                          float margin = 0);

  void setBottomTransparent();
  // Scrolls the table.
  void setParentPos(float percent);

 private:
  friend class UserDefindTableView;

  engine::Weak<UserDefindTableView> table_;
};

// A bar that stands by itself: its owner calls setPercent as the list scrolls.
class ScrollViewSideBar : public ScrollBar {
 public:
  static constexpr float kThumbAsItIs = -1;

  static engine::Ref<ScrollViewSideBar> create(std::string_view track, engine::Size size, std::string_view thumb,
                                               float margin = 0);

  // The thumb becomes a nine-slice whose height is that fraction of the bar's.
  void setSize(engine::Size size, float thumbFraction = kThumbAsItIs);
  // Hears of drags of the thumb.
  void setPercentCallback(ScrollThumb::PercentCallback callback) { Thumb().SetOnDragged(std::move(callback)); }
};
