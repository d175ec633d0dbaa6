/*
 * Plays the first tutorial by taps and strikes on several devices, countries and languages, and
 * checks the choice of a newcomer's first room. The tutorial test is one long run in which each
 * step builds on the one before, and the tip on the screen tells which step has been reached. The
 * room test needs no screen and works on a directory it fills itself.
 */
#include "data/UserDocData.h"
#include "desk/controls/UniqueHitPercentPanel.h"
#include "framework/base/Deployment.h"
#include "framework/config/GameConfig.h"
#include "teach/first/FirstRoom.h"
#include "teach/first/TeachDeskLayer.h"
#include "tests/support/desk/DeskTest.h"

using namespace engine;

namespace {

struct Pupil {
  test::DeskDevice device;
  const char* country;
  const char* language;

  // This text becomes part of the test's name, where only letters, digits and underscores may
  // stand. "zh-CN" would break that, and device and country already tell the six pupils apart.
  friend std::ostream& operator<<(std::ostream& out, const Pupil& pupil) {
    return out << pupil.device.name << '_' << pupil.country;
  }
};

class FirstTutorial : public test::TableTest, public testing::WithParamInterface<Pupil> {
 protected:
  // GetParam is static, so it can be used here although the base that declares it is not built
  // yet.
  FirstTutorial()
      : TableTest(GetParam().device,
                  {{"device.country", GetParam().country}, {"device.language", GetParam().language}}) {}

  // Gives the tip a second to appear, and takes the picture before the check so that a failure
  // leaves one too.
  testing::AssertionResult Reads(const char* key) {
    RunSeconds(1);
    Screenshot(fmt::format("teach-{}-{}", testing::PrintToString(GetParam()), key));
    return Sees(Loc(key));
  }
};

INSTANTIATE_TEST_SUITE_P(Teach, FirstTutorial,
                         testing::Values(Pupil{test::kWideDevice, "us", "en"}, Pupil{test::kWideDevice, "gb", "zh-CN"},
                                         Pupil{test::kStandardDevice, "us", "pt"},
                                         Pupil{test::kStandardDevice, "gb", "en"},
                                         Pupil{test::kTallDevice, "us", "zh-CN"}, Pupil{test::kTallDevice, "gb", "pt"}),
                         testing::PrintToStringParamName());

TEST_P(FirstTutorial, LeadsThroughAMissToAPotAndGivesTheSettingsBack) {
  // The free hit and the starter cue are what the last two checks expect to find again. The
  // tutorial puts its own cue in between.
  GameConfig::getInstance()->SetFreeHit(true);
  UserDoc().EquipProp(PropItemType::Cue, prop::kStarterCue);
  Show(TeachDeskLayer::scene());
  auto& desk = *Stage().FindChild<TeachDeskLayer>(TeachDeskLayer::kName);
  EXPECT_EQ(desk.IsSnooker(), GetParam().country == std::string("gb"));
  EXPECT_EQ(desk.Equipment().cueId, prop::kFreeCue);
  ASSERT_TRUE(Reads("KEY_NEW_TEACH_TALK1"));
  Tap("TeachButton");
  ASSERT_TRUE(Reads("KEY_NEW_TEACH_TIP1"));
  EXPECT_GT(desk.Rules().aimerRadians(), ToRadians(20)) << "the guide follows the swing";
  const Vec2 curve = GetParam().device.tablet ? Vec2(780, 340) : Vec2(820, 310);
  EXPECT_LT(Find("TeachGame_Rotate_Line.png")->GetPosition().DistanceTo(curve), 0.01F) << "the curved arrow's place";

  const Vec2 ball = desk.Rules().GetBallViewPos(desk.IsSnooker() ? kFirstColour : kFirstSolid);
  // A point beside the cue ball, away from the target, so that a tap there spoils the aim.
  const Vec2 beside = desk.CueBallPoint() + Vec2(100, -20);
  Tap(beside);
  ASSERT_TRUE(Reads("KEY_NEW_TEACH_TIP2"));
  // Aiming works both ways: a tap on the ball brings the third tip and sets the power bar to about
  // half, and a tap beside it brings back the second tip and a power of 0.
  Tap(ball);
  ASSERT_TRUE(Reads("KEY_NEW_TEACH_TIP3"));
  EXPECT_NEAR(desk.Screen().panels.powerBar->GetHitPercent(), 0.5, 0.05);
  Tap(beside);
  ASSERT_TRUE(Reads("KEY_NEW_TEACH_TIP2"));
  EXPECT_EQ(desk.Screen().panels.powerBar->GetHitPercent(), 0);

  Tap(ball);
  Strike(0);
  EXPECT_TRUE(Sees("OtherImage.bundle/OtherImg/TeachGame_PowerFinger.png")) << "no power is no shot";
  // Three strikes follow each other: 0 is no shot and leaves the finger showing, 0.03 is a shot
  // too weak to pot, after which the cue ball is put back, and 0.5 pots and leads to the closing
  // talk.
  Strike(0.03F);
  ASSERT_TRUE(Until(Loc("KEY_NEW_TEACH_TIP5")));
  EXPECT_EQ(desk.CueBallPoint(), desk.TableCenter() + Vec2(180, 0));

  Tap(ball);
  Strike(0.5F);
  ASSERT_TRUE(Until("TeachTalkLayer"));
  ASSERT_TRUE(Reads("KEY_TEACH_STR_5"));
  Tap("TeachButton");
  // Leaving the scene comes before the checks, because they are about what remains after the
  // tutorial is gone.
  Show(EngineExtend::SceneEx::create());
  EXPECT_EQ(UserDoc().GetCurEquipProp(PropItemType::Cue), prop::kStarterCue);
  EXPECT_TRUE(GameConfig::getInstance()->IsFreeHit());
}

TEST(FirstRoom, IsTheHumblestListedOneAndKeepsOutOnlyThoseWhoOutgrewBothLimits) {
  constexpr RoomType kPool = MPMSG::RoomKind::kPool;
  RoomDirectory::Rooms rooms;
  const auto add = [&](const char* name, RoomType type, RoomCity city, int minExperience) -> ServerInfoEx& {
    ServerInfoEx& room = rooms[name];
    room.type = type, room.city = city, room.minExperience = minExperience;
    return room;
  };
  // The losers differ from "e-first" in one point each: another type, a flag, a disabled city, or
  // a minExperience of 11 or 10 where it asks for 0.
  add("a-snooker", MPMSG::RoomKind::kSnooker, 0, 0);
  add("b-hidden", kPool, 0, 0).flags = 1;
  add("c-closed", kPool, ServerInfoEx::kDisabled, 0);
  add("d-dear", kPool, 0, 11);
  ServerInfoEx& first = add("e-first", kPool, 1, 0);
  add("f-twin", kPool, 0, 10);
  EXPECT_EQ(ChooseFirstRoom(rooms, kPool), "e-first");

  // Both upper limits are inclusive, and one of them is enough to stay: 51 experience with 1000
  // coins passes on the coins, 50 with 1001 passes on the experience, and 51 with 1001 is over
  // both. The lower limit stands by itself, so 99 coins are refused.
  first.minCoins = 100, first.maxExperience = 50, first.maxCoins = 1000;
  EXPECT_FALSE(MayEnterFirstRoom(first, 0, 99));
  EXPECT_TRUE(MayEnterFirstRoom(first, 51, 1000));
  EXPECT_TRUE(MayEnterFirstRoom(first, 50, 1001));
  EXPECT_FALSE(MayEnterFirstRoom(first, 51, 1001));
}

}  // namespace
