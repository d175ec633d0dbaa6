#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "framework/core/Notification.h"
#include "framework/ui/controls/MenuItemSpriteEx.h"
#include "shop/cues/CueRules.h"
#include "shop/frame/GSModalLayer.h"

// The step of a guided tour that the details window is in.
enum class TECHTYPE { None = 0, Upgrade = 1, ChangeSkin = 2 };

// One cue of the catalogue: its picture and effect, grade, name, level, attributes, wear and the materials of its next
// level-up or rise. From here the player buys, sells, levels up, raises, previews, adjusts and repairs the cue.
class CuesInfoLayer : public GSModalLayer, public Notification {
 public:
  static constexpr char kTag[] = "MODEAL_TAG_CUEINFOLAYER";
  enum ButtonTag { kSell = 15, kLevelUp = 16, kPreview = 17, kRise = 18, kAdjust = 19, kRepair = 20, kBuy = 21 };

  // Null when the window cannot be built. Add it under kTag.
  static engine::Ref<CuesInfoLayer> create(int cue, TECHTYPE teach = TECHTYPE::None);

  bool Init(int cue, TECHTYPE teach);

  int GetCueId() const { return cueId_; }
  TECHTYPE GetTeachType() const { return teach_; }

  // Redraws the whole face for that cue.
  void updateFace(int cue);
  void updaMenuState(int cue);
  void updateRepiar();
  engine::Ref<engine::Node> drawCueAttribute();

  static bool IsInGame();
  static bool IsOnLine();
  bool IsCanRisCue() const;
  static bool IsHaveSkinTech();
  bool IsChangeLayout() const;
  void setEnabledByTag(int tag, bool enabled);

  // The materials check: false after prompting the player to buy what is missing.
  bool IsFullFragment(bool rise, int cue);

  void OnNotification(const std::string& name, const engine::Value& value) override;

  // The cue-effect editor over the window, for developers; no button calls it.
  void BtEditCueEffectCallBack();

 private:
  void BuildHeader();
  void BuildLevelBox();
  void BuildAttributeBox();
  void BuildButtons();
  void BuildRadar();
  // All of the face but the cue's picture, which keeps its running effect.
  void ShowFigures(int cue);
  engine::MenuItem* AddButton(int tag, std::string_view colour, std::string_view textKey, engine::Size size,
                              engine::Vec2 at);
  engine::MenuItem* Button(int tag) const;
  void ShowMaterials(const std::string& text);
  void ShowBuyPrice();
  void AddPictureNode(bool transparent);

  void menuCallBack(engine::MenuItem& button);
  void buyCallBack();
  void LevelUp();
  void Rise();
  void OnLevelUpResult(const engine::Value& value);
  void OnRiseResult(const engine::Value& value);

  // Guided tours.
  // The bubble's text wraps at `lineWidth`.
  void ShowTeachPointer(engine::Vec2 ring, std::string_view tipKey, engine::Vec2 bubble, float lineWidth = 460);
  void RemoveTeachPointer();
  void begainTeach();
  void finshTeach();
  void ShowTechSkinHead();

  // Animations of a level-up and a rise.
  void playUpStarAction();
  void PlayRisAction();
  void ChangeCueEffect();
  void ActionCallBack(engine::Node& node);
  static void LeveUpTimeOut();
  static void RiseTimeOut();
  static void timeOut();

  int cueId_ = 0;
  TECHTYPE teach_ = TECHTYPE::None;
  bool risePending_ = false;
  bool skinTechPending_ = false;
  cue_rules::DetailButtons buttons_;

  engine::Menu* menu_ = nullptr;
  MenuItemSpriteEx* levelUp_ = nullptr;
  std::vector<engine::MenuItem*> buttonList_;
  std::array<engine::Sprite*, 5> stars_{};
  std::array<engine::Label*, 3> values_{};
  std::vector<engine::Node*> materialNodes_;
  engine::Sprite* grade_ = nullptr;
  engine::Label* name_ = nullptr;
  engine::Label* levelUpTip_ = nullptr;
  engine::Sprite* fullBanner_ = nullptr;
  engine::Node* starBox_ = nullptr;
  engine::Node* materialsBox_ = nullptr;
  engine::Node* battery_ = nullptr;
  engine::MenuItem* repair_ = nullptr;
  engine::Node* effectNode_ = nullptr;
  engine::Node* tipBubble_ = nullptr;
};
