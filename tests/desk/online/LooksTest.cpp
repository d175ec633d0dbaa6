// Every arrangement of the online desk's own furniture, for --strict's sake and for the eye.
#include "engine/console/Targets.h"
#include "tests/desk/online/OnlineDeskTest.h"

namespace test {
namespace {

struct Audience {
  DeskDevice device;
  const char* language;

  // GoogleTest prints a parameter with this operator, so a failure names the device.
  friend std::ostream& operator<<(std::ostream& out, const Audience& a) { return out << a.device; }
};

// Each run opens the desk on one device in one language, takes pictures for the eye and checks by
// measurement that the furniture overlaps nothing important.
class OnlineLooks : public OnlineDeskTest, public testing::WithParamInterface<Audience> {
 protected:
  OnlineLooks() : OnlineDeskTest(GetParam().device, GetParam().language) {}

  void Shoot(std::string_view what) { Screenshot(fmt::format("{}-{}", what, GetParam().device.name)); }

  // The picture covers no pocket.
  void ExpectPocketsInSight(std::string_view picture) {
    const engine::Node* node = Find(picture);
    ASSERT_TRUE(node);
    const engine::Rect box = node->GetWorldBox();
    for (int pocket = 0; pocket < 6; ++pocket) {
      const auto hole = desk_->Rules().GetHoleInfo(pocket);
      // Clamping the pocket's centre to the box gives the box's nearest point. If the centre lies
      // inside the box, the distance is 0 and the check fails. A box that ends 30 points from the
      // centre of a pocket of radius 20 passes.
      const engine::Vec2 nearest{std::clamp(hole.center.x, box.MinX(), box.MaxX()),
                                 std::clamp(hole.center.y, box.MinY(), box.MaxY())};
      EXPECT_GT(nearest.DistanceTo(hole.center), hole.radius) << "pocket " << pocket;
    }
  }

  // The names stay clear of the heads and of the screen's edge.
  void ExpectPlayersInView(std::string_view rival) {
    // The own player's node goes by the name LogIn gives the account, the rival's by the name its
    // client was made with.
    const engine::Node *left = Find("Annie"), *right = Find(rival);
    ASSERT_TRUE(left && right);
    EXPECT_LT(left->GetWorldBox().MaxX(), engine::DesignCenter().x - 126);
    EXPECT_GT(right->GetWorldBox().MinX(), engine::DesignCenter().x + 126);
    EXPECT_LE(right->GetWorldBox().MaxY(), engine::DesignSize().height + 1);
  }

  // The table's keys stand clear of the players' name plates and level badges.
  void ExpectKeysClearOfThePanels() {
    int badges = 0;
    for (const auto& seen : engine::VisibleNodes()) {
      const std::string_view picture = seen.node->ShownPicture();
      const bool badge = picture.starts_with("UserLv");
      // Adds 1 for a badge and 0 for another picture.
      badges += badge;
      if (!badge && picture != "BallDeskLayer_UserBgNew.png") continue;
      for (const char* key : {"DeskBack", "DeskTalk", "DeskCue"}) {
        const engine::Rect box = Find(key)->GetWorldBox();
        EXPECT_TRUE(box.Intersection(seen.box).IsEmpty())
            << key << " " << box << " over " << picture << " " << seen.box;
      }
    }
    // Without this count the loop would also pass if it had found no badges to compare with the
    // keys.
    EXPECT_EQ(badges, 2);
  }
};

TEST_P(OnlineLooks, PoolFromTheWaitToARunawayOpponent) {
  // The balls' places have to be with the servers before the rival is admitted and the game
  // starts.
  servers_.Control("layout 0 10 0  1 26 12  2 -10 -8  8 -20 8  9 -5 5  10 0 -10");
  PoolClient rival(servers_, "Bartholomew", "pool-hongkong");
  Sit("pool-hongkong");
  RunSeconds(5);
  Shoot("practice");
  ExpectPocketsInSight(GetParam().device.tablet ? "Desk_Tip_RB.png" : "BallDeskLayer_RiseTipBg.png");
  Admit(rival);
  // Far more time than the pictures need, so the turn cannot run out while they are taken.
  desk_->Clocks().m_fTurnTimeLeft = 2000;
  RunSeconds(2);
  ExpectPlayersInView("Bartholomew");
  ExpectKeysClearOfThePanels();
  Shoot("pool");

  rival.table->Send(MsgRunAway{});
  ASSERT_TRUE(Until("Match_Time_Out_Over.png"));
  RunSeconds(1);
  // Once the rival's flight is announced, the player can no longer touch the table, though the
  // desk leaves the match only later.
  EXPECT_FALSE(desk_->Flags().touchEnabled);
  Shoot("runaway");
  RunSeconds(4);
  Await([&] { return !desk_->V_IsVsMode(); });
  EXPECT_EQ(UserDoc().getuserInfo().coins, 10100);
}

TEST_P(OnlineLooks, Snooker) {
  SnookerClient rival(servers_, "Bobby", "snooker-shanghai");
  Sit("snooker-shanghai");
  Admit(rival);
  ExpectPlayersInView("Bobby");
  ExpectKeysClearOfThePanels();
  EXPECT_TRUE(Sees("Desk_Aim_1Ball_Small.png"));
  EXPECT_TRUE(Sees("BallDeskLayer_Have_Put_Ball_Hand.png"));
  Shoot("snooker");
}

TEST_P(OnlineLooks, AKnockoutShowsTheGameClocks) {
  servers_.Set(R"({"knockout": true})");
  // The fixture's constructor has switched robots off and set a long game clock; these controls
  // replace that. 600 seconds is the "10:00" awaited below.
  for (const char* control : {"robots on", "robot-wait 0", "round-break 0", "game-clock 600"})
    servers_.Control(control);
  Sit("knockout-macao");
  ASSERT_TRUE(Until("Desk_TimeBg.png"));
  EXPECT_TRUE(Until("10:00"));
  // A knockout shows the clock and no count of games won.
  EXPECT_FALSE(Find("LeftGames"));
  ExpectKeysClearOfThePanels();
  Shoot("knockout");
}

// Pairs each device with a different language, so three runs cover both without trying every
// combination.
INSTANTIATE_TEST_SUITE_P(, OnlineLooks,
                         testing::Values(Audience{kWideDevice, "en"}, Audience{kStandardDevice, "pt"},
                                         Audience{kTallDevice, "zh-CN"}));

}  // namespace
}  // namespace test
