#pragma once

#include "framework/ui/UiKit.h"

// The menu of head sources on the player's own card: a photo from the camera, a picture from the album, or a portrait
// of the game. Added under the empty name; it names itself kTag. A touch beside it closes it, and so does the end of an
// upload. While a picture is on its way no button chooses another head.
class UpLoadHeadImg : public ModalLayerEx {
 public:
  static constexpr char kTag[] = "Modal_Tag_UploadHead";

  static engine::Ref<UpLoadHeadImg> create();
  bool Init();

  void MenuCallBack(engine::MenuItem& button);
  void TouchLayerOutSide() override;
};
