#pragma once

#include <vector>

#include "framework/ui/UiKit.h"

namespace engine {
class PageView;
}

// The catalogue of the collectable cues: the collected ones first, in colour, then the others, faded. The store makes
// one with Create<CueBook>() and adds it under its own name.
class CueBook : public ModalLayerEx {
 public:
  static constexpr char kName[] = "Modal_Tag_CueBook";
  static constexpr int kIconTagBase = 100;

  bool Init();
  void pokedexCueSort();
  static bool cuesortmethod(int first, int second);
  void ShowCueClick(int tag);

  const std::vector<int>& GetCues() const { return cues_; }
  int GetCollectedCount() const { return collected_; }

 private:
  std::vector<int> cues_;
  int collected_ = 0;
};

// One page a cue of the book: the cue and the two skins of the cue it rises into, with their effects.
class ShowCueLayer : public ModalLayerEx {
 public:
  static constexpr char kName[] = "Modal_Tag_ShowCue";
  static constexpr int kContentTag = 100;
  static constexpr int kPreviousTag = 101;
  static constexpr int kNextTag = 201;

  static engine::Ref<ShowCueLayer> create(std::vector<int> cues, int page, int collected);
  ShowCueLayer(std::vector<int> cues, int page, int collected)
      : cues_(std::move(cues)), collected_(collected), page_(page) {}
  // Builds the window on the page it starts with.
  bool Init();

  engine::Ref<engine::Node> createCueLayer(int page);
  void TurnClick(int tag);
  void TurningCallBack();
  static void showHelp();

  // How many pages have their content.
  int GetBuiltCount() const;
  engine::PageView& Pages() const { return *pages_; }

 protected:
  void OnEnter() override;

 private:
  void BuildPage(int page);
  void ShowPage(int page);

  std::vector<int> cues_;
  int collected_ = 0;
  int page_ = 0;
  engine::PageView* pages_ = nullptr;
  engine::Label* name_ = nullptr;
  engine::MenuItem* previous_ = nullptr;
  engine::MenuItem* next_ = nullptr;
};
