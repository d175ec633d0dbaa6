#pragma once

#include "lobby/offers/OfferWindow.h"

// Says what a social-network login brings, and offers to go to the login scene.
class FaceBookNotAvailable : public OfferWindow {
 public:
  static constexpr char kTag[] = "FaceBookNotAvailable";

  static engine::Ref<FaceBookNotAvailable> create() { return engine::Create<FaceBookNotAvailable>(); }

  void Init();
  void BtMenuCallBack(engine::MenuItem& button) override;

 private:
  void AddGifts();
  void AddBenefits();
  engine::Ref<engine::Node> LoginButtonFace(std::string_view picture, float sink) const;
};

// Announces the award for joining the game's social page. It pays nothing itself.
class FaceBookAward : public OfferWindow {
 public:
  static constexpr char kTag[] = "FaceBookAward";

  static engine::Ref<FaceBookAward> create() { return engine::Create<FaceBookAward>(); }

  void Init();
  void BtMenuCallBack(engine::MenuItem& /*button*/) override { CloseWindow(); }

 private:
  engine::Ref<engine::Node> CollectButtonFace(std::string_view picture) const;
};
