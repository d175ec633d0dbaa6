#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/dialogs/BaseModeLayer.h"

namespace engine {
class EditBox;
}

// Asks for a stage name: for a new stage, or for the open one to move to ("save as").
class NewBinLayer : public BaseModeLayer {
 public:
  static constexpr char kTag[] = "MODE_TAG_NEWBINLAYER";
  static constexpr std::size_t kMostCharacters = 64;

  static engine::Ref<NewBinLayer> create(bool isNew);
  bool Init(bool isNew);
  void menuCallBack();

 private:
  bool isNew_ = true;
  std::string name_;
  engine::EditBox* input_ = nullptr;
};

// The stages of the stage list as buttons, after one that makes a new stage.
class MapListLayer : public BaseModeLayer {
 public:
  static constexpr char kTag[] = "MODE_TAG_BINFILE";
  static constexpr int kColumns = 6;

  bool Init();
  void addEvenListener(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }
  void menuCallBack(const std::string& name);
  const std::vector<std::string>& Names() const { return names_; }

 private:
  std::vector<std::string> names_;
  std::function<void(const std::string&)> listener_;
};
