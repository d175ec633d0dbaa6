// Steps and status checks: the player's on their way to the server, and the server's on their way to the screen.
#include <fmt/format.h>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "desk/online/ClothChoice.h"
#include "desk/online/NetGameDesk.h"
#include "framework/config/GameConfig.h"
#include "framework/config/Shortcuts.h"
#include "net/table/GameSocket.h"

using MPLOGIC_JKQ::JkqStepKind;
using MPLOGIC_JKQ::JkqStepPackage;
using MPLOGIC_SKQ::SkqStepKind;
using MPLOGIC_SKQ::SkqStepPackage;
using MPMSG::MsgGAM;
using rules::StatusResult;

namespace {

constexpr int kPracticeSeat = 0;
constexpr char kShotWaitTimer[] = "HitCueTimeOut";
constexpr float kShotWaitSeconds = 5;
constexpr float kTipStays = -1;
constexpr int kFirstTail = 426, kLastTail = 429;
constexpr int kBlackInBreak = MPLOGIC_SKQ::kBlackValue - 1;  // Its index for GetSnCueBall.

// Pool has no answer step; this overload lets MayTake compile for both games.
bool IsAnswer(JkqStepKind) { return false; }
bool IsAnswer(SkqStepKind kind) { return kind == SkqStepKind::Answer; }

// Item and Dead steps are taken from either seat, whoever is on turn. Other kinds must come from
// the seat on turn, except for a snooker answer, which is also taken from a seat that the rules
// count as on step.
template <class Kind>
bool MayTake(const PoolBaseEx& rules, int seat, Kind kind) {
  if (kind == Kind::Item || kind == Kind::Dead) return rules::IsSeat(seat);
  return seat == rules.GetWhoIsTurn() || (IsAnswer(kind) && rules.IsUserOnStep(seat));
}

// The point is where the cue ball lies in the rules' table at the moment of the call, in table
// coordinates and not in those of the screen.
template <class Kind>
rules::StepPackage<Kind> AtCueBall(const PoolBaseEx& rules, Kind kind) {
  return {kind, rules.GetKqGameBase()->BallPoint(kCueBall)};
}

}  // namespace

// ---- The player's acts

bool NetGameDesk::V_PutCueBallToDesk(bool /*commit*/) {
  // In practice no server sends the step back, so it is applied to the rules directly. The two
  // games have separate step kinds, hence a line for each.
  if (IsPractice() && IsSnooker()) Rules().Step(kPracticeSeat, AtCueBall(Rules(), SkqStepKind::Place));
  if (IsPractice() && !IsSnooker()) Rules().Step(kPracticeSeat, AtCueBall(Rules(), JkqStepKind::Place));
  if (!IsPractice() && m_pSocket) m_pSocket->SendSetCueBall();
  return true;
}

bool NetGameDesk::V_GetCueBallFromDesk() {
  // Mirrors V_PutCueBallToDesk: applied locally in practice, sent through the socket online.
  if (IsPractice() && IsSnooker()) Rules().Step(kPracticeSeat, AtCueBall(Rules(), SkqStepKind::PickUp));
  if (IsPractice() && !IsSnooker()) Rules().Step(kPracticeSeat, AtCueBall(Rules(), JkqStepKind::PickUp));
  if (!IsPractice() && m_pSocket) m_pSocket->SendGetCueBall();
  return true;
}

// Online the stroke starts from the shot's step, whether that is applied at once or comes back from the server.
bool NetGameDesk::V_DoCueHit() {
  if (IsPractice()) {
    Rules().DoCueHitSp(PoolBaseEx::kLocalSeat);
    return true;
  }
  // The timer starts when sending was possible but SendHitCue returned false. The next step that
  // ApplyStep accepts cancels it; after five seconds without one the waiting tip comes up.
  if (GameData().RgsIsCanSend(m_pSocket) && !m_pSocket->SendHitCue())
    After(kShotWaitTimer, kShotWaitSeconds, [this] { HitCueTimeOut(); });
  HideSnookerChoices();
  CleanClockTime();
  return false;
}

// The tip has no end of its own and is taken down by ApplyStep.
void NetGameDesk::HitCueTimeOut() { I_ShowRbRiseTip(false, Loc("KEY_GAME_CUE_WAIT"), kTipStays); }

// The pocket is shown at once, without waiting for the Call step to come back.
void NetGameDesk::V_SelectHitHole(int pocket) {
  if (m_pSocket) m_pSocket->SendSpecHole(pocket);
  ShowCalledPocket(pocket);
}

void NetGameDesk::V_SelectBall() {
  DeskLayer::V_SelectBall();
  if (m_pSocket) I_ShowWhoIsSingle(Rules().GetWhoIsSingle() == LeftSeat(), IsWatching());
}

// ---- Steps

void NetGameDesk::DoStep(const MsgGAM& message) {
  if (!V_IsVsMode()) return;
  IsSnooker() ? ReceiveStep<SkqStepKind>(message) : ReceiveStep<JkqStepKind>(message);
}

template <class Kind>
void NetGameDesk::ReceiveStep(const MsgGAM& message) {
  rules::StepHolder<Kind> holder;
  // Data that does not form a step of this game is dropped before anything is changed, the clock
  // included.
  if (!holder.Create(message.data)) return;
  const rules::StepPackage<Kind>& step = *holder.Get();
  // The clock comes before the test of the seat, so a step out of turn still corrects it. The echo
  // test below also relies on the fresh time.
  TakeClock(message);
  if (!MayTake(Rules(), message.seat, step.kind)) return;
  // Until the clock runs out, a move of the player's own seat is an echo. It would pull back an aim or a ball that has
  // gone on since.
  const bool isEcho = step.kind == Kind::Move && V_IsUserOnStep() && clocks_.m_fTurnTimeLeft > 0;
  // Echoes are logged too. Seat 1 with a kind of value 3 adds "113," to the log, which
  // ReportDifference sends when the tables disagree.
  if (m_pSocket) m_pSocket->StepLog() += fmt::format("1{}{},", message.seat, static_cast<int>(step.kind));
  if (!isEcho) DoStep(message.seat, step);
}

// Shows the kinds that both games have. False when the rules refuse the step.
template <class Kind>
bool NetGameDesk::ApplyStep(int seat, const rules::StepPackage<Kind>& step) {
  // A refused step leaves the screen, the tip and the shot timer untouched.
  if (Rules().Step(seat, step) == GameStepResult::Refused) return false;
  // An accepted step of whatever kind ends the wait for an answer to the shot.
  CancelTimer(kShotWaitTimer);
  I_HideRbRiseTip(true);
  if (step.kind == Kind::Move) ShowMove(step.point);
  if (step.kind == Kind::Place || step.kind == Kind::PickUp) State().ChangeDeskState();
  if (step.kind == Kind::Shot) ShowShot();
  if (step.kind == Kind::Dead) ShowDeadSeat(seat);
  // Unreadable item data becomes a default ItemStep, since the rules have already accepted the
  // step.
  if (step.kind == Kind::Item) ShowItem(seat, wire::Read<rules::ItemStep>(step.data).value_or(rules::ItemStep{}));
  if (step.kind == Kind::Preview) {
    // Refreshing the panels writes rounded values back to the table.
    I_ReflushHitPragma();
    Rules().Step(seat, step);
  }
  return true;
}

void NetGameDesk::DoStep(int seat, const JkqStepPackage& step) {
  // The pocket is read back from the rules, so the screen shows what they took over and not what
  // the package said.
  if (ApplyStep(seat, step) && step.kind == JkqStepKind::Call) ShowCalledPocket(Rules().GetSpecHole());
}

void NetGameDesk::DoStep(int seat, const SkqStepPackage& step) {
  // The range relies on the order of the enum: kinds added between Repeat and Concede would be
  // shown as choices too.
  if (ApplyStep(seat, step) && step.kind >= SkqStepKind::Repeat && step.kind <= SkqStepKind::Concede)
    ShowSnookerChoice(step.kind);
}

void NetGameDesk::ShowMove(VectorF2 point) {
  // The same step moves the ball while it is in hand and the aim while aiming. In other states the
  // rules have taken the point but the screen does not follow.
  const DeskStateType state = State().GetCurDeskState();
  if (state == DeskStateType::BallInHand) State().ReflushHandState(Rules().PhyPointToViewPoint(point));
  if (state == DeskStateType::Aiming) I_SetAimerPos(Rules().PhyPointToViewPoint(point), true);
}

void NetGameDesk::ShowShot() {
  // Messages are held before the stroke starts, so that later ones wait while it is shown.
  HoldMessages();
  I_ReflushHitPragma();
  State().StartDoCueHit(DeskInternalState::kLocalSeat);
  CleanClockTime();
}

void NetGameDesk::ShowDeadSeat(int seat) {
  I_StopCenterRiseTip();
  Flags().touchEnabled = false;
  // This return must come before HoldMessages: without a socket no banner is shown, and it is the
  // banner's end that releases the messages.
  if (!m_pSocket) return;
  HoldMessages();
  ShowTimeDeadAction(UserAt(seat) ? UserAt(seat)->name.Str() : "");
}

void NetGameDesk::ShowCalledPocket(int pocket) {
  I_ShowSelectHoleAction(pocket, true);
  // Once the pocket is called, only the player on step may go on to aim.
  Flags().touchEnabled = V_IsUserOnStep();
}

void NetGameDesk::ShowSnookerChoice(SkqStepKind kind) {
  // A choice is not a shot, so the verdict of the last shot is cleared before the turn logic goes
  // on.
  Rules().SetLastResult(MPLOGIC_SKQ::SkqResultType::None);
  if (kind == SkqStepKind::Repeat && V_IsUserOnStep()) I_ShowSnookerDeskTip(false, {"KEY_SNOOKER_COMMAND"});
  I_EndMoveBallAction();
  V_StopStepLogic();
}

void NetGameDesk::ShowItem(int seat, const rules::ItemStep& item) {
  const PropItemType type = GameData().GetPropType(item.id);
  // The default cue is recognised by its id before the type is looked at, and is shown as the free
  // cue. Tails have no type of their own and are picked out of Other by the range 426 to 429.
  if (item.id == rules::item::kDefaultCue)
    ShowSeatCue(seat, prop::kFreeCue, item.second);
  else if (type == PropItemType::Cue)
    ShowSeatCue(seat, item.id, item.second);
  else if (type == PropItemType::Table)
    ShowCloth(seat, item.id);
  else if (type == PropItemType::Other && item.id >= kFirstTail && item.id <= kLastTail)
    I_UpdateTail();
}

void NetGameDesk::ShowSeatCue(int seat, int cueId, int skin) {
  const bool valid = !Rules().GetCueInvalid(seat);
  const int level = Rules().GetCueLevel(seat);
  // The cue on the screen belongs to the player on turn, so the other seat's change is only
  // recorded with the user below.
  if (seat == Rules().GetWhoIsTurn()) {
    I_SetCueInterface(cueId, skin);
    // A valid cue of level 2 is passed as 3, an invalid one as 0, so 0 stays free to mean that the
    // cue does not count.
    I_SetCuePargam(cueId, valid ? level + 1 : 0);
  }
  if (const auto* user = UserAt(seat))
    UserDoc().SetUserUseCueInfo(user->userId, cueId, static_cast<CueSkinType>(skin), valid, level);
}

void NetGameDesk::ShowCloth(int seat, int tableId) {
  // A player's own table comes from the equipment, while a watcher has only the cloth index of
  // seat 0, with the free table for index 0.
  const int left = IsWatching() ? TableOfCloth(Rules().GetDeskIndex(0)).value_or(prop::kFreeTable)
                                : UserDoc().GetCurEquipProp(PropItemType::Table);
  // An item step may change either seat's table, so the choice between both is made anew and need
  // not fall on the one just sent.
  const int chosen = ChooseTable(left, TableOfCloth(Rules().GetDeskIndex(RightSeat())), GameData());
  // The bubble appears only if the table just put on is the one that prevails.
  if (IsPlaying() && chosen == tableId)
    ShowEmoticonAndChat(ChatBubbleType::Text, seat == LeftSeat(), 0, {}, Loc("KEY_GAMELAYER_SPE_DESK"));
  I_SetDeskIndex(chosen);
}

// ---- The server's status

void NetGameDesk::CheckStatus(const MsgGAM& message) {
  GameConfig& config = *GameConfig::getInstance();
  config.setiHitCount(config.getiHitCount() + 1);
  if (V_IsVsMode()) IsSnooker() ? SnookerProcessStatus(message) : CheckPoolStatus(message);
}

// Taken before and after SetStatus, the two pictures tell CheckPoolStatus what the server's status
// has changed on the table.
NetGameDesk::PoolPicture NetGameDesk::TakePoolPicture() {
  PoolPicture picture{{}, Rules().GetWhoIsTurn(), Rules().GetWhoIsSingle(), Rules().GetSpecHole()};
  for (int ball = 0; ball < kPoolBallCount; ++ball) picture.onTable[ball] = Rules().GetKqGameBase()->IsBallOnPool(ball);
  return picture;
}

void NetGameDesk::CheckPoolStatus(const MsgGAM& message) {
  const PoolPicture before = TakePoolPicture();
  const StatusResult result = Rules().SetStatus(message.data, false);
  // Unlike in snooker, a malformed status ends here, before the clock and the screen are touched.
  if (result == StatusResult::Malformed) return;
  TakeClock(message);
  const PoolPicture after = TakePoolPicture();
  // After the end of a game the desk's state is left as it is, since there is no next shot to set
  // up.
  if (Rules().GetLastResult() != ShotResult::GameOver) {
    if (after != before) FollowStatus(after.whoIsSingle != before.whoIsSingle);
    // An adopted status resets the state even if the pictures are equal, as they do not cover
    // where the balls lie. While the cue ball is dropping the change is held back.
    if ((after != before || result == StatusResult::Adopted) && !IsCueBallDropping()) State().ChangeDeskState();
  }
  // The seat is checked because it serves as the index into the game times.
  if (IsPlaying() && V_IsUserOnStep() && rules::IsSeat(LeftSeat())) m_pSocket->SendCSY(clocks_.m_fGameTime[LeftSeat()]);
  if (!IsCueBallDropping()) State().RestoreHandPos();
  // Only a difference in which balls are on the table is reported, not one in turn or groups. A
  // rerack puts balls back, so a difference is expected there.
  if (result == StatusResult::Adopted && IsPlaying() && Rules().GetLastResult() != ShotResult::Rerack &&
      after.onTable != before.onTable)
    ReportDifference();
}

// The screen was set up for our own verdict, which the server's has replaced.
void NetGameDesk::FollowStatus(bool groupsChanged) {
  Flags().ballsShown = true;
  // The groups are also shown when they did not change but the screen has not marked them as
  // decided yet.
  if (groupsChanged || !Flags().groupsDecided) V_SelectBall();
  RestoreUserBallInfo();
  RestoreBallToLine();
  I_EndSelectHole();
  V_UpTurnPlayer();
  I_StartTagerBallAction();
}

void NetGameDesk::ReportDifference() {
  std::string& steps = m_pSocket->StepLog();
  // An empty log means that no steps were recorded to explain the difference, so nothing is
  // counted or sent.
  if (steps.empty()) return;
  // The variable is a reference, so the marker goes into the socket's own log and stays there
  // after the event is sent.
  steps += "DataIsCheck";
  GameConfig& config = *GameConfig::getInstance();
  config.setiCheckHitCount(config.getiCheckHitCount() + 1);
  config.StatisticsEvents_Custom("HitCheckData", steps);
}

// In snooker the status is the verdict on the shot.
void NetGameDesk::SnookerProcessStatus(const MsgGAM& message) {
  HoldMessages();
  // These three values have to be read before SetStatus, which replaces them with the server's.
  const int shooter = Rules().GetWhoIsTurn();
  const int blacks = Rules().GetSnCueBall(kBlackInBreak);
  const int othersScore = Rules().GetSnAllScore(rules::OtherSeat(shooter));
  const StatusResult result = Rules().SetStatus(message.data, false);

  const int turn = Rules().GetWhoIsTurn();
  // A turn that stays with the shooter gives no foul points. If it passes to a rival who had 20
  // and now has 24, the result is 4; after a plain miss the rival's score is unchanged and gives
  // 0.
  const int foulPoints = turn == shooter ? 0 : Rules().GetSnAllScore(turn) - othersScore;
  // Two blacks in the break before and three after give 1. A new break starts the count again, and
  // the negative difference is cut to 0.
  Snooker().ballOnGain = static_cast<std::uint8_t>(std::max(Rules().GetSnCueBall(kBlackInBreak) - blacks, 0));
  Snooker().foulPoints = static_cast<std::int16_t>(std::max(foulPoints, 0));
  ResetCueHit();
  // A malformed status skips only the clock and the state change; the shot is still reset and the
  // turn logic still runs.
  if (result != StatusResult::Malformed) TakeClock(message);
  if (result == StatusResult::Adopted) State().ChangeDeskState();
  V_StopStepLogic();
}
