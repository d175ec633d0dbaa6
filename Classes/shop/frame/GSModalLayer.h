#pragma once

#include <string_view>

#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "framework/ui/modal/ModalLayer.h"

// The frame of the store's dialogs: a sized background in the middle of the screen, a title with its marker, an inner
// background and a close button. A subclass calls Init first and adds its content to Background(), in the
// background's own points (origin at its bottom left).
class GSModalLayer : public ModalLayerEx {
 public:
  static constexpr char kSheet[] = "NormalTex.bundle/GameStoreLayer/GameStoreLayer.plist";
  static constexpr char kCloseName[] = "GSModalLayer_Close";

  // Registers the store's sheet, builds the frame and lays it out.
  bool Init();

  // Lays the frame out on the background's present size.
  virtual void Update();
  // The background's size; the frame follows.
  void setModelSize(engine::Size size);
  // The inner background's size. It keeps its place.
  void setSecBgSize(engine::Size size);
  // Closing as the close button means it: by default, ModalManager::RemoveModalLayer with the window's own name.
  virtual void closeModelLayer();

  // A localised title.
  void SetTitle(std::string_view key);

  engine::NineSlice& Background() const { return *background_; }
  engine::Sprite& TitleMarker() const { return *titleMarker_; }
  engine::Label& Title() const { return *title_; }
  engine::NineSlice& InnerBackground() const { return *innerBackground_; }
  engine::MenuItem& CloseButton() const { return *closeButton_; }

 protected:
  // The close button: the press sound, then closeModelLayer.
  void menuCallBack();

 private:
  engine::NineSlice* background_ = nullptr;
  engine::Sprite* titleMarker_ = nullptr;
  engine::Label* title_ = nullptr;
  engine::NineSlice* innerBackground_ = nullptr;
  engine::MenuItem* closeButton_ = nullptr;
};
