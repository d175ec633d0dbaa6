/*
 * Runs the slot machine's window from the pull of the handle to the counted reward. A drag or a
 * shake reaches handleAction, which checks the coins, sends the stake and starts the reels. The
 * server's answer or the timeout then fixes the multiplier and hands it to the reels, which call
 * gotResult when they stop. A win goes on through timers to the coin shower and the counter. The
 * busy flag holds off a second spin until this chain ends, so each way out of it has to clear the
 * flag.
 */
#include "lobby/minigames/SlotsMachine.h"

#include <fmt/format.h>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Layout.h"
#include "framework/base/Port.h"
#include "framework/config/GameConfig.h"
#include "framework/core/Json.h"
#include "framework/ports/PlayerPort.h"
#include "framework/ports/RechargePort.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/FrameRun.h"
#include "framework/ui/UiKit.h"
#include "framework/ui/game/MoneyLayer.h"
#include "lobby/minigames/CMinGameMao.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr char kLayout[] = "PanelUI.bundle/SlotsMachine/SlotsMachine/SlotsMachine.ExportJson";
constexpr char kHandleSheet[] = "NormalTex.bundle/OtherEffect/Slotshandle.plist";
constexpr char kBoxSheet[] = "NormalTex.bundle/OtherEffect/BoxLight.plist";
constexpr char kDigits[] = "OtherImage.bundle/Num/Slots_Reward_Num.png";
constexpr char kCoinShower[] = "OtherImage.bundle/Particle/SaJinBi.plist";
constexpr char kGuessBurst[] = "OtherImage.bundle/Particle/slot_0.plist";
constexpr char kRechargeTag[] = "MODEAL_TAG_RECHARGELAYER";
constexpr char kResult[] = "Notification_MiniResult";
constexpr char kShower[] = "ShaJinBi";
constexpr char kBox[] = "JinBiBaoXiang";
constexpr char kStars[] = "FlashStars_Parent";
constexpr char kMultiplePicture[] = "Slots_Multiple";
constexpr char kTimeOver[] = "timeOver";
constexpr char kStarFlash[] = "starFlash";
constexpr float kAnswerWait = 12;    // Seconds before a spin without an answer ends as a loss.
constexpr float kCountStep = 0.03f;  // Seconds between two steps of the reward display.
constexpr Size kDigitCell{20, 28};
constexpr Vec2 kReelsMiddle{-58, -36};  // From the design centre, as are the other places here.

Vec2 FromCentre(Vec2 offset) { return DesignCenter() + offset; }

std::int64_t PlayerCoins() { return UserDoc().getuserInfo().coins; }

// With its digit groups; the digit strip leaves a blank cell for the space between them.
std::string Grouped(std::int64_t coins) {
  // A negative amount is raised to 0 before the cast, which would otherwise turn it into a huge
  // number.
  return JxTool::MoneyToString(static_cast<std::uint64_t>(std::max<std::int64_t>(coins, 0)), " ");
}

Ref<Animation> HandlePull() {
  std::vector<Ref<SpriteFrame>> frames;
  // The handle goes down and back up in steps of 0.1 s, ending on picture 0, its resting state. A
  // picture that is not found is skipped.
  for (const int frame : {1, 2, 1, 0}) {
    if (auto picture = FindPicture(fmt::format("Slots_handle{}.png", frame))) frames.push_back(std::move(picture));
  }
  return Create<Animation>(std::move(frames), 0.1f);
}

}  // namespace

Ref<SlotsMachine> SlotsMachine::create(std::int64_t baseStake) { return Create<SlotsMachine>(baseStake); }

SlotsMachine::SlotsMachine() {
  GameConfig& config = *GameConfig::getInstance();
  // The old value must be read before the next line overwrites it, as the destructor depends on
  // it.
  m_nLastFace = config.getlastFaceType();
  config.setlastFaceType(StatisticsFaceType::MiniGame);
}

SlotsMachine::~SlotsMachine() {
  // Only ModeCards is put back; after any other earlier value the setting stays at MiniGame.
  if (m_nLastFace == StatisticsFaceType::ModeCards)
    GameConfig::getInstance()->setlastFaceType(StatisticsFaceType::ModeCards);
}

void SlotsMachine::Init(std::int64_t baseStake) {
  ModalLayerEx::Init();
  SetName(kTag);
  // Set before the displays are built, because AddRewardDisplays writes it into the stake label.
  m_nBase = baseStake;
  addListFile(kHandleSheet);
  m_pUiRoot = AddChild(addUiFile(kLayout), {.at = DesignCenter() - Vec2(480, 320), .z = 1});
  // An empty widget stands in when the layout gives no root, so that the pointer can be
  // dereferenced in AddLayoutButtons.
  if (!m_pUiRoot) m_pUiRoot = Add<Widget>();
  AddLayoutButtons();
  AddRewardDisplays();
  AddHandle();
  AddMoneyBar();
  otherAnimation();
  effectMarquee(false);
  specialNode();
  m_pScrollBar = Add<slots::ScrollBar>({.z = 3}, *this);
  AddObNotification(kResult);
  AddObNotification(kBalanceChanged);
  SetAccelerationHandler([this](const Acceleration& acceleration) { OnShake(acceleration); });
}

void SlotsMachine::AddLayoutButtons() {
  for (const char* name : {"Button_Close", "Button_changebase", "Button_Help", "Button_guess"})
    Require<Widget>(*m_pUiRoot, name).SetOnClick([this](Widget& button) { uibuttonClick(button); });
  m_pGuessBtn = &Require<Widget>(*m_pUiRoot, "Button_guess");
  // The button is looked up under its layout name and renamed afterwards; uibuttonClick compares
  // with the new name, so the two must change together.
  m_pGuessBtn->SetName("Slots_Guess");
  m_pGuessBtn->SetEnabled(false);
  const Language language = GameConfig::getInstance()->getappLanguage();
  auto& title = Require<ImageView>(*m_pUiRoot, "Image_reward");
  // Other languages keep the picture that the layout brings.
  if (language == Language::SimplifiedChinese) title.SetPicture("Slots_Reward_han.png");
  if (language == Language::TraditionalChinese) title.SetPicture("Slots_Reward_tw.png");
  auto& caption = Require<Label>(*m_pUiRoot, "Label_touzhu");
  caption.SetFont(LocFont());
  caption.SetColor({252, 186, 2});
  caption.SetText(Loc("KEY_SLOTS_NAMETOUZHU"));
}

void SlotsMachine::AddRewardDisplays() {
  // Anchored on the right, so a growing number extends to the left and its last digit stays in
  // place.
  reward_ = Add<DigitLabel>({.at = FromCentre({108, 90}), .z = 3, .anchor = anchor::kRight, .name = "Reward_Label"},
                            "0", kDigits, kDigitCell, '0');
  stakeLabel_ = Add<DigitLabel>(
      {.at = FromCentre({37, -170}), .z = 3, .anchor = anchor::kRight, .name = "Base_Label", .scale = 0.75f},
      Grouped(m_nBase), kDigits, kDigitCell, '0');
}

void SlotsMachine::AddHandle() {
  Add<Sprite>({.at = FromCentre({204, -45}), .z = 4, .name = "Slots_Handle"}, "Slots_handle0.png");
  // The touch area is a node of its own, larger than the handle's picture, and it stays still
  // while the picture is animated.
  auto* area = Add<ImageView>({.at = FromCentre({200, -10}), .z = 4, .name = "Slots_HandleBg"}, "Slots_HandleBg.png");
  area->SetNineSlice(true, Rect(30, 40, 50, 120));
  area->SetContentSize({120, 240});
  area->SetOnTouch([this](Widget& touched, TouchPhase phase) { pullHandle(touched, phase); });
}

void SlotsMachine::AddMoneyBar() {
  const Size design = DesignSize();
  auto* bar = Add<MoneyLayer>({.at = {design.width - 482, design.height - 60}, .z = 10, .name = kMoneyBar},
                              MoneyLayer::Refresh{.coins = false});
  // These labels belong to the bar. Whoever removes the bar must clear both pointers, as the close
  // button does.
  m_pCoinText = &bar->CoinText();
  m_pGemText = &bar->GemText();
  ShowPlayerCoins();
}

void SlotsMachine::ShowCoins(std::int64_t coins) {
  if (m_pCoinText) m_pCoinText->SetText(Grouped(coins));
}

void SlotsMachine::ShowPlayerCoins() { ShowCoins(PlayerCoins()); }

void SlotsMachine::uibuttonClick(Widget& button) {
  const std::string& name = button.GetName();
  // Tested before the busy flag, because gotResult enables this button while the win is still
  // being shown and the flag is still set.
  if (name == "Slots_Guess") {
    PlaySound("Sound.bundle/Small_click.mp3");
    button.Add<ParticleEmitter>({.at = {68, 50}, .z = 2}, kGuessBurst);
    ModalManager::getInstance()->AddModalLayer(CMinGameMao::create(m_nMultiple, m_nBase), CMinGameMao::kTag);
    // The guess game has its multiplier and stake by now. This call asks for this window's
    // removal, so no member may be used after it.
    return ModalManager::getInstance()->DelModalLayer(kTag);
  }
  if (m_bBusy) return;
  PlayButtonSound();
  if (name == "Button_Close") {
    RemoveChildByName(kMoneyBar);
    // ShowCoins tests the pointer, so a call that comes after the bar is gone does nothing.
    m_pCoinText = m_pGemText = nullptr;
    ModalManager::getInstance()->RemoveModalLayer(GetName());
    m_pGuessBtn->SetEnabled(false);
  } else if (name == "Button_changebase") {
    // One picker at a time: a second click finds the open one by its name.
    if (!FindChild(kStakePicker)) Add<BetLayer>({.at = {0, 0}, .z = 11}, *this);
  } else if (name == "Button_Help") {
    ModalManager::getInstance()->AddModalLayer(Create<SlotsRule>());
  }
}

void SlotsMachine::pullHandle(Widget& /*area*/, TouchPhase phase) {
  // A drag sends many Moved phases. The flag lets the first one pull the handle and blocks the
  // rest until the touch ends or is cancelled.
  if (phase == TouchPhase::Moved && !m_bPulled) {
    m_bPulled = true;
    handleAction();
  } else if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
    m_bPulled = false;
  }
}

void SlotsMachine::OnShake(const Acceleration& acceleration) {
  if (ModalManager::getInstance()->GetModalLayer(kRechargeTag)) return;
  // Time is counted in frames, taking 60 as one second: 90 frames make 1.5. When frames come more
  // slowly, the gate's rest lasts longer in real time.
  const double seconds = static_cast<double>(Director::Get().GetFrameCount()) / 60.0;
  if (shake_.Pulls(seconds, acceleration.x, acceleration.y)) handleAction();
}

void SlotsMachine::handleAction() {
  if (m_bBusy) return;
  // A new pull gives up the guess on the previous win, even if the coins turn out to be too few
  // for a spin.
  m_pGuessBtn->SetEnabled(false);
  m_bBusy = true;
  PlaySound("Sound.bundle/Small_Line.mp3");
  if (auto* handle = FindChild<Sprite>("Slots_Handle")) handle->RunAction(Animate(HandlePull()));
  reward_->SetText("0");
  // Taken once per pull, so that the check below and the amount shown in connectionScrollBar use
  // the same number.
  m_nUserMoney = PlayerCoins();
  if (m_nUserMoney >= m_nBase) return connectionScrollBar();
  if (auto* recharge = Port<RechargePort>::Get()) recharge->ShowRechargeLayer(RechargeType::Coins, true);
  // No spin was started, so no later step would clear the flag and the window would stay locked.
  m_bBusy = false;
}

void SlotsMachine::connectionScrollBar() {
  GameData().LmStartMiniGame(MPMSG::MiniGameKind::Slots, static_cast<std::uint64_t>(m_nBase));
  m_pScrollBar->machineStartRoll();
  // The stake is taken off the display alone; the player's stored coins are not changed here.
  ShowCoins(m_nUserMoney - m_nBase);
  effectMarquee(true);
  m_bSettled = false;
  // The timer has a name so that the answer can cancel it.
  After(kTimeOver, kAnswerWait, [this] { timeOver(); });
}

void SlotsMachine::OnNotification(const std::string& name, const Value& value) {
  // A spin shows its own count until it is settled; between spins the bar follows the document, as after a purchase.
  if (name == kBalanceChanged) {
    if (!m_bBusy) ShowPlayerCoins();
    return;
  }
  // Lets one outcome through per spin: an answer that comes after the timeout, or a second one, is
  // dropped here.
  if (m_bSettled) return;
  m_bSettled = true;
  CancelTimer(kTimeOver);
  const Json::Value result = json::Parse(value.AsString());
  // An answer without a readable code counts as -1, a refusal, and so ends as a loss.
  const int code = json::IntMember(result, "code").value_or(-1);
  const Json::Value& coin = json::Member(result, "coin");
  // With a stake of 5000, 50000 coins give 10. A coin value that is not an integer counts as 0.
  m_nMultiple = slots::MultiplierOf(code, coin.isIntegral() ? coin.asInt64() : 0, m_nBase);
  // A refused spin costs nothing, so the stake taken off the display is shown again.
  if (code != 0) ShowPlayerCoins();
  m_pScrollBar->haveResut(m_nMultiple);
}

// Ends the spin as a loss when no answer came. It goes through haveResut like an answer does, so
// the reels stop and gotResult unlocks the window.
void SlotsMachine::timeOver() {
  m_bSettled = true;
  m_nMultiple = 0;
  m_pScrollBar->haveResut(0);
  ShowPlayerCoins();
}

void SlotsMachine::gotResult(int multiplier) {
  m_nMultiple = multiplier;
  if (multiplier == 0) {
    PlaySound("Sound.bundle/Small_None.mp3");
    // A loss has nothing more to show, so the spin ends here; a win stays busy until its coins are
    // counted or, for the top prize, its stars are gone.
    m_bBusy = false;
    return effectMarquee(false);
  }
  // 15 and 50 share the middle sound, the top multiplier has its own, and the others, 10 included,
  // get the small one.
  const bool big = multiplier == 15 || multiplier == 50;
  PlaySound(multiplier == slots::kTopMultiplier ? "Sound.bundle/win.mp3"
            : big                               ? "Sound.bundle/Small_Mid.mp3"
                                                : "Sound.bundle/Small_Small.mp3");
  effectFlash();
  const std::string picture = fmt::format("Small_x{}.png", multiplier);
  // Without a picture for this multiplier the win goes on without it; showerCoins later removes
  // the picture by name.
  if (HasPicture(picture)) Add<Sprite>({.at = FromCentre(kReelsMiddle), .z = 6, .name = kMultiplePicture}, picture);
  After(2, [this] { showerCoins(); });
  m_pGuessBtn->SetEnabled(true);
}

void SlotsMachine::showerCoins() {
  PlaySound("Sound.bundle/Small_Coin.mp3");
  RemoveChildByName(kMultiplePicture);
  if (m_nMultiple == slots::kTopMultiplier) {
    addListFile(kBoxSheet);
    auto* box = Add<Sprite>({.at = FromCentre(kReelsMiddle), .z = 3, .name = kBox, .scale = 1.5f}, "Box_Light_0.png");
    box->RunAction(Forever(Animate(FrameRun("Box_Light_%u.png", 0, 2, 0.3f))));
    Add<ParticleEmitter>({.at = FromCentre({-58, 0}), .z = 4, .name = kShower}, kCoinShower);
    // The top prize goes on to the flashing stars, which do the clearing up at their end. The
    // other wins clear up from the timer below.
    After(2, [this] { greatPrixMethod(); });
  } else {
    Add<ParticleEmitter>({.at = FromCentre({-58, -50}), .z = 4, .name = kShower}, kCoinShower)->SetScaleX(1.2f);
    After(2.5f, [this] { removePrixAnimation(); });
  }
  // RewardAction adds to this value on every step, so it has to start from 0 for each win.
  shownReward_ = 0;
  After(0.2f, [this] { RewardAction(); });
}

// Schedules itself until the target is reached. A multiplier of 3 on 1000 gives a target of 3000
// and steps of 75, so 40 steps at 0.03 s take a little over a second.
void SlotsMachine::RewardAction() {
  const std::int64_t target = m_nMultiple * m_nBase;
  shownReward_ = slots::NextCount(shownReward_, target);
  reward_->SetText(Grouped(shownReward_));
  if (shownReward_ < target) return After(kCountStep, [this] { RewardAction(); });
  // For the top prize the flag stays set while the box and stars are up; removePrixAnimation
  // clears it.
  if (m_nMultiple != slots::kTopMultiplier) m_bBusy = false;
  effectMarquee(false);
  ShowPlayerCoins();
}

void SlotsMachine::greatPrixMethod() {
  RemoveChildByName(kShower);
  auto* stars = Add<Node>({.at = {0, 0}, .z = 6, .name = kStars});
  constexpr std::array<Vec2, 6> kPlaces{{{-110, -24}, {-13, 74}, {43, -53}, {17, -3}, {17, -79}, {49, 53}}};
  // The tags 0 to 5 are what greatPrixStarFlash uses to decide which stars are lit.
  for (std::size_t tag = 0; tag < kPlaces.size(); ++tag)
    stars->Add<Sprite>({.at = FromCentre(kPlaces[tag]), .tag = static_cast<int>(tag)}, "Coin_Light.png");
  m_nStarCount = 0;
  Every(kStarFlash, 0.5f, [this] { greatPrixStarFlash(); });
}

void SlotsMachine::greatPrixStarFlash() {
  // Counts 0 to 10 give eleven flashes, and the twelfth call clears up and stops the timer.
  if (m_nStarCount > 10) {
    removePrixAnimation();
    CancelTimer(kStarFlash);
    m_nStarCount = 0;
    return;
  }
  if (auto* stars = FindChild(kStars)) {
    // Even tags show on even counts and odd tags on odd ones, so stars 0, 2 and 4 take turns with
    // 1, 3 and 5.
    for (const Ref<Node>& star : stars->GetChildren()) star->SetVisible((star->GetTag() + m_nStarCount) % 2 == 0);
  }
  ++m_nStarCount;
}

void SlotsMachine::removePrixAnimation() {
  RemoveChildByName(kShower);
  // Smaller wins have just the shower to remove, and RewardAction clears their busy flag.
  if (m_nMultiple != slots::kTopMultiplier) return;
  RemoveChildByName(kBox);
  RemoveChildByName(kStars);
  m_bBusy = false;
}

void SlotsMachine::baseChose(std::int64_t stake) {
  m_nBase = stake;
  stakeLabel_->SetText(Grouped(stake));
  // The guess is opened with the last multiplier and the current stake. Left enabled, a win of 3
  // on 1000 could be carried over as 3 on 100000.
  m_pGuessBtn->SetEnabled(false);
}

// ---- The stake picker and the rules

void BetLayer::Init(SlotsMachine& machine) {
  ModalLayer::Init();
  machine_ = &machine;
  SetName(SlotsMachine::kStakePicker);
  auto* frame = Add<Sprite>({.at = FromCentre({-41, -53}), .z = 5}, "Slots_basechoseframe.png");
  for (std::size_t i = 0; i < kStakes.size(); ++i) {
    const std::int64_t stake = kStakes[i];
    // The rows run down the frame in steps of 36, from y = 165 for the first stake to 21 for the
    // fifth.
    auto* item = frame->Add<Widget>({.at = {84, 165 - 36 * static_cast<float>(i)},
                                     .anchor = anchor::kCenter,
                                     .name = fmt::format("Slots_Stake_{}", stake),
                                     .tag = static_cast<int>(stake),
                                     .size = {168, 34}});
    item->Add<DigitLabel>({.at = {162, 17}, .anchor = anchor::kRight, .scale = 0.75f}, Grouped(stake), kDigits,
                          kDigitCell, '0');
    // The stake is captured by value, since the loop's variable is gone by the time of the click.
    item->SetOnClick([this, stake] { baseChose(stake); });
  }
}

void BetLayer::baseChose(std::int64_t stake) {
  PlaySound("Sound.bundle/Small_click.mp3");
  // The machine is told first, because the layer may not outlive its removal and machine_ is one
  // of its members.
  machine_->baseChose(stake);
  RemoveFromParent();
}

void BetLayer::OnTouchEnded(const Touch& touch) {
  // Matches the frame placed in Init: -125 + 168 / 2 = -41 across and -147 + 186 / 2 = -54 up,
  // close to its (-41, -53). Move both together.
  const Rect picker(FromCentre({-125, -147}), Size(168, 186));
  if (!picker.Contains(touch.location)) RemoveFromParent();
}

void SlotsRule::Init() {
  ModalLayerEx::Init();
  SetName(kTag);
  Add<NineSlice>({.at = DesignCenter()}, "Common_Bg_Small.png", Size(816, 410));
  Add<Sprite>({.at = FromCentre({0, 10})}, "OtherImage.bundle/OtherImg/SlotsRule.png");
  Add<Sprite>({.at = FromCentre({-290, -132})}, "Slots_guessA.png");
  auto* close = Add<Button>({.at = FromCentre({356, 160}), .name = "Slots_Rule_Close"}, "Common_Bt_Close_Normal.png",
                            "Common_Bt_Close_Press.png");
  // Closes as soon as the touch begins. The lambda captures nothing and finds the window by the
  // tag set as its name above.
  close->SetOnTouch([](Widget&, TouchPhase phase) {
    if (phase == TouchPhase::Began) ModalManager::getInstance()->RemoveModalLayer(kTag);
  });
  Add<Sprite>({.at = FromCentre({-380, 160})}, "Common_white_point.png");
  Add<Label>({.at = FromCentre({-370, 160}), .anchor = anchor::kLeft}, Loc("KEY_SLOTHELP_TITLE"), LocFont(), 28);
  auto* text =
      Add<Label>({.at = FromCentre({-224, -132}), .anchor = anchor::kLeft}, Loc("KEY_SLOTHELP_DESCRIP"), LocFont(), 20);
  text->SetMaxWidth(550);
}
