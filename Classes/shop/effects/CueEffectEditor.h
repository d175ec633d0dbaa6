#pragma once

#include <array>
#include <functional>
#include <string>

#include "desk/ports/CueEffectPort.h"
#include "engine/widgets/EditBox.h"
#include "framework/resources/ResAutoPool.h"
#include "framework/ui/UiKit.h"

class CueEffect;

// The panel of the cue-effect editor: it swallows the touches that fall on it.
class TooLForCue : public engine::Layer, public ResAutoPool {
 public:
  static constexpr engine::Size kSize{950, 380};

  bool Init();
  // From the dictionary's entry of the cue id itself, whatever the cue's grade. False when it has no effects.
  static bool ConfigEffect(CueEffectConfig& config);
  // Does nothing with the button.
  void BtMenuCallBack(engine::MenuItem& /*button*/) {}
};

// A developer's tool for tuning the effect of one cue: a grid of up to six animations by seven settings, one input box,
// a replay from the edited values, and SAVE into "SourceFolder/String/CueEffectDic.plist" of the writable folder.
// Its texts are English as they stand.
class CueEffectEditor : public ModalLayerEx {
 public:
  static constexpr char kName[] = "Modal_CueEffectEditor";
  static constexpr int kFirstColumnTag = 50025;
  static constexpr int kCancelTag = 50032;
  static constexpr int kFirstRowTag = 50033;
  static constexpr int kRefreshTag = 50039;
  static constexpr int kSkinTag = 50040, kCountTag = 50041, kParticleTag = 50042;
  static constexpr int kColumns = 7, kRows = 6;

  // `risePending` holds off the picture while the cue's window waits for a rise.
  CueEffectEditor(int cueId, std::function<bool()> risePending = {})
      : cueId_(cueId), risePending_(std::move(risePending)) {}
  bool Init();

  // The dictionary that SAVE writes.
  static std::string SavedFile();

  void BtEditCueEffectCallBack();
  void BtCloseToolCallBack();
  void BtOtherCallBack(int tag);
  void BtTransparentMenuCallBack(engine::Vec2 cell);
  void BtEnsureToolCallBack();
  void BtSaveDataCallBack();
  void UpdateCueInfo(CueEffectConfig config);

  const CueEffectConfig& GetConfig() const { return config_; }
  int GetSkin() const { return skin_; }
  int GetColumn() const { return column_; }
  int GetRow() const { return row_; }
  bool IsOpen() const { return tool_ != nullptr; }

  static std::string intToString(int value);
  static std::string floatToString(float value);

 private:
  engine::MenuItem* AddMenuItemSprite(std::string_view text, engine::Vec2 at, int tag);
  void AddTransparentMenu(engine::Menu& menu, engine::Vec2 at);
  engine::Label* AddLabel(engine::Node& parent, std::string_view text, float size, engine::Vec2 at, engine::Vec2 anchor,
                          int z);
  void AddLabelINT(engine::Node& parent, int value, engine::Vec2 at);
  void AddLabelFLOAT(engine::Node& parent, float value, engine::Vec2 at);
  void ShowPicture();
  void Play();
  void EnableAll(int first, int count);
  void Select(int first, int count, int chosen);
  void MoveMarker();
  // The mode button that is disabled, or 0.
  int Mode() const;

  int cueId_;
  std::function<bool()> risePending_;
  int skin_ = 0;
  int loadedCount_ = 0;
  int column_ = -1, row_ = -1;
  CueEffectConfig config_;
  engine::Node* editor_ = nullptr;
  engine::Node* grid_ = nullptr;
  engine::Node* cue_ = nullptr;  // The window's effect node: the picture and its effect.
  TooLForCue* tool_ = nullptr;
  engine::EditBox* input_ = nullptr;
  engine::Sprite* marker_ = nullptr;
  std::array<engine::MenuItem*, kColumns> heads_{};
  std::array<engine::MenuItem*, kRows> rows_{};
  std::array<engine::MenuItem*, 3> modes_{};
};
