// The windows that explain the pieces of a puzzle stage.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "teach/help/TapAwayWindow.h"

namespace engine {
class Label;
class PageView;
class Sprite;
}  // namespace engine

struct PuzzleTopic;

// Two pages: the goal, stars and switches, then the balls. Show it through ModalManager with an empty tag.
class DecodeHelp : public ModalLayerEx {
 public:
  bool Init();

  static engine::Sprite* AddSprite(engine::Node& parent, std::string_view image, engine::Vec2 position,
                                   engine::Vec2 anchor, int z);
  // A key is looked up; any other text is shown as it stands.
  static engine::Label* AddLabel(engine::Node& parent, std::string_view keyOrText, engine::Vec2 position,
                                 engine::Vec2 anchor, engine::Color color, float fontSize, int z);

 private:
  static void FillPage(engine::Node& page, std::span<const PuzzleTopic> topics, std::span<const float> heights);
  void pageViewEvent(engine::PageView& pages);
  void CloseMenuCallBack();

  engine::Node* marker_ = nullptr;
};

enum class HelpResType { Picture, Title, Text };

// A short list of balls by their colours: 1 red, 2 green, 3 yellow, 4 blue, 5 black, and 6 for the roll-back.
class PuzzleHelpLayer : public TapAwayWindow {
 public:
  // Called with 0 when a touch dismisses the window.
  using Listener = std::function<void(int)>;

  static engine::Ref<PuzzleHelpLayer> create(const std::vector<int>& colors);
  static void ShowPuzzleHelpLayer(const std::vector<int>& colors, Listener listener = {});
  // A frame's name or a text key; empty when there is none.
  static std::string getHelpString(int color, HelpResType kind);

  void Init(const std::vector<int>& colors);
  void addListienEvent(Listener listener) { listener_ = std::move(listener); }

 private:
  static void AddRow(engine::Node& panel, int color, float y);

  Listener listener_;
};
