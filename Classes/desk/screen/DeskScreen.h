// The nodes of a table view, as DeskLayer::InitDeskLayer builds them. The view owns them all as its descendants.
#pragma once

#include <array>
#include <string>

#include "engine/core/Geometry.h"
#include "physics/TableSizes.h"

class FineTuningPanel;
class HitSetPragmaLayer;
class UniqueHitPercentPanel;

namespace engine {
class DigitLabel;
class Label;
class Menu;
class MenuItem;
class NineSlice;
class Node;
class ParticleEmitter;
class Sprite;
}  // namespace engine

// Where the rail of the pocketed balls runs.
enum class StripLayout { Left = 0, Bottom = 1, Right = 2 };

// One side's row of pocketed balls.
struct UserBallInhole {
  static constexpr int kSlots = 7;
  static constexpr float kSlotPitch = 32;

  engine::Node* panel = nullptr;
  std::array<engine::Sprite*, kSlots> slots{};
  std::array<engine::Sprite*, kSlots> covers{};  // the faint ball of an empty slot
  std::array<engine::Sprite*, kSlots> icons{};   // hidden at first
};

struct DeskScreen {
  struct Table {
    engine::Node* background = nullptr;
    engine::Sprite* strip = nullptr;
    StripLayout stripLayout = StripLayout::Right;
    engine::Sprite* cloth = nullptr;
    engine::Node* ballLayer = nullptr;  // just under the balls
  };
  struct Cue {
    engine::Node* arm = nullptr;  // stands at the tip; its rotation is the aim
    engine::Sprite* stick = nullptr;
  };
  struct Panels {
    HitSetPragmaLayer* hitPragma = nullptr;
    UniqueHitPercentPanel* powerBar = nullptr;
    FineTuningPanel* leftWheel = nullptr;
    FineTuningPanel* rightWheel = nullptr;
  };
  struct Aim {
    std::array<engine::NineSlice*, 5> segments{};
    engine::Sprite* ghostBall = nullptr;
  };
  struct Placing {
    engine::Sprite* validHand = nullptr;
    engine::Sprite* invalidHand = nullptr;
    engine::Node* baulkHint = nullptr;
    engine::Node* wholeTableHint = nullptr;
    engine::Node* dHint = nullptr;
    engine::Sprite* moveHint = nullptr;
  };
  struct CornerTip {
    static constexpr float kFontSize = 18;

    engine::Node* layer = nullptr;
    // As wide as what it shows needs, up to `size`; the pockets show through it.
    engine::NineSlice* plate = nullptr;
    engine::Label* text = nullptr;
    engine::Label* ballRow = nullptr;  // the ball icons follow it
    // A line of chat: who speaks, and a phrase or an emoticon.
    engine::Label* speaker = nullptr;
    engine::Label* phrase = nullptr;
    engine::Sprite* emoticon = nullptr;
    engine::Vec2 center;
    engine::Size size;
  };
  struct CenterTip {
    engine::NineSlice* panel = nullptr;
    engine::Label* text = nullptr;
  };
  struct Feats {
    engine::Node* panel = nullptr;
    engine::Sprite* image = nullptr;
    std::array<engine::DigitLabel*, 5> digits{};  // the units first
    engine::Sprite* combo = nullptr;
  };
  struct PocketCall {
    engine::Menu* menu = nullptr;
    std::array<engine::Sprite*, kPocketCount> markers{};
  };
  struct Buttons {
    engine::Menu* menu = nullptr;  // of the next three
    engine::MenuItem* back = nullptr;
    engine::MenuItem* talk = nullptr;
    engine::MenuItem* cue = nullptr;
    engine::MenuItem* repair = nullptr;  // hidden at first
  };
  // All null on a pool table. Pairs are left, then right.
  struct Snooker {
    engine::Node* breakPanel = nullptr;  // only in the tall layout
    std::array<engine::Label*, 7> breakCounts{};
    engine::Node* controls = nullptr;
    std::array<engine::Sprite*, 2> ballOnFrames{};
    std::array<engine::Sprite*, 2> ballsOn{};
    std::array<engine::Sprite*, 2> freeBallMarks{};
    engine::MenuItem* concede = nullptr;
    engine::MenuItem* playAgain = nullptr;  // hands the shot back after a foul
  };
  struct Luck {
    engine::Sprite* pocketMarker = nullptr;
    engine::Sprite* pocketAnimation = nullptr;
    engine::Sprite* ballAnimation = nullptr;
    engine::ParticleEmitter* ballParticle = nullptr;
  };

  Table table;
  Cue cue;
  Panels panels;
  Aim aim;
  Placing placing;
  CornerTip cornerTip;
  CenterTip centerTip;
  Feats feats;
  UserBallInhole solids;   // side A
  UserBallInhole stripes;  // side B
  PocketCall pocketCall;
  Buttons buttons;
  Snooker snooker;
  Luck luck;
  std::array<engine::Sprite*, kPoolBallCount> roleMarks{};
};

// Where the left or the right row of pocketed balls starts.
engine::Vec2 BallRowPosition(bool left, bool championStage);
// The cloth's picture: a snooker table has one of its own, a pool table that of the table prop.
std::string ClothPicture(bool snooker, int tableId);
