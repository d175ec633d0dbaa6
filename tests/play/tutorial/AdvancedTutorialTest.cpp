// The advanced tutorials in the real program, from the tutorial chooser and back.
#include <gmock/gmock.h>

#include "engine/core/Geometry.h"
#include "engine/io/FileIo.h"
#include "tests/support/roads/Roads.h"

using namespace test;

namespace {

// Plays the lessons by sending touches to the running game, and judges them by the nodes on screen
// and by the Settings.plist in the game's user folder. The base fixture keeps the server, the
// account, the folder and the game; the cue is written to the folder before the launch, so the
// game finds it there from the start. The lesson fixture adds the opening and closing steps that a
// whole lesson shares, and the gestures in between. Gesture positions are worked out from nodes
// found at run time, so the same steps serve every screen layout.
constexpr char kOwnCue[] = R"({"experience": 100, "coins": 50000, "bag": {"71": {"count": 1}}, "cue": 71})";

class AdvancedTutorials : public testing::Test {
 protected:
  // The device remembers the player's own cue, as after choosing it in the store.
  void ChooseOwnCue() {
    // The value matches the cue 71 that the account owns on the server, and the key ends in the
    // account's id, so the account must exist first.
    const std::string plist =
        fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>USER_CUE_{}</key>)"
                    R"(<integer>71</integer></dict></plist>)",
                    annie_.id);
    ASSERT_TRUE(engine::WriteFileAtomically(folder_.Path() / "Settings.plist", plist));
  }

  void Launch(const std::vector<std::string>& options = {}) {
    // Launches share one folder, so a second one meets the settings that the first left. The
    // emplace destroys a Game still held before it starts the next.
    GameSetup setup = road::Against(servers_, options);
    setup.userFolder = folder_.Path();
    game_.emplace(setup);
  }

  void LogIn() {
    Launch();
    ASSERT_TRUE(road::LogIn(*game_, annie_));
    Settle();
  }

  void Settle() { ASSERT_TRUE(game_->Wait(70)); }

  void OpenChooser() {
    for (const char* target : {"lb_set", "KEY_SET_NEWGUIDE"}) {
      ASSERT_TRUE(game_->Tap(target));
      Settle();
    }
  }

  // What the device keeps as the player's cue.
  std::string StoredCue() {
    // EXPECT and not ASSERT, since a fatal assertion cannot stand in a function that returns a
    // value.
    EXPECT_TRUE(game_->Do("saved"));
    const std::string text = engine::ReadWholeFile(game_->UserFolder() / "Settings.plist").value_or("");
    const std::string key = fmt::format("<key>USER_CUE_{}</key>", annie_.id);
    const auto at = text.find(key);
    if (at == std::string::npos) return "";
    // Steps over the value's opening tag, whatever its type and any white space before it. In
    // "</key> <integer>71</integer>" the search finds the "<" of the integer tag, then its ">", so
    // begin is at the 7 and the next "<" ends the text: "71". A key that is not there gave ""
    // above, which differs from a stored "-1".
    const auto begin = text.find('>', text.find('<', at + key.size())) + 1;
    return text.substr(begin, text.find('<', begin) - begin);
  }

  bool IsDone(int tutorial) {
    EXPECT_TRUE(game_->Do("saved"));
    const std::string text = engine::ReadWholeFile(game_->UserFolder() / "Settings.plist").value_or("");
    std::string compact = text;
    // Without white space the key and its value are neighbours even if the file has them on
    // separate lines. A missing key and a false value both count as not done.
    std::erase_if(compact, [](unsigned char c) { return std::isspace(c); });
    return compact.find(fmt::format("<key>SeniorTeachTalkLayer{}_{}</key><true/>", tutorial, annie_.id)) !=
           std::string::npos;
  }

  // The order of these members matters: the account is created on the server, so the server comes
  // first, and destruction runs backwards, so the game goes before the folder and the server it
  // uses.
  StandIn servers_;
  StandIn::Account annie_ = servers_.CreateAccount("Annie", kOwnCue);
  TempFolder folder_;
  std::optional<Game> game_;
};

TEST_F(AdvancedTutorials, SkipRecordsTheTutorialGivesTheCueBackAndReopensTheChooser) {
  ChooseOwnCue();
  LogIn();
  OpenChooser();
  EXPECT_FALSE(game_->Find("CellSprComplete"));
  ASSERT_TRUE(game_->Tap("Cell2"));
  ASSERT_TRUE(game_->Until("SeniorTeachHighCueDesk"));
  ASSERT_TRUE(game_->Until("KEY_BT_SKIP"));
  EXPECT_EQ(StoredCue(), "-1") << "the tutorial is played with the plain cue";
  ASSERT_TRUE(game_->Wait(150));
  game_->Screenshot("advanced-intro");
  ASSERT_TRUE(game_->Tap("KEY_BT_SKIP"));
  ASSERT_TRUE(game_->Until("Modal_Tag_NewGuide"));
  Settle();
  game_->Screenshot("advanced-chooser");
  EXPECT_TRUE(game_->Sees("CellSprComplete"));
  EXPECT_EQ(StoredCue(), "71");
  EXPECT_TRUE(IsDone(2));
  // The skip is booked for the tutorial that was opened and not for its neighbour.
  EXPECT_FALSE(IsDone(1));
  EXPECT_EQ(game_->Quit(), 0);

  // The stored account logs in by itself.
  Launch();
  ASSERT_TRUE(game_->Until("LobbyLayer"));
  Settle();
  OpenChooser();
  EXPECT_TRUE(game_->Sees("CellSprComplete"));
  EXPECT_EQ(StoredCue(), "71");
}

// The three layouts, each in both languages.
struct Device {
  std::string name;
  std::vector<std::string> options;
};
// The names become part of the test names, where GoogleTest takes only letters, digits and
// underscores, and of the screenshot names.
const Device kDevices[] = {
    {"wide_en", {"--size", "1136x640"}},
    {"wide_zh", {"--size", "1136x640", "--set", "device.language=zh-CN"}},
    {"narrow_en", {"--size", "960x640"}},
    {"narrow_zh", {"--size", "960x640", "--set", "device.language=zh-CN"}},
    {"tablet_en", {"--size", "1024x768", "--set", "device.class=1"}},
    {"tablet_zh", {"--size", "1024x768", "--set", "device.class=1", "--set", "device.language=zh-CN"}},
};

// Each lesson by the console's touches, from the chooser's row to the end overlay and back.
class Lessons : public AdvancedTutorials, public testing::WithParamInterface<Device> {
 protected:
  void Begin(const char* row, const char* desk) {
    ChooseOwnCue();
    Launch(GetParam().options);
    ASSERT_TRUE(road::LogIn(*game_, annie_));
    Settle();
    OpenChooser();
    ASSERT_TRUE(game_->Tap(row));
    ASSERT_TRUE(game_->Until(desk));
    ASSERT_TRUE(game_->Until("KEY_BT_NEXT"));
    EXPECT_EQ(StoredCue(), "-1") << "a lesson is played with the plain cue";
    ASSERT_TRUE(game_->Wait(150));
    Snap("intro");
    ASSERT_TRUE(game_->Tap("KEY_BT_NEXT"));
    Settle();
    // The opening talk must be gone here, because Finish takes the next SeniorTeachTalkLayer for
    // the end of the lesson.
    EXPECT_FALSE(game_->Find("SeniorTeachTalkLayer"));
  }

  void Finish(int tutorial) {
    ASSERT_TRUE(game_->Until("SeniorTeachTalkLayer"));
    ASSERT_TRUE(game_->Wait(180));
    Snap("end");
    ASSERT_TRUE(game_->Tap("KEY_MSGBOX_OK"));
    ASSERT_TRUE(game_->Until("Modal_Tag_NewGuide"));
    EXPECT_TRUE(IsDone(tutorial));
    EXPECT_EQ(StoredCue(), "71");
  }

  // Begin already takes a picture, so a test sets lesson_ before it calls Begin. A name reads like
  // "lesson-lowcue-wide_en-102".
  void Snap(std::string_view what) {
    game_->Screenshot(fmt::format("lesson-{}-{}-{}", lesson_, GetParam().name, what));
  }

  // A missing node fails the test but still returns a default Node, so the caller's arithmetic
  // goes on.
  Game::Node Must(std::string_view target) {
    const auto node = game_->Find(target);
    EXPECT_TRUE(node) << target;
    return node.value_or(Game::Node());
  }

  // 150 points to the left of the ball, turned anticlockwise about it.
  static engine::Vec2 Behind(engine::Vec2 ball, float degrees) {
    // With the ball at (400, 300), 0 degrees gives (250, 300) and 90 degrees gives (400, 150),
    // which is below it as y grows upwards.
    const float radians = degrees * 3.14159265F / 180;
    return ball - engine::Vec2(std::cos(radians), std::sin(radians)) * 150;
  }

  static engine::Vec2 Center(const Game::Node& node) { return {node.x + node.width / 2, node.y + node.height / 2}; }

  // Pulls from 90 points under the bar's top to 20 above its bottom: a bar at y 100 and 400 high
  // is dragged from 410 to 120. The 400 frames, over six seconds, let the shot play out before the
  // next step.
  void Shoot() {
    const Game::Node bar = Must("Unique_Frame.png");
    const float x = bar.x + bar.width / 2;
    ASSERT_TRUE(game_->Drag(x, bar.y + bar.height - 90, x, bar.y + 20, 20));
    ASSERT_TRUE(game_->Wait(400));
  }

  void TapTheTable() {
    const Game::Node cloth = Must("Cloth");
    ASSERT_TRUE(game_->Tap(cloth.x + cloth.width * 0.3F, cloth.y + cloth.height * 0.4F));
    Settle();
  }

  // A tap on the picker's hit plane, from its centre.
  void PickSpin(engine::Vec2 offset) {
    ASSERT_TRUE(game_->Until("BallDeskLayer_HitPosBg.png"));
    Settle();
    const engine::Vec2 at = Center(Must("BallDeskLayer_HitPosBg.png")) + offset;
    ASSERT_TRUE(game_->Tap(at.x, at.y));
  }

  // Short drags until `done` shows, turning back once the first direction has had its chance.
  testing::AssertionResult DragUntil(const std::function<bool()>& done, const std::function<bool(int)>& drag) {
    // The condition is tested before each drag, so one already met sends no touch. The second 300
    // steps go back over the way of the first 300.
    for (int step = 0; step < 600; ++step) {
      if (done()) return testing::AssertionSuccess();
      if (!drag(step < 300 ? 1 : -1)) return testing::AssertionFailure() << "the drag failed";
    }
    return testing::AssertionFailure() << "never got there";
  }

  std::string lesson_;
};

INSTANTIATE_TEST_SUITE_P(, Lessons, testing::ValuesIn(kDevices),
                         [](const testing::TestParamInfo<Device>& info) { return info.param.name; });

TEST_P(Lessons, BackspinDrawsTheCueBallBack) {
  lesson_ = "lowcue";
  Begin("Cell1", "SeniorTeachLowCueDesk");
  Snap("102");
  Shoot();
  Snap("103");
  TapTheTable();
  Snap("104");
  TapTheTable();
  Snap("106");
  ASSERT_TRUE(game_->Tap("SpinButton"));
  PickSpin({0, -198});
  ASSERT_TRUE(game_->UntilGone("BallDeskLayer_HitPosBg.png"));
  Settle();
  Snap("108");
  Shoot();
  Finish(1);
}

// While the player pulls the power bar, the finger that shows the pull leaves the power number in sight.
TEST_P(Lessons, TheFingerOnThePowerBarLeavesItsNumberInSight) {
  lesson_ = "power";
  Begin("Cell1", "SeniorTeachLowCueDesk");
  const Game::Node bar = Must("Unique_Frame.png");
  const float x = bar.x + bar.width / 2;
  ASSERT_TRUE(game_->Do(fmt::format("press {} {}", x, bar.y + bar.height - 90)));
  // Press and move without a release keep the bar pulled by 160 points while the loop looks at it.
  ASSERT_TRUE(game_->Do(fmt::format("move {} {}", x, bar.y + bar.height - 250)));
  // Through more than one of the finger's two-second sweeps.
  for (int frame = 0; frame < 150; frame += 5) {
    ASSERT_TRUE(game_->Wait(5));
    const auto number = game_->Find("PowerNumber");
    const auto finger = game_->Find("TeachFinger");
    ASSERT_TRUE(number && finger);
    const engine::Rect numberBox(number->x, number->y, number->width, number->height);
    const engine::Rect fingerBox(finger->x, finger->y, finger->width, finger->height);
    // Reached because the frame count goes up in fives; another step must still hit 50 or the
    // picture is lost.
    if (frame == 50) Snap("pulling");
    EXPECT_FALSE(numberBox.Intersects(fingerBox)) << "frame " << frame;
  }
  ASSERT_TRUE(game_->Do("release"));
}

TEST_P(Lessons, TopspinFollowsThroughAndEndsOnAGentleShot) {
  lesson_ = "highcue";
  Begin("Cell2", "SeniorTeachHighCueDesk");
  Snap("202");
  Shoot();
  Snap("203");
  TapTheTable();
  TapTheTable();
  Snap("206");
  ASSERT_TRUE(game_->Tap("SpinButton"));
  PickSpin({0, 198});
  ASSERT_TRUE(game_->UntilGone("BallDeskLayer_HitPosBg.png"));
  Settle();
  Shoot();
  TapTheTable();
  ASSERT_TRUE(game_->Until("RightWheel"));
  Settle();
  Snap("210");
  const engine::Vec2 wheel = Center(Must("RightWheel"));
  // The wheel leaving the screen is the sign that the aim is right. Its centre is read beforehand,
  // and each drag starts there afresh, three points up at first and later down.
  ASSERT_TRUE(DragUntil([this] { return !game_->Find("RightWheel"); },
                        [&](int way) { return bool(game_->Drag(wheel.x, wheel.y, wheel.x, wheel.y + 3 * way, 1)); }))
      << "the aim never came onto the line";
  Snap("211");
  Shoot();
  Finish(2);
}

TEST_P(Lessons, ARaisedCueCurvesRoundTheBallInTheWay) {
  lesson_ = "angle";
  Begin("Cell3", "SeniorTeachAngelDesk");
  Snap("221");
  TapTheTable();
  ASSERT_TRUE(game_->Until("TeachGame_Dotted_Line.png"));
  Snap("222");
  // The line starts at the cue ball; the finger turns the cue about it.
  const Game::Node line = Must("TeachGame_Dotted_Line.png");
  // The middle of the line's left edge: a line at (300, 200) and 10 high puts the ball at (300,
  // 205).
  const engine::Vec2 ball{line.x, line.y + line.height / 2};
  float degrees = 0;
  ASSERT_TRUE(DragUntil([this] { return bool(game_->Find("Teach_Round.png")); },
                        [&](int way) {
                          // Each drag starts where the last one ended, 0 to 2.5 degrees, then 2.5
                          // to 5, so the cue turns without a jump. 300 steps one way make 750
                          // degrees, more than two full turns.
                          const engine::Vec2 from = Behind(ball, degrees);
                          degrees += 2.5F * way;
                          const engine::Vec2 to = Behind(ball, degrees);
                          return bool(game_->Drag(from.x, from.y, to.x, to.y, 1));
                        }))
      << "the aim never came onto the line";
  Snap("223");
  ASSERT_TRUE(game_->Tap("SpinButton"));
  PickSpin({138, -138});
  ASSERT_TRUE(game_->UntilGone("BallDeskLayer_HitPosBg.png"));
  Settle();
  ASSERT_TRUE(game_->Tap("SpinButton"));
  // About 410 points from the centre, where the spin picks stay within 198. This tap is followed
  // by the dial and not by the picker closing.
  PickSpin({-368, -180});
  Settle();
  Snap("227");
  const Game::Node dial = Must("BallDeskLayer_HitRotationBg.png");
  // A point 150 from the dial's pivot, taken as 30 points in from its lower left corner, at 0.9
  // radians or about 52 degrees: roughly (123, 147) from that corner.
  const engine::Vec2 raised =
      engine::Vec2(dial.x + 30, dial.y + 30) + engine::Vec2(std::cos(0.9F), std::sin(0.9F)) * 150;
  ASSERT_TRUE(game_->Tap(raised.x, raised.y));
  ASSERT_TRUE(game_->UntilGone("BallDeskLayer_HitRotationBg.png"));
  ASSERT_TRUE(game_->Wait(90));
  Snap("228");
  Shoot();
  Finish(3);
}

}  // namespace
