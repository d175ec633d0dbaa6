// Loading, starting and leaving a stage.
#include "desk/champion/CpGameDesk.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#include "data/UserDocData.h"
#include "data/ports/ScreenPorts.h"
#include "desk/champion/hud/PuzzlePanel.h"
#include "desk/champion/puzzle/MechanismViews.h"
#include "desk/menu/DeskMenu.h"
#include "desk/ports/ChampionPorts.h"
#include "desk/ports/CueShopPort.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"
#include "rules/stage/logic/CHeroBaseLogic.h"

using namespace engine;

namespace {

constexpr char kCueEquipped[] = "Notification_EquipCue";
constexpr char kClearMap[] = "Notification_ClearMap";
constexpr std::string_view kOpening = "ReadyAndGo";

const tinyxml2::XMLElement* FindStage(const tinyxml2::XMLDocument& list, const MapData& stage) {
  for (const tinyxml2::XMLElement* element : stage_xml::Stages(list)) {
    // Both ids must match, as a celebrity's file can list several levels.
    if (stage_xml::Int(element, "celebrityId") == stage.celebrityId && stage_xml::Int(element, "lvId") == stage.lvId)
      return element;
  }
  return nullptr;
}

std::string_view TitleOf(const MapData& stage) {
  switch (stage.mode) {
    case MapMode::Normal:
      // More than one round to win marks a boss stage.
      return stage.win_round > 1 ? "Cp_Boss_Title.png" : "Cp_8Ball_Title.png";
    case MapMode::Lightning:
      return "Cp_Lightning_Title.png";
    case MapMode::NewPuzzle:
      return "Cp_Puzzle_Title.png";
    case MapMode::Endless:
      return "Cp_EndLess_Title.png";
    default:
      // StartGame takes an empty title as a stage that has no game to start.
      return {};
  }
}

GameRealMode ModeOf(GameStartType type) {
  switch (type) {
    case GameStartType::Puzzle:
      return GameRealMode::Puzzle;
    case GameStartType::Lightning:
      return GameRealMode::Lightning;
    case GameStartType::Endless:
      return GameRealMode::Endless;
    // Normal and Continue share this mode, so a boss's later rounds remain versus play.
    default:
      return GameRealMode::ChampionNormal;
  }
}

}  // namespace

Ref<Scene> CpGameDesk::scene(const std::string& description) {
  return EngineExtend::SceneEx::create(createMapGame(description), kChampionDeskName);
}

Ref<CpGameDesk> CpGameDesk::createMapGame(const std::string& description) { return Create<CpGameDesk>(description); }

CpGameDesk* CpGameDesk::Running() {
  return RunningScene() ? RunningScene()->FindChild<CpGameDesk>(kChampionDeskName) : nullptr;
}

CpGameDesk::CpGameDesk() { GameConfig::getInstance()->setlastFaceType(StatisticsFaceType::ChampionTable); }

bool CpGameDesk::Init(const std::string& description) {
  // Comes first because V_InitKqLogic, AddHud's mode and TableFor depend on the stage that the
  // description names.
  SetDeskInfo(description);
  if (!DeskLayer::Init(kPoolTable)) return false;
  AddHud();
  I_SetDeskIndex(TableFor(Stage()));
  return true;
}

int CpGameDesk::TableFor(const MapData& stage) {
  const int equipped = UserDoc().GetCurEquipProp(PropItemType::Table);
  // An equipped table other than the free one wins. A stage with lvDesk 0 has no table of its own,
  // so the free one stays.
  return equipped == prop::kFreeTable && stage.lvDesk != 0 ? stage.lvDesk : equipped;
}

void CpGameDesk::V_InitKqLogic() {
  // Cuts the last part of the path: "a/b" gives "a". A path without a slash is kept whole.
  const std::string folder(StageFiles::kFolder.substr(0, StageFiles::kFolder.rfind('/')));
  // The file is named after the celebrity, so id 7 reads 7.xml.
  const std::string text = JxTool::DecodeMapData(JxTool::ReadMapFile(fmt::format("{}.xml", Stage().celebrityId)));
  tinyxml2::XMLDocument list;
  if (list.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return;
  const tinyxml2::XMLElement* stage = FindStage(list, Stage());
  // Returning here or above sets up no stage logic, which NormalStartGame checks before it racks
  // the balls.
  if (!stage) return;
  if (IsMode(MapMode::Normal)) Rules().InitCpNomalLogic(stage, folder);
  if (IsMode(MapMode::Lightning)) Rules().InitCpLightningLogic(stage, folder);
  // The puzzle's load result is kept, since StartNewPuzzleGame chooses between starting
  // notifications and showing the error by it.
  if (IsMode(MapMode::NewPuzzle)) parts_.loaded = Rules().InitCpNewPuzzleLogic(stage, folder);
  if (IsMode(MapMode::Endless)) Rules().InitCpNewEndlessLogic(stage, folder);
  SetUserBaseScore();
}

void CpGameDesk::SetUserBaseScore() {
  const HERO_ZONE::HeroCheckProperty bonuses = info_.Bonuses();
  Rules().SetHeroProperty(&bonuses);
}

void CpGameDesk::OnEnterFinished() {
  DeskLayer::OnEnterFinished();
  AddObNotification(kCueEquipped);
  AddObNotification(kClearMap);
  RestoreScoreInfo();
  Screen().buttons.menu->SetEnabled(false);
  // These two skip the help window. An Unknown stage has no title, so its StartGame just leaves
  // the buttons usable.
  if (IsMode(MapMode::NewPuzzle) || IsMode(MapMode::Unknown)) return StartGame();
  After(0.01F, [this] { ShowGameHelpLayer(); });
}

void CpGameDesk::Update(float seconds) {
  DeskLayer::Update(seconds);
  // RackBalls sets this mode and AgainGame clears it, so on a replay neither the clock nor the
  // mechanisms run during the opening.
  if (V_GetGameRealMode() == GameRealMode::Lightning) RunClock(seconds);
  if (V_GetGameRealMode() == GameRealMode::Puzzle) parts_.views->UpDataPuzzleMechanisms();
}

void CpGameDesk::V_CleanGameScene() {
  DeskLayer::V_CleanGameScene();
  // A timer left over from the last game would let the robot act in the next one.
  CancelTimer(kRobotTimer);
  StopShadowAction();
  StopPreview();
  parts_.views->CleanPuzzleMechanisms();
}

// ---- Starting

void CpGameDesk::StartGame() {
  V_CleanGameScene();
  Flags().touchEnabled = false;
  Screen().buttons.back->SetEnabled(true);
  // NormalStartGame enables them again once the stage logic is known to be loaded.
  if (hud_.puzzle) hud_.puzzle->SetButtonsEnabled(false);
  // Without a game to come, Back is the only way out.
  Screen().buttons.menu->SetEnabled(TitleOf(Stage()).empty());
  if (!TitleOf(Stage()).empty()) ShowReadyAndGo(TitleOf(Stage()));
}

void CpGameDesk::ShowReadyAndGo(std::string_view title) {
  // A restart during the opening would otherwise leave two overlays, each with its own call to
  // StartNewGame.
  RemoveChildByName(kOpening);
  auto* overlay = Add<Layer>({.z = kOverlayZ, .name = kOpening, .scale = 2});
  auto* ready = overlay->Add<Sprite>({.at = TableCenter()}, "Cp_Game_Ready.png");
  auto* heading = overlay->Add<Sprite>({}, JxTool::GetResOtherType(std::string(title)));
  auto* go = overlay->Add<Sprite>({.at = TableCenter(), .z = 101, .scale = 2.3F, .visible = false}, "Cp_Game_Go.png");
  // Puts the heading above the picture with a gap of 10: heights of 100 and 60 place it 90 over
  // the centre.
  heading->SetPosition(TableCenter() + Vec2(0, (ready->GetHeight() + heading->GetHeight()) / 2 + 10));
  ready->RunAction(act::Sequence(act::Delay(0.6F), act::FadeOut(0.1F)));
  // Appears at 0.6 seconds, as the first picture starts to fade, and has shrunk into place by 0.9.
  go->RunAction(act::Sequence(act::Delay(0.6F), act::Show(), act::ScaleTo(0.3F, 1.2F)));
  // The game starts after 1.5 seconds. The overlay is hidden first and the balls are racked before
  // StartScreenshot, so the picture can show the table as the stage began.
  overlay->RunAction(act::Sequence(act::ScaleTo(0.3F, 1), act::Delay(1.2F), act::Hide(),
                                   act::Call([this] { StartNewGame(); }), act::Call([this] { StartScreenshot(); }),
                                   act::RemoveSelf()));
  PlaySound("Sound.bundle/ready_go.mp3");
}

void CpGameDesk::StartNewGame() {
  if (IsMode(MapMode::Normal)) StartNormalGame();
  if (IsMode(MapMode::Lightning)) StartLightningGame();
  if (IsMode(MapMode::NewPuzzle)) StartNewPuzzleGame();
  if (IsMode(MapMode::Endless)) StartNewEndLessGame();
}

void CpGameDesk::StartNewPuzzleGame() {
  NormalStartGame(GameStartType::Puzzle);
  // The desk starts to listen after the new game is set up, and only if the puzzle loaded.
  if (parts_.loaded) return Rules().SetNewPuzzleNotify(this);
  TipDlg::showTipDlg("Tip_Dlg_InitPuzzle_Err", "地图初始化错误!" + Rules().GetNewPuzzleLastErr(), Tips_Type::Alert,
                     true);
}

void CpGameDesk::NormalStartGame(GameStartType type) {
  V_CleanGameScene();
  Screen().buttons.menu->SetEnabled(true);
  // The menu is enabled above this check, so a stage that failed to load can still be left.
  if (!Rules().HasStageLogic() || !Rules().StageLogic()->IsLoaded()) return;
  if (hud_.puzzle) hud_.puzzle->SetButtonsEnabled(true);
  Flags().ballsShown = true;
  clock_.Reset(Stage().total_time);
  // Must come before the turn is set up: V_UpTurnPlayer and RobotGetAction depend on the mode that
  // it sets.
  RackBalls(type);
  State().InitDeskState();
  I_AutoUseCueTail();
  V_UpTurnPlayer();
  RobotGetAction();
  RestoreScoreInfo();
  parts_.views->UpDataPuzzleMechanisms();
  if (hud_.puzzle) hud_.puzzle->SetStars(0);
}

void CpGameDesk::RackBalls(GameStartType type) {
  SetGameRealMode(ModeOf(type));
  // Clears the outcome and the sent flag as well, so that the new round can report its own end.
  run_ = {};
  if (type == GameStartType::Continue) {
    // Read after run_ is cleared, which would wipe it, and before NewRound. TargetScore adds the
    // current score: 1200 carried and 300 now make 1500.
    run_.carriedScore = Rules().GetTotalScore();
    return Rules().NewRound();
  }
  Rules().NewGame(PoolBaseEx::GetRandomUINT());
  // Roles follow the ball numbers and the stage's counts, so a continued round, which returns
  // above, keeps them.
  BallDataToFace();
}

void CpGameDesk::AgainGame(const std::string& description) {
  again_ = true;
  SetGameRealMode(GameRealMode::None);
  // Nothing of the last game may report its end in this one.
  run_.outcome = StepOutcome::PlayOn;
  for (const std::string_view timer : {kEndTimer, kRollTimer, kKnockOutTimer}) CancelTimer(timer);
  hud_.passing->RemoveAllChildren();
  clock_.StopWarning();
  // Replaces the description but does not load the stage again; the rules keep their logic and are
  // given the new bonuses below.
  SetDeskInfo(description);
  SetUserBaseScore();
  StartGame();
  I_setAimStatus(AimStatus::Plain);
  // Also cancels the offer's countdown, which would otherwise give up the new game.
  CloseRollBackOffer();
}

void CpGameDesk::ContinueGame() {
  // Does nothing while a round is being played or once the whole stage is over.
  if (run_.outcome == StepOutcome::RoundOver) NormalStartGame(GameStartType::Continue);
}

// ---- Buttons and notifications

void CpGameDesk::V_BtBack(Node* sender) {
  DeskLayer::V_BtBack(sender);
  ShowDeskMenu(*this, {.restart = true, .cueControls = true}, [this](Node& row) { BtBackButton(row); });
}

void CpGameDesk::BtBackButton(const Node& row) {
  PlayButtonSound();
  // Name and description are copied before the menu is removed, as the row may go with it and
  // AgainGame replaces info_.
  const std::string button = row.GetName();
  const std::string description = info_.Text();
  ModalManager::getInstance()->RemoveModalLayer(kInGameMenuTag);
  if (button == menu_button::kExit) SendResult(info_.LeftResult());
  if (button != menu_button::kRestart) return;
  auto* scripts = Port<ChampionResultPort>::Get();
  // The scripts must agree to a replay. A refusal or a missing port leaves the game as it is and
  // shows the tip.
  if (scripts && scripts->replayChampionGame(description)) return AgainGame(description);
  TipDlg::showTipDlg("MODEAL_TAG_TIP_REPLAYFAILED", "KEY_CP_REPLAY_FAILED", Tips_Type::Alert);
}

void CpGameDesk::V_BtCue(Node* sender) {
  DeskLayer::V_BtCue(sender);
  if (auto* shop = Port<CueShopPort>::Get()) shop->ShowMyCues();
}

void CpGameDesk::OnNotification(const std::string& name, const Value& value) {
  DeskLayer::OnNotification(name, value);
  // Goes through the sent flag, so a stage that has already reported its result does not report a
  // second one.
  if (name == kClearMap) SendStageResult(info_.ClearedResult(value.AsInt()));
  // In the robot's turn the table shows the stage's cue, so the new one waits until V_UpTurnPlayer
  // applies it.
  if (name == kCueEquipped && V_IsUserOnStep() && Rules().IsInGame()) {
    ApplyEquippedCue();
    I_ShowReapirCueTip();
  }
}
