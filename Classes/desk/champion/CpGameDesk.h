#pragma once

#include "desk/champion/ChampionDeskInfo.h"
#include "desk/champion/hud/LightningClock.h"
#include "desk/view/DeskLayer.h"
#include "rules/stage/mechanism/CHeroMechanismNotify.h"

class BossPanel;
class CpDeskUserLayer;
class MechanismPreview;
class MechanismViews;
class PuzzlePanel;
class ScorePanel;

namespace engine {
class Scene;
}

enum class GameStartType { Normal, Puzzle, Continue, Lightning, Endless };

// The table of a champion stage. It loads the stage that its description names, plays the robot's turns, and hands the
// outcome to the scripts through ChampionResultPort. The operations are defined in the files that the headings name.
class CpGameDesk : public DeskLayer, public CHeroMechanismNotify {
 public:
  static engine::Ref<engine::Scene> scene(const std::string& description);
  static engine::Ref<CpGameDesk> createMapGame(const std::string& description);
  // Null unless the running scene is a champion desk's.
  static CpGameDesk* Running();
  // Lets the pictures that the desk of `stage` loads decode on workers while the screens before it show.
  static void PrefetchPictures(const MapData& stage);
  // The table prop whose cloth the desk of `stage` shows: the stage's own unless the player has equipped one.
  static int TableFor(const MapData& stage);

  CpGameDesk();
  bool Init(const std::string& description);
  const MapData& Stage() const { return info_.Stage(); }

  // ---- Starting and leaving (CpGameDesk.cpp)

  // The description must name the stage that is loaded.
  void AgainGame(const std::string& description);
  // Starts a boss's next round, if one is due.
  void ContinueGame();
  void V_InitKqLogic() override;
  void V_CleanGameScene() override;
  void V_BtBack(engine::Node* sender) override;
  void V_BtCue(engine::Node* sender) override;
  void OnNotification(const std::string& name, const engine::Value& value) override;

  // ---- Turns and the end (CpDeskTurns.cpp)

  bool V_IsUserOnStep() override { return !V_IsVsMode() || Rules().IsUserOnStep(HERO_ZONE::kPlayerSeat); }
  bool V_IsVsMode() override { return V_GetGameRealMode() == GameRealMode::ChampionNormal; }
  bool V_PutCueBallToDesk(bool commit) override;
  bool V_GetCueBallFromDesk() override;
  bool V_UpTurnPlayer() override;
  bool V_StopStepLogic() override;
  void V_SelectBall() override;
  void V_SelectHitHole(int pocket) override;

  // ---- The panels around the table (CpDeskHud.cpp)

  void V_DeskActionEnd() override;
  void V_LoadAllFrameAction() override;
  void V_UnLoadAllFrameAction() override;

  // ---- Puzzles (CpDeskPuzzle.cpp)

  void OnEventNotify(const CHeroTriggerEventBase* event, bool on) override;
  void OnMechanismNotify(const CHeroMechanismBase* mechanism, bool on) override;
  void OnVirtualBallNotify(int /*ball*/, bool /*gone*/) override {}
  bool OnTouchBegan(const engine::Touch& touch) override;
  void OnTouchMoved(const engine::Touch& touch) override;
  void OnTouchEnded(const engine::Touch& touch) override;
  void OnTouchCancelled(const engine::Touch& touch) override { OnTouchEnded(touch); }

  // ---- Help and sharing (CpDeskHelp.cpp)

  void SharePuzzleResult(bool success, const std::string& title, const std::string& text, const std::string& link);

 protected:
  void OnEnterFinished() override;
  void Update(float seconds) override;

 private:
  static constexpr int kOverlayZ = 100;
  static constexpr int kRollBacks = 3;
  static constexpr float kOfferSeconds = 5.1F;
  static constexpr char kRollBackOfferTag[] = "MODEAL_TAG_TIPPUZZLEROLL";
  static constexpr std::string_view kRobotTimer = "robot", kEndTimer = "end", kRollTimer = "roll",
                                    kKnockOutTimer = "knockOut", kOfferTimer = "offer";

  enum class StepOutcome { PlayOn, RoundOver, StageOver };
  struct Run {
    StepOutcome outcome = StepOutcome::PlayOn;
    std::int64_t carriedScore = 0;  // of the rounds before
    bool resultSent = false;
    bool knockOutShown = false;
  };
  // What the stage's mode does not need is null.
  struct Hud {
    CpDeskUserLayer* player = nullptr;
    CpDeskUserLayer* opponent = nullptr;
    ScorePanel* score = nullptr;
    BossPanel* boss = nullptr;
    PuzzlePanel* puzzle = nullptr;
    engine::ParticleEmitter* scoreSpark = nullptr;
    engine::Node* passing = nullptr;  // holds what ends with a game: bombs, numbers, the last picture
    engine::Node* shadowBalls = nullptr;
    std::int64_t shownScore = 0;
  };
  struct PuzzleParts {
    bool loaded = true;
    MechanismViews* views = nullptr;
    MechanismPreview* preview = nullptr;
    std::optional<int> previewFinger;
    float offerSeconds = kOfferSeconds;
  };
  struct Guide {
    std::vector<int> steps;
    std::size_t index = 0;
    engine::Vec2 point;  // of the last bubble
    engine::Weak<engine::Node> bubble;
  };
  // As the stage began.
  struct ShareCard {
    std::string screenshotPath;
    int targets = 0;
    int shots = 0;
  };

  void SetDeskInfo(const std::string& description) { info_ = ChampionDeskInfo(description); }
  void SetUserBaseScore();
  bool IsMode(MapMode mode) const { return Stage().mode == mode; }
  void StartGame();
  void StarGameCallBack() { StartGame(); }
  void ShowReadyAndGo(std::string_view title);
  void StartNewGame();
  void StartNormalGame() { NormalStartGame(GameStartType::Normal); }
  void StartLightningGame() { NormalStartGame(GameStartType::Lightning); }
  void StartNewEndLessGame() { NormalStartGame(GameStartType::Endless); }
  void StartNewPuzzleGame();
  void NormalStartGame(GameStartType type);
  void RackBalls(GameStartType type);
  void BtBackButton(const engine::Node& row);

  void RobotGetAction();
  void RobotNextAction();
  void RobotTakeStep(const HERO_ZONE::CHeroActionElem& action);
  void RobotAims(engine::Vec2 point);
  void RobotShoots(const HERO_ZONE::CHeroActionElem& shot);
  void ContinueStopStep();
  void StartNextTurn();
  void DeskScoreEndCallBack();
  void EndAfter(float seconds);
  void DelayToEndGame();
  StageOutcome Outcome();
  void SendStageResult(const ChampionGameResult& result);
  static void SendResult(const ChampionGameResult& result);

  void AddHud();
  void AddDuelHud();
  void AddBossHud();
  void AddPuzzleHud();
  void PlaceHelpAndCue(engine::Vec2 help, engine::Vec2 cue, float scale);
  // Each names a sheet and an animation file.
  static std::vector<std::string_view> AnimationNames(MapMode mode);
  std::int64_t TargetScore() { return run_.carriedScore + Rules().GetCurScore(); }
  void RestoreScoreInfo();
  void ShowScore(std::int64_t score);
  void SendScoreSpark();
  void ScoreTailEndCallBack();
  void ScoreRollTime(std::int64_t step);
  void ThrowBombs();
  void BombEffectCallBack(int bomb, engine::Vec2 place, std::int64_t hit, bool last);
  void ShowHpLessAction(std::int64_t hit, bool last);
  bool ShowNpcHpEnd();
  void DelayToShow();
  void UpLifeCount();
  void RunClock(float seconds);
  void ShowStepTime();
  void ShowShadowBalls();
  void StopShadowAction();

  void BallDataToFace();
  int getBallIndex(PuzzleBallType role);
  void UpPuzzleDataInfo();
  void StopPreview();
  bool TryUseItem(HERO_ZONE::HeroItemType item, std::uint16_t parameter);
  void TryRollBack();
  void GiveUpPuzzle();
  void RollBackAllStatus();
  void BtPuzzleRollBack();
  void OfferRollBack();
  void PuzzleTipTime();
  void CloseRollBackOffer();
  void BtPuzzleEnd(const engine::Node* sender);
  void BtPuzzleRoll();

  // False when there is no window for the mode.
  bool ShowModeHelp(engine::Callback closed);
  void ShowGameHelpLayer();
  void BtHelp();
  void BtPuzzleHelp();
  void getPuzzleHelpIndex();
  void ShowPuzzleHelpLayer();
  void ShowGuideStep();
  void PuzzleGuideCallBack();
  void DrawTechHead(int step);
  engine::Vec2 GuidePoint(int step);
  void StartScreenshot();
  void GetDeskImage();
  void showCueAndUniqueHitPercentPanel(bool show);

  ChampionDeskInfo info_;
  Run run_;
  Hud hud_;
  LightningClock clock_;
  PuzzleParts parts_;
  Guide guide_;
  ShareCard share_;
  bool again_ = false;
};
