/*
 * Runs the claw game from the stake to the revealed ball. A press on a guess button leads through
 * BtMenuCallBack to StartGuess, which reports the stake and sets the arm, sounds and lights going.
 * The answer arrives separately in OnNotification, which only records it; the swinging arm polls
 * for it in ArmActionCheckResult and calls Reveal. From there the actions chain through
 * ArmActionGuessEnd and ResultActionEnd to RestoreMinGame, which readies the state for the next
 * guess. A failed or overdue answer goes through Abandon instead. The flag busy_ keeps presses out
 * meanwhile, and purse_ holds the amounts.
 */
#include "lobby/minigames/CMinGameMao.h"

#include <fmt/format.h>

#include <cstdlib>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "framework/config/GameConfig.h"
#include "framework/core/Json.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/FrameRun.h"
#include "framework/ui/UiKit.h"
#include "framework/ui/game/MoneyLayer.h"
#include "lobby/minigames/SlotsMachine.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr char kSheet[] = "NormalTex.bundle/CMinGameMao/CMinGameMao.plist";
constexpr char kDigits[] = "OtherImage.bundle/Num/Slots_Reward_Num.png";

// With its digit groups; the digit strip leaves a blank cell for the space between them.
std::string Grouped(std::int64_t coins) {
  // Negative amounts become 0 before the cast; as an unsigned number, -1 would show as
  // 18446744073709551615.
  return JxTool::MoneyToString(static_cast<std::uint64_t>(std::max<std::int64_t>(coins, 0)), " ");
}
constexpr char kResult[] = "Notification_MiniResult";
constexpr char kCount[] = "count";
constexpr char kOpeningSound[] = "openingSound";
constexpr char kArmSound[] = "armSound";
constexpr int kPileTag = 7;
constexpr std::size_t kShown = 7;  // Results in the row.
constexpr int kMostChecks = 5;     // A guess without a reveal is abandoned at the check after these.
constexpr Vec2 kArmTop{180, 400};
constexpr Vec2 kArmBottom{180, 357};
constexpr Color kCaption{255, 222, 0};
constexpr Color kRules{113, 226, 238};
constexpr std::array kUnloaded{"Sound.bundle/Small_Coin.mp3", "Sound.bundle/SmallGame_Loss.mp3",
                               "Sound.bundle/opening.mp3", "Sound.bundle/Small_Arm.mp3"};

const claw::Random kPlatformRandom = [] { return lrand48(); };

}  // namespace

Ref<CMinGameMao> CMinGameMao::create(int multiplier, std::int64_t baseStake) {
  return Create<CMinGameMao>(multiplier, baseStake);
}

// The statistics' screen type is switched to the mini game for the life of this object, and the
// destructor puts the earlier one back.
CMinGameMao::CMinGameMao() {
  savedScreen_ = GameConfig::getInstance()->getlastFaceType();
  GameConfig::getInstance()->setlastFaceType(StatisticsFaceType::MiniGame);
}

CMinGameMao::~CMinGameMao() {
  for (const char* sound : kUnloaded) GameConfig::getInstance()->UnloadEffect(sound);
  GameConfig::getInstance()->setlastFaceType(savedScreen_);
}

// The order matters: the purse is opened before AddButtons, whose step buttons ask it what is
// allowed, and AddMachine comes before the parts that hang on machine_ and overlay_.
// RefreshCounters needs the counters and the money bar.
void CMinGameMao::Init(int multiplier, std::int64_t baseStake) {
  ModalLayerEx::Init();
  SetName(kTag);
  SetLayerType(LayerAppearType::Slide);
  purse_ = claw::Purse::Open(GetUserMoney(), multiplier, baseStake);
  addListFile(kSheet);
  AddMachine();
  AddCounters();
  AddButtons();
  AddClaw();
  AddPile();
  AddRows();
  RefreshCounters();
  AddObNotification(kResult);
}

std::int64_t CMinGameMao::GetUserMoney() { return UserDoc().getuserInfo().coins; }

int CMinGameMao::GetGuessNumber() { return claw::MinimumChecks(kPlatformRandom); }

int CMinGameMao::GetBallIndex(int guess) { return claw::BallFor(guess, kPlatformRandom); }

void CMinGameMao::AddMachine() {
  const Size design = DesignSize();
  moneyBar_ = Add<MoneyLayer>({.at = {design.width - 482, design.height - 60}, .z = 10, .name = "MoneyFrameLayer"},
                              MoneyLayer::Refresh{.coins = false});
  machine_ = Add<Sprite>({.at = {design.width / 2, 285}, .z = 1, .name = "table_new"}, "table_new.png");
  // Placed at the machine's lower left corner, so its children use the machine's coordinates. With
  // z = 4 it draws them in front of the ball frame (z = 3), which itself covers the machine (z =
  // 1).
  overlay_ = Add<Node>({.at = machine_->GetBoundingBox().Origin(), .z = 4});
  for (const float y : {350.f, 260.f}) machine_->Add<Sprite>({.at = {455, y}, .z = 3}, "frame.png");
  ShowWord(*machine_, 24, "KEY_MINGAME_ALL_COINS", kCaption, 455, 390);
  ShowWord(*machine_, 24, "KEY_MINGAME_COINS", kCaption, 455, 295);
  auto* rules = ShowWord(*overlay_, 18, "KEY_MINGAME_GAME_RULE", kRules, machine_->GetWidth() / 2, 47);
  rules->SetAnchor({0.5f, 1});
  rules->SetAlign(Align::Center);
  rules->SetMaxWidth(590);
  machine_->Add<Sprite>({.at = {180, 305}, .z = 11, .scale = 0.7f}, "Toys_Baby.png");
  Add<Sprite>({.at = {design.width / 2, 194}, .z = 3}, "middle_ball_frame.png");
}

void CMinGameMao::AddCounters() {
  const auto counter = [this](float y, std::string_view name) {
    // Anchored at the right edge, so longer numbers grow to the left and the last digit stays at x
    // = 560.
    return machine_->Add<DigitLabel>({.at = {560, y}, .z = 4, .anchor = {1, 0.5f}, .name = name, .scale = 0.9f}, "0",
                                     kDigits, Size(20, 28), '0');
  };
  coinsCounter_ = counter(350, "Claw_Coins");
  stakeCounter_ = counter(260, "Claw_Stake");
}

Ref<Node> CMinGameMao::GameButtonFace(std::string_view picture, std::string_view key, float textY) {
  auto face = Create<Sprite>(picture);
  const TextStyle style{.font = LocFont(), .size = 20, .shadow = {color::kBlack, {2, -2}}, .align = Align::Center};
  face->Add<Label>({.at = {50, textY}}, Loc(key), style);
  return face;
}

void CMinGameMao::AddButtons() {
  const Handler<MenuItem> press = [this](MenuItem& button) { BtMenuCallBack(button); };
  // The close button has a menu of its own, which StartGuess doesn't disable; during a guess it is
  // busy_ that makes its press do nothing.
  auto* close = machine_->Add<Menu>({.z = 4});
  close->Add<MenuItem>({.at = {635, 453}, .name = "Claw_Close", .tag = kClose}, "close_new_1.png", "close_new_2.png",
                       press);
  gameButtons_ = overlay_->Add<Menu>({.z = 4});
  struct GuessButton {
    Vec2 at;
    std::string_view name;
    int tag;
    std::string_view up, down, key;
  };
  for (const GuessButton& button :
       {GuessButton{{197, 90}, "Claw_Solid", kSolid, "sButtonUp.png", "sButtonDown.png", "KEY_MINGAME_SINGLE"},
        GuessButton{{473, 90}, "Claw_Striped", kStriped, "dButtonUp.png", "dButtonDown.png", "KEY_MINGAME_DOUBLE"}}) {
    // The text sits at 52 on the raised face and at 48 on the pressed one, so it sinks with the
    // button.
    gameButtons_->Add<MenuItem>({.at = button.at, .name = button.name, .tag = button.tag},
                                GameButtonFace(button.up, button.key, 52), GameButtonFace(button.down, button.key, 48),
                                Ref<Node>(), press);
  }
  // Both step buttons use the same three pictures, for normal, pressed and disabled; the one that
  // lowers the stake shows them mirrored.
  const auto stepButton = [&](Vec2 at, std::string_view name, int tag, bool mirrored) {
    std::array<Ref<Node>, 3> faces;
    std::size_t state = 0;
    for (const char* picture : {"Toys_Right_Normal.png", "Toys_Right_Press.png", "Toys_Right_Disable.png"}) {
      auto sprite = Create<Sprite>(picture);
      sprite->SetFlippedX(mirrored);
      faces[state++] = sprite;
    }
    auto* item = gameButtons_->Add<MenuItem>({.at = at, .name = name, .tag = tag, .scale = 0.8f}, faces[0], faces[1],
                                             faces[2], press);
    return item;
  };
  cutButton_ = stepButton({325, 265}, "Claw_Cut", kCut, true);
  raiseButton_ = stepButton({595, 265}, "Claw_Raise", kRaise, false);
  RefreshStepButtons();
}

void CMinGameMao::AddClaw() {
  arm_ = machine_->Add<Sprite>({.at = kArmTop, .z = 4, .anchor = {0, 0.5f}, .name = "Toys_Arm", .rotation = 90},
                               "Toys_Arm.png");
  arm_->SetScale(0.6f, 0.8f);
  clawBall_ = machine_->Add<Sprite>({.at = {300, 310}, .z = 10, .name = "Claw_Ball", .scale = 0.7f, .visible = false},
                                    "BingBall_08.png");
  lights_ =
      machine_->Add<Sprite>({.at = {180, 370}, .z = 11, .name = "Toys_Light", .visible = false}, "Toys_Light_0.png");
  lights_->SetScaleX(0.7f);
  lightFrames_ = FrameRun("Toys_Light_%d.png", 0, 10, 0.05f);
}

void CMinGameMao::AddPile() {
  for (std::size_t i = 0; i < pile_.size(); ++i) {
    const auto ball = static_cast<float>(i);
    // Each ball has its own strip, 13 further right than the last, plus a random 0 to 9: ball 3
    // lies at x = 187 to 196. Height varies from 268 to 287.
    const Vec2 at{148 + static_cast<float>(lrand48() % 10) + 13 * ball, 268 + static_cast<float>(lrand48() % 20)};
    pile_[i] = machine_->Add<Sprite>({.at = at, .z = 1 + static_cast<int>(lrand48() % 10), .scale = 0.7f},
                                     fmt::format("BingBall_No_{:02}.png", GetBallIndex(claw::kNoGuess)));
  }
}

// The oldest results since the start, at most seven, the newest of them first.
void CMinGameMao::AddRows() {
  for (const GuessRecord& record : GameConfig::getInstance()->GetGuessRecords()) {
    if (row_.balls.size() > 6) break;
    row_.balls.insert(row_.balls.begin(), machine_->Add<Sprite>({.z = 1, .scale = 0.56f},
                                                                fmt::format("BingBall_No_{:02}.png", record.ball)));
    // A lost result gets a mark too, only hidden, so that balls and marks keep the same index.
    row_.marks.insert(row_.marks.begin(), overlay_->Add<Sprite>({.z = 3, .visible = record.won}, "Toys_Brow.png"));
  }
  PlaceRow(kShown);
}

Label* CMinGameMao::ShowWord(Node& parent, float size, std::string_view key, Color colour, float x, float y) {
  auto* word = parent.Add<Label>({.at = {x, y}, .z = 5}, Loc(key), LocFont(), size);
  word->SetColor(colour);
  return word;
}

void CMinGameMao::ShowCoins(std::int64_t coins) { moneyBar_->CoinText().SetText(Grouped(coins)); }

void CMinGameMao::RefreshCounters() {
  coinsCounter_->SetText(Grouped(purse_.coins));
  stakeCounter_->SetText(Grouped(purse_.stake));
  // The count in RewardAction starts from this value, so it has to follow every change made by the
  // step buttons.
  shownStake_ = purse_.stake;
  ShowCoins(purse_.coins);
}

void CMinGameMao::RefreshStepButtons() {
  cutButton_->SetEnabled(purse_.CanCut());
  raiseButton_->SetEnabled(purse_.CanRaise());
}

void CMinGameMao::BtMenuCallBack(MenuItem& button) {
  if (busy_) return;
  PlayButtonSound();
  // With the stake gone after a finished guess, any button leads back to the slot machine. Before
  // the first guess mayContinue_ is still true, so this doesn't apply.
  if (purse_.stake == 0 && !mayContinue_) return ReturnLastLayer();
  switch (button.GetTag()) {
    case kSolid:
    case kStriped:
      // Drawn before the guess starts, because ArmActionCheckResult compares its count with it.
      minimumChecks_ = GetGuessNumber();
      return StartGuess(button.GetTag() == kSolid ? claw::kSolid : claw::kStriped);
    case kCut:
      purse_.Cut();
      RefreshCounters();
      return RefreshStepButtons();
    case kRaise:
      purse_.Raise();
      RefreshCounters();
      return RefreshStepButtons();
    case kClose:
      // Leaving without a guess returns the stake to the coins.
      purse_.coins += purse_.stake;
      return ReturnLastLayer();
    default:
      return;
  }
}

void CMinGameMao::StartGuess(int guess) {
  if (busy_) return;
  GameData().LmStartMiniGame(MPMSG::MiniGameKind::Claw, static_cast<std::uint64_t>(purse_.stake));
  ShowCoins(purse_.coins);
  // Returning before busy_ is set leaves the buttons usable after the toast.
  if (purse_.stake == 0) {
    TipDlg::showTipDlg("MODEAL_TAG_TIP_TOYNOCOIN", "KEY_MINGAME_ADDCOIN", Tips_Type::Alert);
    return;
  }
  guess_ = guess;
  busy_ = true;
  gameButtons_->SetEnabled(false);
  clawBall_->SetVisible(false);
  arm_->StopAllActions();
  arm_->Place({.at = kArmTop, .anchor = {0, 0.5f}, .rotation = 90});
  soundsLeft_ = 2;
  Every(kOpeningSound, 0.3f, [this] { PlayTimeOutEffect(); });
  // The repeating timer reuses the name of the one that starts it, so a single
  // CancelTimer(kArmSound) stops the arm sound in either phase. It plays after 0.6 seconds, then
  // every 2 seconds.
  After(kArmSound, 0.6f, [this] {
    ArmEffectAction();
    Every(kArmSound, 2, [this] { ArmEffectAction(); });
  });
  // The arm is down after 0.9 + 0.8 = 1.7 seconds, and only then do the swings and checks begin.
  // BallActionUp comes 0.2 seconds earlier.
  arm_->RunAction(Sequence(Delay(0.9f), MoveTo(0.8f, kArmBottom), Call([this] { ArmActionDownEnd(); })));
  RunLightAction(true);
  After(1.5f, [this] { BallActionUp(); });
}

void CMinGameMao::PlayTimeOutEffect() {
  if (soundsLeft_ <= 0) return CancelTimer(kOpeningSound);
  PlaySound("Sound.bundle/opening.mp3");
  if (--soundsLeft_ <= 0) CancelTimer(kOpeningSound);
}

void CMinGameMao::ArmEffectAction() {
  // The arm sound takes over from the opening sound, even if not all of its repeats have played.
  CancelTimer(kOpeningSound);
  if (GameConfig::getInstance()->getbHaveEffect())
    armSound_ = GameConfig::getInstance()->PlayEffect("Sound.bundle/Small_Arm.mp3");
}

void CMinGameMao::RunLightAction(bool run) {
  lights_->StopAllActions();
  lights_->SetVisible(run);
  // Without frames the light still shows, but doesn't flicker.
  if (run && lightFrames_) lights_->RunAction(Forever(Animate(lightFrames_)));
}

// Swings the arm to one side and back, then to the other, with a random first side. Each round
// takes 2.5 seconds and checks twice, at 1.3 and 2.5 seconds, so the sixth check, which abandons
// the guess, comes about 7.5 seconds after the arm is down.
void CMinGameMao::ArmActionDownEnd() {
  const bool odd = lrand48() % 2 == 1;
  const float out = odd ? 60 : 120;
  const float back = odd ? 120 : 60;
  const auto check = [this] { return Call([this] { ArmActionCheckResult(); }); };
  arm_->RunAction(Forever(RotateTo(0.6f, out), RotateTo(0.6f, 90), Delay(0.1f), check(), RotateTo(0.6f, back),
                          RotateTo(0.6f, 90), check()));
  const auto right = [this] { return Call([this] { BallActionRight(); }); };
  const auto left = [this] { return Call([this] { BallActionLeft(); }); };
  // Runs on the layer itself under a tag, so that Reveal can stop the pile's motion without
  // touching other actions of the layer.
  RunAction(odd ? Forever(right(), Delay(0.6f), left(), Delay(0.7f), left(), Delay(0.5f), right(), Delay(0.6f))
                : Forever(left(), Delay(0.6f), right(), Delay(0.7f), right(), Delay(0.5f), left(), Delay(0.6f)),
            kPileTag);
}

// A result is shown only at a check, and not before minimumChecks_: with a minimum of 3, an answer
// that arrives after the first check waits for the third. When Abandon runs, it clears resultIn_,
// so Reveal can't follow in the same call.
void CMinGameMao::ArmActionCheckResult() {
  ++checks_;
  if (checks_ > kMostChecks) Abandon();
  if (resultIn_ && checks_ >= minimumChecks_) Reveal();
}

// The stake that the guess was played with comes back, raised or cut as it was.
void CMinGameMao::Abandon() {
  ShowCoins(purse_.coins + purse_.stake);
  // Has to come before RestoreMinGame, which shows purse_.reference and then calls purse_.Restore.
  purse_.KeepStake();
  RestoreMinGame();
}

void CMinGameMao::Reveal() {
  RunLightAction(false);
  arm_->StopAllActions();
  arm_->SetPosition({180, 360});
  arm_->SetRotation(90);
  StopActionByTag(kPileTag);
  // The ball is picked to fit the answer: from the guessed group after a win, from the other group
  // after a loss.
  if (won_) {
    ball_ = GetBallIndex(guess_);
    PlaySound("Sound.bundle/Small_Coin.mp3");
  } else {
    mayContinue_ = false;
    ball_ = GetBallIndex(guess_ == claw::kSolid ? claw::kStriped : claw::kSolid);
    PlaySound("Sound.bundle/SmallGame_Loss.mp3");
    // The toast comes while the ball is still on show: ResultActionEnd follows about 2.1 seconds
    // after the reveal (0.5 + 1 + 0.6).
    After(1.5f, [this] { GuessWrong(); });
  }
  purse_.Reveal(won_);
  After(0.2f, [this] { RewardAction(); });
  clawBall_->SetPicture(fmt::format("BingBall_No_{:02}.png", ball_));
  clawBall_->Place({.at = {180, 265}, .z = 10, .scale = 0.7f, .visible = true});
  clawBall_->RunAction(MoveTo(0.5f, {180, 310}));
  // Kept in GameConfig, outside this layer, which is where AddRows finds it when the game is
  // opened again.
  GameConfig::getInstance()->GetGuessRecords().push_back({ball_, won_});
  arm_->RunAction(Sequence(MoveTo(0.5f, kArmTop), Call([this] { ArmActionGuessEnd(); })));
  After(0.2f, [this] { BallActionDown(); });
}

void CMinGameMao::GuessWrong() {
  TipDlg::showTipDlg("MODEAL_TAG_TIP_TOYNORESULT", "KEY_MINGAME_GUESS_FAIL", Tips_Type::Sad, Vec2(30, 0));
}

// Moves the shown stake one step towards purse_.reference and calls itself again 0.03 seconds
// later until they are equal. The money bar gets its final amount at the first step.
void CMinGameMao::RewardAction() {
  shownStake_ = claw::NextCount(shownStake_, purse_.reference, purse_.stake);
  stakeCounter_->SetText(Grouped(shownStake_));
  ShowCoins(purse_.coins + purse_.reference);
  if (shownStake_ != purse_.reference) After(kCount, 0.03f, [this] { RewardAction(); });
}

void CMinGameMao::ArmActionGuessEnd() {
  if (ball_ >= 0 && clawBall_->IsVisible()) {
    // Makes room at x = 189 by moving each result one place of 52 to the right: the first goes
    // from 189 to 241, the sixth from 449 to 501. The marks move along below.
    for (std::size_t i = 0; i < std::min<std::size_t>(row_.balls.size(), 6); ++i) {
      const float from = 189 + 52 * static_cast<float>(i);
      row_.balls[i]->SetPosition({from, 165});
      row_.balls[i]->RunAction(MoveTo(0.6f, {from + 52, 165}));
      row_.marks[i]->SetPosition({from, 137});
      row_.marks[i]->RunAction(MoveTo(0.6f, {from + 52, 137}));
    }
  }
  clawBall_->StopAllActions();
  GameConfig::getInstance()->StopEffect(armSound_);
  CancelTimer(kArmSound);
  clawBall_->SetZ(30);
  clawBall_->RunAction(
      Sequence(Delay(1), Spawn(ScaleTo(0.6f, 0.6f), MoveTo(0.6f, {189, 165})), Call([this] { ResultActionEnd(); })));
}

void CMinGameMao::ResultActionEnd() {
  clawBall_->StopAllActions();
  clawBall_->SetVisible(false);
  // The row's own ball replaces the one just hidden. This must precede RestoreMinGame, which
  // resets ball_ and won_.
  PushRow(ball_, won_);
  RestoreMinGame();
}

// Ends each guess, whether revealed or abandoned, by clearing its state and freeing the buttons.
// The counter shows purse_.reference before Restore, and the step buttons are refreshed after it,
// when the new stake is known. A stake of 0 clears mayContinue_, so the next press leaves the
// game.
void CMinGameMao::RestoreMinGame() {
  CancelTimer(kArmSound);
  gameButtons_->SetEnabled(true);
  busy_ = resultIn_ = won_ = false;
  guess_ = claw::kNoGuess;
  checks_ = minimumChecks_ = 0;
  mayContinue_ = true;
  ball_ = -1;
  stakeCounter_->SetText(Grouped(purse_.reference));
  purse_.Restore();
  shownStake_ = purse_.stake;
  if (purse_.stake == 0) mayContinue_ = false;
  RefreshStepButtons();
  PlacePile();
}

void CMinGameMao::OnNotification(const std::string& /*name*/, const Value& value) {
  const Json::Value result = json::Parse(value.AsString());
  // A missing code counts as 0, which means success. A failure abandons the guess only while one
  // is running without a result.
  if (json::IntMember(result, "code").value_or(0) != 0) {
    if (busy_ && !resultIn_) Abandon();
    return;
  }
  resultIn_ = true;
  const Json::Value& coin = json::Member(result, "coin");
  // Any number but 0 is a win: {"code":0,"coin":200} wins, while a coin of 0, a missing one or a
  // text loses.
  won_ = coin.isNumeric() && coin.asInt64() != 0;
}

void CMinGameMao::ReturnLastLayer() {
  GameConfig::getInstance()->StopAllEffect();
  // The slot machine is created first, because purse_.base must be read before this layer is
  // removed. The removal finds the layer by the name that Init gave it.
  ModalManager::getInstance()->AddModalLayer(SlotsMachine::create(purse_.base));
  ModalManager::getInstance()->RemoveModalLayer(kTag);
}
