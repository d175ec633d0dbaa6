// The fields of a table view, grouped by concern.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "desk/view/DeskAction.h"
#include "desk/view/DeskTypes.h"
#include "engine/core/Geometry.h"

struct DeskMetrics {
  BALLTABLE_TYPE type = kPoolTable;
  float scale = 1;
  float ballDiameter = 0;  // points
  float hintMargin = 0;    // how far the placement hints reach beyond their area
};

struct DeskFlags {
  bool ballsShown = false;    // set when a game starts
  bool touchEnabled = false;  // the user may touch the table
  bool resetsAimOnTurn = true;
  bool groupsDecided = false;  // the icon rows know their owners
};

// Written by the tutorial desks, except `targetPotted`.
struct DeskTeaching {
  // The stages of the first tutorial that the view itself knows.
  static constexpr std::int8_t kAimStage = 2;
  static constexpr std::int8_t kPowerStage = 4;

  std::int8_t teachStage = 0;
  std::uint8_t seniorTeachStage = 0;
  bool targetPotted = false;  // ball 1, on snooker the yellow, has gone down
};

struct DeskPuzzle {
  std::map<int, PuzzleBallType> roles;  // by ball
  std::set<int> notDrawn;               // balls that a mechanism's animation stands in for
  bool editing = false;
  std::set<int> shownAsMarks;  // in the editor
  std::array<engine::Rect, kPuzzleRoleCount> palette{};
};

struct DeskEquipment {
  int tableId = 0;
  int cueId = -1;
  int cueSkin = 0;
  int tailId = -1;
};

// Ball indices, in the order they fell.
struct DeskPotted {
  std::vector<int> onBreak;
  std::vector<int> solids;
  std::vector<int> stripes;
};

struct DeskTargets {
  static constexpr int kNoLuck = -1;

  std::uint16_t next = 0;         // the ball last potted by the user; 0 for none
  std::uint16_t highlighted = 0;  // 0 for none
  int luckPocket = kNoLuck;
  int luckBall = kNoLuck;
};

struct DeskFeats {
  std::deque<DeskAction> queue;
  DeskAction shown;  // of kind None until a feat of the last shot is shown
  bool idle = true;
};

struct DeskSnooker {
  int lastBreak = 0;            // as last shown
  std::int16_t foulPoints = 0;  // what the player on turn has just received
  std::uint8_t ballOnGain = 0;  // by how much the count of blacks has just grown
};
