#pragma once

// The small dialogs of the cue details window: attributes, repairs, the sale, skins and the rise preview.

#include <array>
#include <string>

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Slider.h"
#include "framework/core/Notification.h"
#include "shop/frame/GSModalLayer.h"

// The three playing attributes of a grade-6 cue, each between a fixed least and what the cue's level allows, and its
// skin through a touch on its picture. They are stored when the dialog closes.
class ADJustLayer : public GSModalLayer, public Notification {
 public:
  static constexpr char kTag[] = "MODEAL_TAG_SETATTRIBUTE";
  static constexpr int kSkinPanel = 23;
  enum RowTag { kMinus = 2000, kLeast = 3000, kSlider = 4000, kValue = 5000, kPlus = 6000, kMost = 7000 };
  static constexpr int kMenuTag = 8000;

  static engine::Ref<ADJustLayer> create(int cue, bool tutorial);
  bool Init(int cue, bool tutorial);

  static int getMinValue(int attribute);
  int getMaxValue(int attribute) const;
  void InitAttribute();
  void UpdateFace();
  void setBtState(int attribute);
  void setMenuEnabed(bool enabled);
  bool bChangeAttribute() const;
  void SaveAttribute();
  void closeModelLayer() override;
  void finshTeach();
  void OnNotification(const std::string& name, const engine::Value& value) override;

 private:
  void setCallBack(engine::MenuItem& button);
  void slideCallback(engine::Slider& slider);
  void menuCallBack();
  engine::Slider* SliderOf(int attribute) const;
  int ValueOf(int attribute) const;
  // Reads the ranges again; with `keepMoves`, a value the player has moved stays, the others follow the saved one.
  void SetRanges(bool keepMoves);

  int cueId_ = 0;
  bool tutorial_ = false;
  std::array<std::uint16_t, 3> built_{};
  std::array<engine::Label*, 3> ranges_{};
  engine::Node* picture_ = nullptr;
  engine::Menu* rowMenu_ = nullptr;
  engine::Menu* panelMenu_ = nullptr;
};

// The repair of a broken cue: coins for durability, or gems for days of rent.
class RepirDamaged : public GSModalLayer, public Notification {
 public:
  static constexpr char kTag[] = "MODEAL_TAG_REPAIRDAMAGED";
  enum Tag { kCoinRepair = 36, kGemRepair = 37, kFirstPeriod = 38 };

  static engine::Ref<RepirDamaged> create(int cue);
  bool Init(int cue);

  void updateCheckBox(int tag);
  int GetChosenPeriod() const { return period_; }
  void OnNotification(const std::string& name, const engine::Value& value) override;

 private:
  void menuCallBack(engine::MenuItem& button);
  void repairBoxCallBack(engine::CheckBox& box);
  void checkBoxCallBack(engine::CheckBox& box);
  void BuildComparison();
  // The figures of the broken and the repaired cue, from the catalogue's level rows as they stand.
  void ShowComparison();
  static void timeOut();

  int cueId_ = 0;
  int period_ = kFirstPeriod;
  std::array<engine::Label*, 3> broken_{};
  std::array<engine::Label*, 3> repaired_{};
  engine::Node* periods_ = nullptr;
  engine::Label* perDay_ = nullptr;
  engine::Label* price_ = nullptr;
  engine::Node* priceIcon_ = nullptr;
};

// A repair in advance of a usable cue, with the same choices.
class RepirCueLayer : public GSModalLayer, public Notification {
 public:
  static constexpr char kTag[] = "MODEAL_TAG_REPAIRCUE";
  enum Tag { kAutoRepair = 29, kFirstPeriod = 30, kCoinRepair = 33, kGemRepair = 34, kHelp = 35 };

  static engine::Ref<RepirCueLayer> create(int cue);
  bool Init(int cue);

  void setCheckState(int tag);
  int GetChosenPeriod() const { return period_; }
  void OnNotification(const std::string& name, const engine::Value& value) override;

 private:
  void menuCallBack(engine::MenuItem& button);
  void checkBoxCallBack(engine::CheckBox& box);
  static void timeOut();

  int cueId_ = 0;
  int period_ = kFirstPeriod;
  engine::Label* perDay_ = nullptr;
  engine::Label* price_ = nullptr;
  engine::Node* priceIcon_ = nullptr;
};

// Confirms the sale of an owned cue for its price in coins.
class SaleCueLayer : public GSModalLayer {
 public:
  static constexpr char kTag[] = "MODEAL_TAG_SALECUELAYER";

  static engine::Ref<SaleCueLayer> create(int cue);
  bool Init(int cue);

 private:
  void menuCallback();
  static void timeOut();

  int cueId_ = 0;
};

// The three skins of a grade-6 cue; the one chosen is stored when the dialog closes.
class ChangeCueSkin : public GSModalLayer {
 public:
  static constexpr char kTag[] = "MODEAL_TAG_CHANGESKIN";
  static constexpr int kFirstSkinTag = 1000;

  static engine::Ref<ChangeCueSkin> create(int cue);
  bool Init(int cue);

  void setMenuState(int skin);
  int GetChosenSkin() const { return chosen_; }
  void closeModelLayer() override;

 private:
  void menuCallback(engine::MenuItem& item);

  int cueId_ = 0;
  int chosen_ = 0;
  std::array<engine::MenuItem*, 3> items_{};
};

// The cue that a cue rises into, grey while the player has never had it.
class PrivewCueSkin : public GSModalLayer {
 public:
  static constexpr char kTag[] = "MODEAL_TAG_PRIVEWCUELAYER";

  static engine::Ref<PrivewCueSkin> create(int cue);
  bool Init(int cue);

  static bool IsSlihouette(int id);
  static std::string getCueType(int grade);

 private:
  int cueId_ = 0;
};
