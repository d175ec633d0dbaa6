// The windows and scenes that the lobby's buttons open.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Scene;
}

class GameStorePort {
 public:
  // GameStoreLayer with the tabs 2 to 6, on the first open one, under "MODEAL_TAG_GAMESTORE".
  virtual void ShowGameStoreLayer() = 0;

 protected:
  ~GameStorePort() = default;
};

// Each window goes under its own name.
class LobbySocialPort {
 public:
  // The followed friends.
  virtual void ShowAttentionLayer() = 0;
  // The profile card.
  virtual void ShowUserInfoLayer(std::uint64_t userId, bool own) = 0;
  // Tells of last week's prizes as the login server's rank reward reports them; nothing when it reports none.
  virtual void ShowWeeklyPrizes(const std::string& reward) = 0;

 protected:
  ~LobbySocialPort() = default;
};

class SlotMachinePort {
 public:
  virtual void ShowSlotMachine(int baseStake) = 0;

 protected:
  ~SlotMachinePort() = default;
};

// The numbers are part of settings keys and text keys.
enum class Tutorial { First = 0, LowCue = 1, HighCue = 2, Angle = 3 };

class AdvancedTutorialPort {
 public:
  // Of SeniorTeachLowCueDesk, SeniorTeachHighCueDesk or SeniorTeachAngelDesk.
  virtual engine::Ref<engine::Scene> scene(Tutorial tutorial) = 0;

 protected:
  ~AdvancedTutorialPort() = default;
};

class StageEditorPort {
 public:
  // PuzzleEditTool's scene.
  virtual engine::Ref<engine::Scene> scene() = 0;

 protected:
  ~StageEditorPort() = default;
};
