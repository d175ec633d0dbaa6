#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "framework/ui/modal/ModalLayer.h"

// Stacks pop-up windows on the running scene under tags, with one dim layer just below the topmost.
// A window takes its tag as its name. Tags are taken by value because callers pass that very name.
class ModalManager {
 public:
  static constexpr int kFirstWindowZ = 256;
  static constexpr float kAtOnce = -1;
  static constexpr std::string_view kMaskName = "ModalManager_Mask_Layer";
  static constexpr std::string_view kBlockerName = "TRANSITION";
  // Of the dim layer, out of 255.
  static constexpr int kDimOpacity = 120;

  static ModalManager* getInstance();

  // An empty tag means the window's own name. Another window under that tag vanishes at once.
  // Does nothing with a null window or without a running scene.
  void AddModalLayer(engine::Ref<ModalLayerEx> window, std::string tag = {});
  // Blocks touches now and shows the window later. One window can wait at a time: this call drops the one before it,
  // also when the delay is kAtOnce.
  void AddModalLayer(float delaySeconds, engine::Ref<ModalLayerEx> window, std::string tag);

  // These three also drop a waiting window of that tag. They close the window with its sound and animation; at once;
  // and silently in the next frame.
  void RemoveModalLayer(std::string tag);
  void DelModalLayer(std::string tag);
  void RemoveModalLayerWithOutAction(std::string tag);
  void RemoveAllLayer();

  // The waiting or registered window, or null. One that is closing is no longer registered.
  ModalLayerEx* GetModalLayer(std::string_view tag) const;
  template <class Window>
  Window* Find(std::string_view tag) const {
    return dynamic_cast<Window*>(GetModalLayer(tag));
  }
  int getModalCount() const { return static_cast<int>(windows_.size()); }

  // Forgets the windows that are not on the running scene, and puts the dim layer right.
  void CorrectAllLayer();
  // Called by a window as it is destroyed.
  void EarseRemovedLayer(std::string_view tag, int z);
  // Forgets the closing windows that are not on the running scene.
  void earseInvalidRemoved();

 private:
  struct Pending {
    engine::Ref<ModalLayerEx> window;
    std::string tag;
  };

  int NextZ() const { return kFirstWindowZ + getModalCount(); }
  engine::Ref<ModalLayerEx> Unregister(const std::string& tag);
  engine::Ref<ModalLayerEx> StartClosing(const std::string& tag);
  Pending TakePending();
  void LoadDelay();
  void RemoveLoadLayer(std::string_view tag);
  void CorrectMarkLayer();
  bool MaskShouldLeave() const;
  int TopZ() const;

  static inline ModalManager* _manager = nullptr;

  std::map<std::string, engine::Ref<ModalLayerEx>, std::less<>> windows_;
  std::set<std::string, std::less<>> closing_;
  Pending pending_;
  engine::Timers timers_;
};
