/*
 * Checks how the desk deals with a worn cue: it repairs it unasked if the coins suffice, and
 * otherwise prompts once. The fixture wires its surroundings and itself into the ports, so
 * messages to the table and calls for a recharge end up in lists the tests can read. Reply plays
 * the part of the server by pushing the repair's result to the desk.
 */
#include "desk/cue/RepairKeys.h"
#include "framework/ports/RechargePort.h"
#include "tests/support/data/DataTest.h"
#include "tests/support/desk/DeskTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kCue = 42;
constexpr int kRepairPrice = 70;

class WornCue : public test::DeskTest, public RechargePort {
 protected:
  WornCue() {
    Port<RoomsPort>::Wire(&around_);
    Port<RechargePort>::Wire(this);
    // Sent reads through this optional, so it must hold a table before the first call.
    around_.table.emplace();
    GameData().AnalyticalPtiMsg(
        {{{.id = kCue, .coinPrice = 900}, {.id = kCue + prop::kRepairOffset, .coinPrice = kRepairPrice}}});
    UserDoc().LocAddUserProp(kCue, 1);
    UserDoc().EquipProp(PropItemType::Cue, kCue);
    Open();
  }
  // The ports point into this fixture and must let go before its members are destroyed.
  ~WornCue() override {
    Port<RoomsPort>::Wire(nullptr);
    Port<RechargePort>::Wire(nullptr);
    SaveQueue::Get().Drain();
  }

  void ShowRechargeLayer(RechargeType type, bool /*tip*/) override { recharges_.push_back(type); }
  void Reply(int code) {
    PushNotification("Notification_CueRepairResult",
                     fmt::format(R"({{"code": {}, "itemType": {}, "lastCueStatus": 2}})", code, kCue));
    Settle();
  }
  const std::vector<std::string>& Sent() {
    // Drops the messages about the cue itself, so that only repair orders remain to be compared.
    std::erase(around_.table->sent, "cue");
    return around_.table->sent;
  }

  test::Surroundings around_;
  std::vector<RechargeType> recharges_;
};

TEST_F(WornCue, IsRepairedUnaskedOnceWhenTheCoinsJustSuffice) {
  UserDoc().SetUserCoin(kRepairPrice);
  desk_->I_ShowReapirCueTip();
  desk_->I_ShowReapirCueTip();
  // The repair is bought as an item of its own: cue 42 plus the offset gives 1042. The second call
  // comes before the answer and must not order again.
  EXPECT_THAT(Sent(), ElementsAre("coins 1042 1"));
  EXPECT_FALSE(Find(Loc("KEY_REPAIRCUE_TIP")));
  Reply(0);
  EXPECT_TRUE(Sees(Loc("KEY_REPAIRCUE_SUCCESS")));
  EXPECT_TRUE(Sees("70"));
  Screenshot("repaired");
}

TEST_F(WornCue, IsPromptedForOnceAndLeadsToTheRechargeWithoutCoins) {
  UserDoc().SetUserCoin(kRepairPrice - 1);
  desk_->I_ShowReapirCueTip();
  Settle();
  Screenshot("repair");
  Tap(Loc("KEY_MSGBOX_OK"));
  EXPECT_THAT(recharges_, ElementsAre(RechargeType::Coins));
  EXPECT_THAT(Sent(), IsEmpty());

  Settle();
  desk_->I_ShowReapirCueTip();
  Settle();
  EXPECT_FALSE(Find(Loc("KEY_REPAIRCUE_TIP")));
  // After the one prompt only this small reminder is left; a tap on it ends that too.
  Tap("Desk_Repair_Tip.png");
  desk_->I_ShowReapirCueTip();
  EXPECT_FALSE(Find("Desk_Repair_Tip.png")) << "the player has been to the repair window";
}

TEST_F(WornCue, IsBroughtUpOnceBeforeTheSpinPicker) {
  desk_->LayOut({{kCueBall, {-100, 0}}, {1, {0, 0}}});
  const auto tap = [&](auto target) {
    Tap(target);
    Settle();
  };
  tap("SpinButton");
  EXPECT_TRUE(Sees(Loc("KEY_CUE_REPAIR_TIP")));
  // Declining the repair still opens the spin picker.
  tap(Loc("KEY_MSGBOX_CANCLE"));
  ASSERT_TRUE(Find("HitSetLayer"));
  tap(DesignCenter());
  ASSERT_FALSE(Find("HitSetLayer"));
  tap("SpinButton");
  EXPECT_TRUE(Find("HitSetLayer"));
}

TEST_F(WornCue, IsPromptedForAgainWhenTheServerRefuses) {
  UserDoc().SetUserCoin(1000);
  // With automatic repair off, even 1000 coins lead to the prompt. Code 5 refuses, so the prompt
  // must return for a second order.
  UserDoc().SetCueConfig(kCue, CueConfigType::AutoRepair, 0);
  desk_->I_ShowReapirCueTip();
  for (const int code : {5, 0}) {
    Settle();
    Tap(Loc("KEY_MSGBOX_OK"));
    Settle();
    Reply(code);
  }
  EXPECT_THAT(Sent(), ElementsAre("coins 1042 1", "coins 1042 1"));
  EXPECT_TRUE(repair_keys::Holds(repair_keys::kPrompted, repair_keys::kNone));
  EXPECT_FALSE(Find("Desk_Repair_Tip.png"));
}

}  // namespace
