// What the champion desk asks of the layers above it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"

// The scripts that chose the stage.
class ChampionResultPort {
 public:
  // The desk's description with the outcome added, as JSON.
  virtual void endChampionGame(const std::string& result) = 0;
  // Whether the stage may be started again.
  virtual bool replayChampionGame(const std::string& description) = 0;

 protected:
  ~ChampionResultPort() = default;
};

// The help windows. Each runs `closed` when the player dismisses it.
class ChampionHelpPort {
 public:
  using Closed = std::function<void()>;

  virtual void ShowNormalHelpLayer(Closed closed, bool boss) = 0;
  virtual void ShowLightningHelp(Closed closed) = 0;
  virtual void ShowEndLessHelp(Closed closed) = 0;
  // Unseen: it waits for a touch over a teaching bubble.
  virtual void ShowPuzzleGuideLayer(int step, Closed closed) = 0;
  // DecodeHelp, under "DecodeHelp".
  virtual void ShowDecodeHelp() = 0;

 protected:
  ~ChampionHelpPort() = default;
};

struct PuzzleShareCard {
  std::string screenshotPath;
  engine::Rect table;  // in design points, with y from the top
  bool success = false;
  std::string title, text, link;
  int targetsLeft = 0;
  int shotsLeft = 0;
};

class PuzzleSharePort {
 public:
  // DecodeShare, under "DecodeShare".
  virtual void ShowDecodeShare(const PuzzleShareCard& card) = 0;

 protected:
  ~PuzzleSharePort() = default;
};
