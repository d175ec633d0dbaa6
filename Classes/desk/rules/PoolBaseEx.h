#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "desk/rules/DeskActionType.h"
#include "desk/rules/TableOutlines.h"
#include "physics/CPoolBase.h"
#include "rules/common/StatusRecords.h"
#include "rules/eightball/JkqRecords.h"
#include "rules/eightball/JkqStep.h"
#include "rules/snooker/SkqRecords.h"
#include "rules/snooker/SkqStep.h"
#include "rules/stage/normal/CHeroStatus.h"
#include "rules/stage/puzzle/CHeroNewPuzzleStatus.h"
#include "rules/stage/rack/HeroRackStatus.h"
#include "rules/stage/record/HeroCheckNode.h"

class CHeroMechanismNotify;
class CHeroMechanisms;

namespace tinyxml2 {
class XMLElement;
}
namespace MPLOGIC_JKQ {
class CJkqClient;
}
namespace MPLOGIC_SKQ {
class CSkqClient;
}
namespace HERO_ZONE {
class CHeroBaseLogic;
class CHeroLightningLogic;
class CHeroNewEndlessLogic;
class CHeroNewPuzzleLogic;
class CHeroNormalLogic;
class CHeroScore;
struct CHeroActionElem;
struct HeroCheckProperty;
}  // namespace HERO_ZONE

// The verdict on the last shot, whichever rules gave it. They all number their verdicts alike.
enum class ShotResult : std::uint8_t {
  None = 0,
  Success = 1,
  Miss = 2,       // the turn passes; in snooker, the black is re-spotted
  MissAgain = 3,  // the same seat has a shot left; in snooker, a plain miss
  Foul = 4,
  GameOver = 5,
  BreakFoul = 6,
  Rerack = 7,
  Failure = 8,  // puzzles only
};

// The one object through which a table scene reaches the rules and the physics of its game. It owns at most one rules
// object: an 8-ball client, a snooker client or a stage logic. Without the one it needs, a question gets 0, false or
// null unless it says otherwise, and an order does nothing. Main thread only.
//
// "View" positions are points of the table's layer; "Phy" positions are in the table's own units.
class PoolBaseEx {
 public:
  static constexpr int kSeatOnTurn = -1;  // for the seat getters
  static constexpr int kLocalSeat = -1;   // for DoCueHitSp
  static constexpr int kNoBall = -1;
  static constexpr int kNoPocket = -1;
  static constexpr int kOpenTable = -1;  // of GetWhoIsSingle

  // What the last aim trial found, in layer points.
  struct AimTrial {
    engine::Vec2 aimPoint;
    engine::Vec2 cueLineEnd;     // of the cue ball's line after the contact
    engine::Vec2 targetLineEnd;  // of the struck ball's line
    int hitBallIndex = kNoBall;
    std::vector<engine::Vec2> aimPath;  // the cue ball's corners
  };
  struct Luck {
    int ball = kNoBall;
    int pocket = kNoPocket;
  };
  struct Rounds {
    int played = 0;
    int won = 0;
  };
  // 1024 is 100 %.
  struct CueFactors {
    std::uint16_t force = 0;
    std::uint16_t spin = 0;
  };

  PoolBaseEx();
  PoolBaseEx(const PoolBaseEx&) = delete;
  PoolBaseEx& operator=(const PoolBaseEx&) = delete;
  ~PoolBaseEx();

  // ---- The rules object. Each Init destroys the one before.

  void CleanAllLogic();
  void InitKqLogic();
  void InitSkqLogic();
  void InitCpNomalLogic(const tinyxml2::XMLElement* stage, const std::string& folder);
  // Whether the stage loaded.
  bool InitCpNewPuzzleLogic(const tinyxml2::XMLElement* stage, const std::string& folder);
  void InitCpLightningLogic(const tinyxml2::XMLElement* stage, const std::string& folder);
  void InitCpNewEndlessLogic(const tinyxml2::XMLElement* stage, const std::string& folder);

  MPLOGIC_JKQ::CJkqClient* kqClient() const { return kqClient_.get(); }
  MPLOGIC_SKQ::CSkqClient* skqClient() const { return skqClient_.get(); }
  HERO_ZONE::CHeroBaseLogic* StageLogic() const;
  bool HasStageLogic() const { return StageLogic() != nullptr; }

  // The table of whichever rules object there is.
  CPoolBase* GetKqGameBase() const;
  CPoolBase* GetKqBase() const { return GetKqGameBase(); }
  CPoolBase* GetKqHeroBase() const;
  int GetAllBallCount() const { return skqClient_ ? kSnookerBallCount : kPoolBallCount; }

  // ---- The flow of an 8-ball game or a snooker frame

  void Reset();
  void BeginGame(const MPLOGIC_JKQ::CJkqRuler* ruler);
  // A rack by chance, until the server sends its own.
  void NewGame();
  void EndGame();
  bool RestoreGame(wire::ByteView block);
  rules::StatusResult SetStatus(wire::ByteView message, bool adoptItems);
  GameStepResult Step(int seat, const MPLOGIC_JKQ::JkqStepPackage& step);
  GameStepResult Step(int seat, const MPLOGIC_SKQ::SkqStepPackage& step);
  // 8-ball only. True when the shot ended the game.
  bool ProcessStepOver();
  // True where there is no opponent.
  bool IsUserOnStep(int seat) const;
  bool IsInGame() const;

  // ---- Turn, groups and targets

  int GetWhoIsTurn() const;
  void SetWhoIsTurn(int seat);
  // The seat that owns the solids, or kOpenTable.
  int GetWhoIsSingle() const;
  // The called pocket, MPLOGIC_JKQ::kCallPending or kNoCallNeeded.
  int GetSpecHole() const;
  // 8-ball only.
  void SetSpecHole(int pocket);
  // A cue ball in hand has been put down and may still be moved.
  bool GetVirCueOnTable() const;
  void SetVirCueOnTable(bool placed);
  // `flag` is the first potted ball in 8-ball and the nominated ball in snooker.
  bool IsTarget(int ball, int flag) const;
  // Whether the ball that the aim guide meets may be hit first.
  bool CurHitBall() const;
  // False when the guide meets the black and the black is not on.
  bool CurHitBlackBall() const;
  // The break is still to be played.
  bool IsFirstCue() const;
  bool bIsAllDeskFreeBall() const;
  int GetOutBall() const;
  // JkqFoul or SkqFoul bits.
  std::uint8_t GetFoulResult() const;
  MPLOGIC_JKQ::JkqEndReason GetEndResult() const;
  ShotResult GetLastResult() const;
  void SetLastResult(MPLOGIC_JKQ::JkqResult result);
  void SetLastResult(MPLOGIC_SKQ::SkqResultType result);
  // Despite its name, true keeps the cue ball on the bed at the strike. True without an 8-ball client.
  bool GetCanJumpBall() const;
  void SetCanJumpBall(bool noJump);
  // The break is played without spin and elevation.
  bool GetbFirstLimit() const;

  // ---- A seat's record. A seat other than 0, 1 and kSeatOnTurn gives 0.

  int GetTurnWithSeat(int seat) const { return seat == kSeatOnTurn ? GetWhoIsTurn() : seat; }
  rules::Equipment EquipmentOf(int seat) const;
  // Indices into the cues, cloths and tails: see rules::Equipment.
  int GetCveIndex(int seat) const { return EquipmentOf(seat).cueIndex; }
  int GetDeskIndex(int seat) const { return EquipmentOf(seat).deskIndex; }
  int GetCSTailing(int seat) const { return EquipmentOf(seat).tailing; }
  int GetCueLevel(int seat) const { return EquipmentOf(seat).Level(); }
  bool GetCueInvalid(int seat) const { return EquipmentOf(seat).cueInvalid(); }
  int GetCveSkin(int seat) const { return EquipmentOf(seat).cueSkin; }
  // Successful shots in a row.
  int GetComboCur(int seat) const;
  bool GetBPerfectHit(int seat) const;

  // ---- Snooker

  int GetSnAllScore(int seat) const { return static_cast<int>(SnookerSeat(seat).score); }
  int GetSnMaxScore(int seat) const { return SnookerSeat(seat).breakMax; }
  int GetSnCurScore(int seat) const { return SnookerSeat(seat).breakCur; }
  bool IsCanGivein() const;
  bool IsCanRepeat() const;
  MPLOGIC_SKQ::SkqEndReason GetSnEndReason() const { return SnookerStatus().endResult; }
  std::uint8_t GetSnFoulReason() const { return SnookerStatus().foulResult; }
  std::uint8_t GetSnRequestFlag() const { return SnookerStatus().requestFlag; }
  // How many balls worth `index` + 1 points the current break holds.
  int GetSnCueBall(int index) const;
  bool GetSnHavePerfect147() const { return SnookerSeat(0).HasMaximumBreak() || SnookerSeat(1).HasMaximumBreak(); }
  MPLOGIC_SKQ::SkqDeskStatus GetSnDeskStatusType() const { return SnookerStatus().deskStatus; }
  void SetSkqStepStatus(bool cueInHand);
  // The picture of the ball on.
  std::string GetSnTargetBallName() const;

  // ---- The cue and the shot

  // In percent. While `cueId` is positive, the player's saved settings for that cue scale power and hit point. Every
  // shot clears it.
  void SetCurCueProp(int cueId, int forcePercent, int spinPercent);
  // What shots and aim trials are struck with, in percent.
  void SetCurRealCueProp(int forcePercent, int spinPercent);
  void SafeSetAimerPos(float x, float y);
  void SafeInitCueHit();
  void SafeSetUpperAngle(float radians);
  float SafeGetUpperAngle() const;
  // False, changing nothing, unless the cue ball is in hand.
  bool SafeSetCueBallPosWhenInHand(engine::Vec2 point, bool isViewPoint);
  // 0 to 1, as the power bar shows it.
  void SafeSetHitPercent(float power);
  float SafeGetHitPercent() const;
  // Within the unit disc, as the picker shows it.
  void SafeSetHitPoint(float a, float b);
  void SafeGetHitPoint(float* a, float* b) const;
  engine::Vec2 SafeGetHitPoint() const;
  // Strikes with the local cue or with a seat's. A stage plays the node of SaveLastHitNode.
  void DoCueHitSp(int seat);
  // One step of the table. A client's table gives only Idle or Moving.
  HERO_ZONE::HeroRunResult BallNext();
  static std::uint32_t GetRandomUINT();

  // ---- Champion stages

  void NewGame(std::uint32_t seed);
  void NewRound();
  void SetHeroProperty(const HERO_ZONE::HeroCheckProperty* property);
  // True, with `action` untouched, without a normal stage.
  bool GetAIAction(HERO_ZONE::CHeroActionElem& action);
  // Lets the robot plan its turn on another thread while the desk waits to show it.
  void PrepareAIAction();
  CueFactors GetAiCuePargam() const;
  // The robot's shot, or with null the one that the player has set up on the table.
  void SaveLastHitNode(const HERO_ZONE::CHeroActionElem* robotShot);
  bool CpStep(const HERO_ZONE::HeroCheckNode& node);

  std::int64_t GetTotalScore() const;
  std::int64_t GetCurScore() const;
  // 0 for a stage that is not won; a puzzle counts its collected stars, and gives -1 when it is not won.
  int GetLastStar() const;
  int GetCurStar() const;
  // 0 on the robot's turn.
  std::int64_t GetCpActionScore(DeskActionType action, int count) const;

  // What the last shot earned.
  const HERO_ZONE::HeroNormalShotRecord* GetNorLastStatus() const;
  const HERO_ZONE::HeroPuzzleProgress* GetNewPuzzleLastStatus() const { return GetNewPuzzleStatus(); }
  const HERO_ZONE::HeroShotRecord* GetLightningLastStatus() const;
  const HERO_ZONE::HeroShotRecord* GetNewEndlessLastStatus() const;

  Luck GetLuckInfo() const;
  Rounds GetCurWinRound() const;

  int GetLeftCue() const;
  int GetLeftTarget() const;
  int GetUndoCount() const;
  const CHeroMechanisms* GetHeroMechanisms() const;
  const HERO_ZONE::HeroPuzzleProgress* GetNewPuzzleStatus() const;
  std::string GetNewPuzzleLastErr() const;
  void SetNewPuzzleNotify(CHeroMechanismNotify* notify);

  // Sixtieths of a second.
  int GetLeftTick() const;
  int GetLeftStopTick() const;
  // Lets one tick pass while the balls rest: 1 when time is up, 0 when not, -1 when the clock does not run.
  int UnMovingTickPass();
  // The seconds that the last shot gained or lost.
  int GetCurStepTime() const;
  const HERO_ZONE::HeroShadowBalls* GetShadowBalls() const;

  int GetLeftLife() const;

  // ---- Between the table's units and layer points

  float viewScale() const { return view_.viewScale; }
  // The table's centre.
  engine::Vec2 viewOffset() const { return view_.viewOffset; }
  // The bed, inside the cushions.
  const engine::Rect& tableRect() const { return view_.tableRect; }
  float GetBallRadius() const;

  engine::Vec2 PhyPointToViewPoint(VectorF2 point) const;
  engine::Vec2 PhyPointToViewPoint(const CPoolBase::ViewPosition& point) const;
  VectorF2 ViewPointToPhyPoint(engine::Vec2 point) const;
  float PhyFloatToViewFloat(float length) const { return length * view_.viewScale; }
  engine::Vec2 GetBallViewPos(int ball) const;
  void SetBallViewPos(int ball, engine::Vec2 point);
  // The ball's orientation, as GL takes a matrix.
  std::array<float, 16> GetBallViewWpos(int ball) const;
  // Clockwise degrees, from -180 up to 180, of the direction from `from` to `to`.
  static float GetRotationWith(engine::Vec2 to, engine::Vec2 from);
  static float GetPointToPoint(engine::Vec2 a, engine::Vec2 b) { return a.DistanceTo(b); }

  void ComBoundaryInfo();
  BoundaryViewInfo GetBoundaryInfo(int cushion) const;
  BoundaryViewInfoEx GetBoundaryInfoEx(int cushion) const;
  ViewCircle GetHoleInfo(int pocket) const;
  PocketMark GetPocketMark(int pocket) const;
  HoleBezier GetHoleBezier(int pocket, bool wide) const;

  // ---- Aiming

  // Aims at a layer point. The trial refreshes Aim() and draws the aim point in to the first contact.
  void SetAimerPos(engine::Vec2 point, bool runTrial);
  // The table's aim point, or else the last trial's.
  engine::Vec2 GetAimerPos(bool fromTable) const;
  void RefreshAimerRadians();
  // Anticlockwise, from the cue ball to the aim point.
  float aimerRadians() const { return aimerRadians_; }
  const AimTrial& Aim() const { return aim_; }
  // Whether trials follow the cue ball off the cushions.
  void SetCushionGuide(bool follows) { cushionGuide_ = follows; }

 private:
  struct Cue {
    int cueId = 0;
    CueFactors nominal;
    CueFactors shot;
  };
  struct View {
    float viewScale = 1;
    engine::Vec2 viewOffset;
    engine::Rect tableRect;
    std::array<BoundaryViewInfo, kCushionCount> boundaryViews;
    std::array<BoundaryViewInfoEx, kCushionCount> boundaryViewsEx;
  };

  template <class Logic>
  bool InitStageLogic(std::unique_ptr<Logic>& slot, const tinyxml2::XMLElement* stage, const std::string& folder);
  void SetViewMapping(bool snooker);

  const MPLOGIC_SKQ::SkqStatusBase& SnookerStatus() const;
  MPLOGIC_SKQ::SkqSeatStatus SnookerSeat(int seat) const;
  int FirstPotFlag() const;
  const HERO_ZONE::HeroRackStatus* RackStatus() const;
  const HERO_ZONE::CHeroScore* StageScore() const;

  float SavedForceShare() const;
  float SavedSpinShare() const;
  HitParamSp Strike() const;
  template <class Client>
  void StrikeOnClient(Client& client, int seat);

  void RunAimTrial();
  bool TraceAimPath();
  void NoteBallContact(const TryCollData& contact);
  engine::Vec2 CutAimerLine(engine::Vec2 start, engine::Vec2 end) const;

  std::unique_ptr<MPLOGIC_JKQ::CJkqClient> kqClient_;
  std::unique_ptr<MPLOGIC_SKQ::CSkqClient> skqClient_;
  std::unique_ptr<HERO_ZONE::CHeroNormalLogic> normalLogic_;
  std::unique_ptr<HERO_ZONE::CHeroNewPuzzleLogic> newPuzzleLogic_;
  std::unique_ptr<HERO_ZONE::CHeroLightningLogic> lightningLogic_;
  std::unique_ptr<HERO_ZONE::CHeroNewEndlessLogic> newEndlessLogic_;
  Cue cue_;
  View view_;
  AimTrial aim_;
  float aimerRadians_ = 0;
  bool cushionGuide_ = false;
  HERO_ZONE::CHeroCheckNodeRef lastHitNode_;
};
