#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The records of a champion stage, shared by the stage lists, the champion desk and the puzzle editor. Fields carry the
// names of their attributes. Lengths are in stage units (tenths of view units), measured from the table's centre.

struct MapItemPos {
  float x = 0;
  float y = 0;

  bool operator==(const MapItemPos&) const = default;
};

enum class MapMode : std::int32_t { Normal = 0, Lightning = 1, NewPuzzle = 2, Endless = 3, Unknown = 100 };
enum class MapTrackType : std::int32_t { Line = 0, Arc = 1 };
enum class MapStarKind : std::int32_t { Fixed = 0, Moving = 1 };
enum class MapSwitchType : std::int32_t { Push = 0, Boundary = 1, Hole = 2, Double = 3 };
enum class MapResultType : std::int32_t { Show = 0, Teleport = 1, Move = 2 };

// The path of something that moves to and fro. Only the shape that `type` names counts.
struct MapTrack {
  struct Line {
    MapItemPos from;
    MapItemPos to;
  };
  struct Arc {
    MapItemPos center;
    float range = 0;  // radius
    float from = 0;   // degrees
    float to = 0;
  };

  MapTrackType type = MapTrackType::Line;
  float halfPeriod = 0;  // seconds for one pass
  float startTime = 0;   // seconds already travelled when a game starts
  Line line;
  Arc arc;
};

struct MapPuzzleStar {
  std::int32_t name = 0;
  float radius = 0;
  MapStarKind kind = MapStarKind::Fixed;
  MapItemPos pos;  // of a fixed star
  MapTrack track;  // of a moving star
};

// A trigger. Only the member that `type` names counts.
struct MapPuzzleSwitch {
  struct Push {
    MapItemPos pos;
    float radius = 0;
    std::int32_t color = 0;
  };
  struct Boundary {
    std::int32_t index = 0;  // cushion
    float middle = 0;
    float range = 0;  // half the section's length
  };
  struct Hole {
    std::int32_t index = 0;  // pocket
  };
  struct Double {
    MapItemPos a;
    float ra = 0;
    bool ha = false;  // the pad is not drawn
    MapItemPos b;
    float rb = 0;
    bool hb = false;
    std::int32_t color = 0;
  };

  std::int32_t name = 0;
  MapSwitchType type = MapSwitchType::Push;
  Push push;
  Boundary boundary;
  Hole hole;
  Double pair;
};

// What the switches of an event do to ball `index`.
struct MapPuzzleSwitchResult {
  std::int32_t name = 0;
  std::int32_t index = 0;
  MapResultType type = MapResultType::Show;
  bool defaultOn = false;  // show and move
  MapItemPos a;            // teleport
  MapItemPos b;
  MapTrack track;  // move
};

struct MapPuzzleEvent {
  std::vector<MapPuzzleSwitch> switches;
  std::vector<MapPuzzleSwitchResult> results;
};

// One stage.
struct MapData {
  static constexpr std::size_t kMaxPathLength = 63;

  std::int32_t celebrityId = 0;
  std::int32_t lvId = 0;
  MapMode mode = MapMode::Normal;
  std::int32_t lvDesk = 0;
  std::int32_t lvNpc = 0;
  std::int32_t lvVitality = 0;

  std::int32_t RobotIQ = 0;
  std::int32_t SmartRate = 0;
  std::int32_t MinFoolDegree = 0;  // tenths of a degree
  std::int32_t MaxFoolDegree = 0;
  std::int32_t CalcIgnoreHitBoundaryTimes = 0;
  std::int32_t HitBoundaryReduceRate = 0;
  std::int32_t MaxComboToFool = 0;
  bool Prefer40 = false;
  bool UseHitPoint = false;
  std::int32_t cueId = 0;

  std::int32_t luckyhole = 0;  // percent
  std::int32_t luckyball = 0;
  std::int32_t star2 = 0;
  std::int32_t star3 = 0;

  std::int32_t target_ball = 0;
  std::int32_t friend_ball = 0;
  std::int32_t nontarget_ball = 0;
  std::int32_t enemy_ball = 0;
  std::string path;  // the ball layout, below "mapData/"; a longer one is cut to kMaxPathLength bytes
  std::array<MapPuzzleStar, 3> stars;
  std::vector<MapPuzzleEvent> events;

  std::int32_t total_cue = 0;
  std::int32_t foul_cue = 0;
  std::int32_t total_round = 0;
  std::int32_t win_round = 0;
  std::int32_t total_time = 0;
  std::int32_t goal_time = 0;
  std::int32_t foul_time = 0;
  std::int32_t life = 0;
  std::int32_t pass_score = 0;
  std::int32_t pass_score_C = 0;
};
