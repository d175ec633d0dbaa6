/*
 * Plays the entry animation as a chain of timed steps: RunStep does one step and schedules the
 * next, with iStep remembering the place. A decided game goes through the winner's mark, the
 * badges, the payout and the level check, while a draw goes straight to the last. The payout's
 * coin counter runs on a timer of its own beside the chain. CheckLevel ends it and may open the
 * level reward or the newly unlocked cues.
 */
#include <algorithm>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "engine/particles/ParticleEmitter.h"
#include "framework/base/Port.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/UiKit.h"
#include "lobby/ports/UnlockedCuesPort.h"
#include "lobby/result/NetBalance.h"
#include "lobby/reward/RewardLayer.h"

using namespace engine;

namespace {

// The values follow the order in which iStep counts through them, so they must stay consecutive
// from 0.
enum Step { kWinner, kBadges, kPayOut, kLevel };

constexpr char kCoinCount[] = "coins";

}  // namespace

void NetBalance::ScheduleStep(float seconds) {
  After(seconds, [this] { RunStep(); });
}

void NetBalance::RunStep() {
  // A draw never touches iStep and schedules nothing more. Otherwise the steps run about 0.6, 0.6,
  // 1.1 and 3.1 seconds after Init.
  switch (bDrawGame() ? kLevel : iStep++) {
    case kWinner:
      AnnounceWinner();
      return ScheduleStep(0);
    case kBadges:
      Part("Balance_Image_ClearBg").SetVisible(balanceInfo.bSelfClear);
      RefreshTip();
      return ScheduleStep(0.5f);
    case kPayOut:
      PayOut();
      return ScheduleStep(2);
    default:
      return CheckLevel();
  }
}

void NetBalance::AnnounceWinner() {
  using namespace act;
  // The winner's side: -152 is the player's, 230 the opponent's. The mark drops there from a
  // height of 400 to 210.
  const float x = bWinMatch() ? -152 : 230;
  Node& mark = Part("Balance_Winer_Icon");
  Part<Label>("Balance_Label_Winner").SetText(Loc("KEY_BALANCE_WINNER"));
  mark.Place({.at = {x, 400}, .visible = true});
  mark.RunAction(Sequence(Delay(0.2f), Ease(ease::BackOut, MoveTo(0.3f, {x, 210}))));
  Part("Balance_Label_addExp").SetVisible(true);
  if (bWinMatch()) Part<ImageView>("Balance_HeadFrame_FrameS").SetPicture("nb_headframe_bg_y.png");
  PlaySound(bWinMatch() ? "Sound.bundle/win.mp3" : "Sound.bundle/lose.mp3");
}

void NetBalance::PayOut() {
  using namespace act;
  Node& experience = Part("Balance_Label_addExp");
  const float x = experience.GetX();
  experience.RunAction(Sequence(MoveTo(2, {x, 100}), Spawn(MoveTo(2, {x, 300}), FadeOut(1))));
  Every(kCoinCount, 0.1f, [this] { CountCoins(); });

  // The coins fly from the loser to the winner.
  pGoldParticle = Part("Balance_Center")
                      .Add<ParticleEmitter>({.at = {bWinMatch() ? 250 : -190, -30}, .z = 5},
                                            "OtherImage.bundle/Particle/Gold.plist");
  // The emitter sits on the loser's side, so a win needs it mirrored to send the coins the other
  // way.
  if (bWinMatch()) pGoldParticle->SetScaleX(-1);
  const auto clink = [] { PlaySound("Sound.bundle/Coinsroll.mp3"); };
  clink();
  After(1, clink);
}

void NetBalance::CountCoins() {
  constexpr std::int64_t kSteps = 25;
  const std::int64_t change = balanceInfo.selfResult.coinChange;
  const std::int64_t total = std::abs(std::max(change, -INT64_MAX));
  // Adds a 25th of the total per tick, at least 1 and never more than what is left, so the count
  // ends exactly on the total. 130 coins go up by 5 in 26 ticks, 10 coins by 1 in 10 ticks, and 0
  // ends at once.
  iShownCoins += std::min(std::max<std::int64_t>(total / kSteps, 1), total - iShownCoins);
  if (iShownCoins == total) CancelTimer(kCoinCount);
  Part<Label>("Balance_Coin_AddCount").SetText((change > 0 ? "+" : "-") + JxTool::MoneyToString(iShownCoins, " "));
}

void NetBalance::CheckLevel() {
  const std::int64_t experience = UserDoc().getuserInfo().experience;
  const int level = JxTool::GetLevelByExp_Net(experience);
  // The level before the game is worked out by taking this game's gain off the stored experience,
  // which must therefore already include it.
  if (IsHiding() || level <= JxTool::GetLevelByExp_Net(experience - balanceInfo.selfResult.experienceChange)) return;

  Part<Label>("Balance_User_Grade").SetText(std::to_string(level));
  // The reward window shows the unlocked cues itself when it is confirmed, so they are opened from
  // here only if there is no reward.
  if (!balanceInfo.mapLevelReward.empty()) {
    ModalManager::getInstance()->AddModalLayer(RewardLayer::create(RewardType::LevelUp, balanceInfo.mapLevelReward),
                                               RewardLayer::kLevelUpTag);
  } else if (auto* shop = Port<UnlockedCuesPort>::Get(); shop && !GameData().GetLvUnlockCue(level).empty()) {
    shop->ShowUnLockCueLayer();
  }
}
