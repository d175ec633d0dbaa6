// The event list, the event and switch dialogs and the taps on the table, by real touches.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>
#include <random>
#include <thread>

#include "tests/play/editor/StageEditor.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::Not;

// The table of the editor: its centre and how many stage units a view point is, on the design of 960 x 640.
constexpr float kCenterX = 480;
constexpr float kCenterY = 270;
constexpr float kUnitsPerPoint = 307.1887F / 433.125F;

class EventEditor : public StageEditor {
 protected:
  void Open(const Screen& screen, std::string_view list) {
    WriteFile(device_ / "editor/config.xml", list);
    OpenEditor({"--size", screen.size, "--set", std::string("device.language=") + screen.language});
    extra_ = screen.extra;
    shot_ = fmt::format("{}-{}", screen.language, screen.size);
  }

  // A design point of the table, where it stands on this screen.
  Game::Result TapTable(float x, float y) { return game_->Tap(X(x, extra_), y); }
  // The view point of a stage point.
  static std::pair<float, float> View(float x, float y) {
    return {kCenterX + x / kUnitsPerPoint, kCenterY + y / kUnitsPerPoint};
  }

  Game::Result TapAndSee(std::string_view target, std::string_view opened) {
    if (Game::Result tapped = game_->Tap(target); !tapped) return tapped;
    return game_->Until(opened);
  }

  // Asks the desk for a point and touches the table there.
  Game::Result Pick(std::string_view field, float x, float y) {
    if (Game::Result asked = game_->Tap(fmt::format("BTN_{}", field)); !asked) return asked;
    if (Game::Result touched = TapTable(x, y); !touched) return touched;
    return game_->Wait(2);
  }

  Game::Result Type(std::string_view field, std::string_view text) {
    if (Game::Result filled = road::Fill(*game_, fmt::format("NAME_{}", field), text); !filled) return filled;
    if (Game::Result ended = game_->Do("key return"); !ended) return ended;
    return game_->Wait(2);
  }

  std::string Shown(std::string_view field) {
    const auto box = game_->Find(fmt::format("NAME_{}", field));
    return box ? box->text : "(no box)";
  }

  // Closes the frontmost dialog and waits for it to go.
  Game::Result Close(std::string_view tag) {
    if (Game::Result tapped = game_->Tap("NAME_BUTTON_CLOSE"); !tapped) return tapped;
    return game_->UntilGone(tag);
  }

  Game::Result Save() {
    if (Game::Result tapped = game_->Tap("保存地图"); !tapped) return tapped;
    return game_->Wait(3);
  }

  // The texts of every visible node of that name.
  std::vector<std::string> All(std::string_view name) {
    std::vector<std::string> texts;
    for (const Game::Node& node : game_->Tree()) {
      if (node.name == name) texts.push_back(node.text);
    }
    return texts;
  }

  std::string List() { return ReadFile(device_ / "editor/config.xml"); }

  void Shot(std::string_view what) { game_->Screenshot(fmt::format("editor-{}-{}", what, shot_)); }

  float extra_ = 0;
  std::string shot_;
};

std::string Stage(std::string_view events) {
  return fmt::format(R"(<stage name="A"><calc><star name="1" radius="15" pos="0,1"/><star name="2" radius="15" )"
                     R"(pos="0,1"/><star name="3" radius="15" pos="0,1"/></calc>{}</stage>)",
                     events);
}

// Each kind of switch, its values first picked on the table and then typed, goes into the stage once the dialogs close.
TEST_F(EventEditor, SwitchesOfEveryKindArePickedOrTyped) {
  for (const Screen& screen : kScreens) {
    Open(screen, Stage(""));
    ASSERT_TRUE(TapAndSee("事件列表", "MODE_TAG_EVENTLAYER"));
    Shot("event-list-empty");
    ASSERT_TRUE(TapAndSee("EventCell_0", "MODE_TAG_SWITCHRESULT"));
    Shot("event-new");

    // A push pad, and its colour.
    ASSERT_TRUE(TapAndSee("SwitchCell_0", "MODE_TAG_SWITCHLAYER"));
    // Only the event dialog's.
    EXPECT_EQ(All("DEL").size(), 1U);
    Shot("switch-new");
    ASSERT_TRUE(Pick("LOCATION", 480, 320));
    EXPECT_EQ(Shown("LOCATION"), "0.00,35.46");
    ASSERT_TRUE(Pick("RADIUS", 520, 320));
    EXPECT_EQ(Shown("RADIUS"), "28.37");
    ASSERT_TRUE(TapAndSee("BTN_PUSH_COLOR", "MODE_TAG_COLORLAYER"));
    Shot("colours");
    ASSERT_TRUE(game_->Tap("ColorLayer_4"));
    ASSERT_TRUE(game_->UntilGone("MODE_TAG_COLORLAYER"));
    EXPECT_THAT(All("NAME_COLOR_TITILE"), testing::Contains("蓝色"));
    ASSERT_TRUE(Close("MODE_TAG_SWITCHLAYER"));

    // A stretch of the bottom rail: a start beyond the end swaps them, a point on another cushion is passed over.
    ASSERT_TRUE(TapAndSee("SwitchCell_0", "MODE_TAG_SWITCHLAYER"));
    ASSERT_TRUE(game_->Tap("SwitchKind_1"));
    ASSERT_TRUE(Pick("BOUNDINDEX", 700, 40));
    EXPECT_EQ(Shown("BOUNDINDEX"), "2");
    ASSERT_TRUE(Pick("WIDTH", 560, 40));
    ASSERT_TRUE(Pick("MIDPOS", 650, 40));
    EXPECT_EQ(Shown("MIDPOS"), "56.74");
    EXPECT_EQ(Shown("WIDTH"), "120.57");
    ASSERT_TRUE(Pick("MIDPOS", 260, 495));
    ASSERT_TRUE(Pick("BOUNDINDEX", 480, 320));
    EXPECT_EQ(Shown("MIDPOS"), "56.74");
    EXPECT_EQ(Shown("BOUNDINDEX"), "2");
    Shot("switch-boundary");
    ASSERT_TRUE(Close("MODE_TAG_SWITCHLAYER"));

    // A pocket; a point at none leaves it.
    ASSERT_TRUE(TapAndSee("SwitchCell_0", "MODE_TAG_SWITCHLAYER"));
    ASSERT_TRUE(game_->Tap("SwitchKind_2"));
    ASSERT_TRUE(Pick("HOLEINDEX", 920, 45));
    ASSERT_TRUE(Pick("HOLEINDEX", 480, 320));
    EXPECT_EQ(Shown("HOLEINDEX"), "2");
    ASSERT_TRUE(Close("MODE_TAG_SWITCHLAYER"));

    // Two pads; what pad a is carries over from the push kind.
    ASSERT_TRUE(TapAndSee("SwitchCell_0", "MODE_TAG_SWITCHLAYER"));
    ASSERT_TRUE(Pick("LOCATION", 400, 200));
    ASSERT_TRUE(Pick("RADIUS", 400, 215));
    ASSERT_TRUE(game_->Tap("SwitchKind_3"));
    ASSERT_TRUE(Pick("B_LOCATION", 600, 200));
    ASSERT_TRUE(Pick("B_RADIUS", 620, 200));
    EXPECT_EQ(Shown("A_LOCATION"), "-56.74,-49.65");
    EXPECT_EQ(Shown("A_RADIUS"), "10.64");
    ASSERT_TRUE(game_->Tap("NAME_HIDE_B"));
    ASSERT_TRUE(TapAndSee("BTN_DOUBLE_COLOR", "MODE_TAG_COLORLAYER"));
    ASSERT_TRUE(game_->Tap("ColorLayer_2"));
    ASSERT_TRUE(game_->UntilGone("MODE_TAG_COLORLAYER"));
    Shot("switch-double");
    ASSERT_TRUE(Close("MODE_TAG_SWITCHLAYER"));

    // The same four kinds typed. Numbers that name no cushion or pocket are refused.
    struct Typed {
      const char* kind;
      std::vector<std::pair<const char*, const char*>> values;
    };
    for (const Typed& typed :
         {Typed{"SwitchKind_0", {{"LOCATION", "1.5, -2"}, {"RADIUS", "9"}}},
          Typed{"SwitchKind_1", {{"BOUNDINDEX", "4"}, {"BOUNDINDEX", "6"}, {"MIDPOS", "30"}, {"WIDTH", "-10"}}},
          Typed{"SwitchKind_2", {{"HOLEINDEX", "5"}, {"HOLEINDEX", "-3"}, {"HOLEINDEX", "x"}}},
          Typed{"SwitchKind_3",
                {{"A_LOCATION", "10,20"}, {"A_RADIUS", "12.5"}, {"B_LOCATION", "-30"}, {"B_RADIUS", "8"}}}}) {
      ASSERT_TRUE(TapAndSee("SwitchCell_0", "MODE_TAG_SWITCHLAYER"));
      ASSERT_TRUE(game_->Tap(typed.kind));
      ASSERT_TRUE(game_->Tap("EditorCheck"));
      for (const auto& [field, text] : typed.values) ASSERT_TRUE(Type(field, text)) << field;
      if (std::string_view(typed.kind) == "SwitchKind_1") {
        EXPECT_TRUE(game_->Sees("库边编号只能是 0 到 5"));
        Shot("switch-typed");
      }
      ASSERT_TRUE(Close("MODE_TAG_SWITCHLAYER"));
    }
    EXPECT_TRUE(game_->Sees("SWITCH:8"));
    ASSERT_TRUE(Close("MODE_TAG_SWITCHRESULT"));
    EXPECT_TRUE(game_->Sees("Event:1"));
    // Nothing reaches the stage before the list closes.
    ASSERT_TRUE(Close("MODE_TAG_EVENTLAYER"));
    ASSERT_TRUE(Save());
    Shot("switches-drawn");

    const std::string list = List();
    for (const char* written : {R"(type="push" pos="0.00,35.46" radius="28.37" color="4")",
                                R"(type="boundary" index="2" middle="88.65" range="31.91")", R"(type="hole" index="2")",
                                R"(type="double" a="-56.74,-49.65" ra="10.64" ha="false" b="85.11,-49.65" )"
                                R"(rb="14.18" hb="true" color="2")",
                                R"(type="push" pos="1.50,-2.00" radius="9.00" color="0")",
                                R"(type="boundary" index="4" middle="10.00" range="20.00")", R"(type="hole" index="5")",
                                R"(type="double" a="10.00,20.00" ra="12.50" ha="false" b="-30.00,0.00" rb="8.00")"}) {
      EXPECT_THAT(list, HasSubstr(written)) << screen.size;
    }
    game_.reset();
  }
}

constexpr char kTwoEvents[] =
    R"(<event><switch name="4" type="hole" index="1"/><switch name="5" type="hole" index="2"/>)"
    R"(<result index="1" name="6" type="show" default="on"/></event>)"
    R"(<event><switch name="7" type="hole" index="3"/></event>)";

// Events and their entries are added, changed and deleted; deleting what was never added removes nothing.
TEST_F(EventEditor, EventsAreMadeChangedAndDeleted) {
  for (const Screen& screen : kScreens) {
    Open(screen, Stage(kTwoEvents));
    ASSERT_TRUE(TapAndSee("事件列表", "Event:2"));
    Shot("event-list");

    // A new event deleted at once leaves the two.
    ASSERT_TRUE(TapAndSee("EventCell_0", "MODE_TAG_SWITCHRESULT"));
    ASSERT_TRUE(game_->Tap("DEL"));
    ASSERT_TRUE(game_->UntilGone("MODE_TAG_SWITCHRESULT"));
    EXPECT_TRUE(game_->Sees("Event:2"));
    EXPECT_FALSE(game_->Find("Event:3"));

    // The first loses its second switch and its effect.
    ASSERT_TRUE(TapAndSee("EventCell_1", "SWITCH:2"));
    EXPECT_TRUE(game_->Sees("RESULT:1"));
    Shot("event-existing");
    ASSERT_TRUE(TapAndSee("SwitchCell_2", "MODE_TAG_SWITCHLAYER"));
    EXPECT_EQ(Shown("HOLEINDEX"), "2");
    ASSERT_TRUE(game_->Tap("DEL"));
    ASSERT_TRUE(game_->UntilGone("MODE_TAG_SWITCHLAYER"));
    EXPECT_FALSE(game_->Find("SWITCH:2"));
    ASSERT_TRUE(TapAndSee("ResultCell_1", "MODE_TAG_RESULTLAYER"));
    ASSERT_TRUE(game_->Tap("DEL"));
    ASSERT_TRUE(game_->UntilGone("MODE_TAG_RESULTLAYER"));
    EXPECT_FALSE(game_->Find("RESULT:1"));
    ASSERT_TRUE(Close("MODE_TAG_SWITCHRESULT"));

    // The second goes; a new one with one switch comes last.
    ASSERT_TRUE(TapAndSee("EventCell_2", "MODE_TAG_SWITCHRESULT"));
    ASSERT_TRUE(game_->Tap("DEL"));
    ASSERT_TRUE(game_->UntilGone("Event:2"));
    ASSERT_TRUE(TapAndSee("EventCell_0", "MODE_TAG_SWITCHRESULT"));
    ASSERT_TRUE(TapAndSee("SwitchCell_0", "MODE_TAG_SWITCHLAYER"));
    ASSERT_TRUE(game_->Tap("SwitchKind_2"));
    ASSERT_TRUE(Pick("HOLEINDEX", 40, 45));
    ASSERT_TRUE(Close("MODE_TAG_SWITCHLAYER"));
    ASSERT_TRUE(Close("MODE_TAG_SWITCHRESULT"));
    EXPECT_TRUE(game_->Sees("Event:2"));
    ASSERT_TRUE(Close("MODE_TAG_EVENTLAYER"));
    ASSERT_TRUE(Save());

    const std::string list = List();
    EXPECT_THAT(list, HasSubstr(R"(<switch name="4" type="hole" index="1"/>)"));
    EXPECT_THAT(list, Not(HasSubstr(R"(name="5")")));
    EXPECT_THAT(list, Not(HasSubstr("<result")));
    EXPECT_THAT(list, Not(HasSubstr(R"(name="7")")));
    EXPECT_THAT(list, HasSubstr(R"(type="hole" index="4"/>)"));
    game_.reset();
  }
}

// Where the squares of the roles hand out balls, on the design.
constexpr float kCueSquare = 647;
constexpr float kTargetSquare = 702;
constexpr float kFriendSquare = 757;
constexpr float kSquares = 630;

constexpr char kEffectsOfBalls[] =
    R"(<event><switch name="4" type="hole" index="1"/><result index="2" name="10" type="show" default="on"/></event>)"
    R"(<event><switch name="5" type="hole" index="2"/><result index="3" name="11" type="show" default="on"/>)"
    R"(<result index="3" name="12" type="show" default="on"/></event>)";

// Balls renumbered by an insert and a drop keep their effects; the dropped ball's go with it. A point picked on a ball
// leaves the ball where it is.
TEST_F(EventEditor, EffectsFollowTheirBalls) {
  for (const Screen& screen : kScreens) {
    Open(screen, Stage(kEffectsOfBalls));
    const auto place = [this](float square, float x, float y) {
      return game_->Drag(X(square, extra_), kSquares, X(x, extra_), y, 20);
    };
    ASSERT_TRUE(place(kCueSquare, 300, 300));
    ASSERT_TRUE(place(kTargetSquare, 400, 200));
    ASSERT_TRUE(place(kFriendSquare, 600, 350));
    ASSERT_TRUE(place(kFriendSquare, 700, 200));
    // A target goes before the friends: they become 3 and 4.
    ASSERT_TRUE(place(kTargetSquare, 500, 420));
    ASSERT_TRUE(game_->Wait(5));
    // The friend at (600, 350), now ball 3, leaves the table.
    ASSERT_TRUE(game_->Drag(X(600, extra_), 350, X(480, extra_), 625, 20));
    ASSERT_TRUE(game_->Wait(5));
    ASSERT_TRUE(Save());
    const std::string table = ReadFile(device_ / "editor/A.bin");
    EXPECT_EQ(table.size(), 4U + 4 * 20);
    std::string list = List();
    EXPECT_THAT(list, Not(HasSubstr(R"(name="10")")));
    EXPECT_THAT(list, HasSubstr(R"(<result index="3" name="11" type="show" default="on"/>)"));
    EXPECT_THAT(list, HasSubstr(R"(<result index="3" name="12" type="show" default="on"/>)"));
    EXPECT_THAT(list, HasSubstr(R"(<switch name="4" type="hole" index="1"/>)"));

    // A tap on that ball opens its first effect.
    ASSERT_TRUE(TapTable(700, 200));
    ASSERT_TRUE(game_->Until("MODE_TAG_RESULTLAYER"));
    EXPECT_TRUE(game_->Sees("MODE_TAG_EVENTLAYER"));
    EXPECT_TRUE(game_->Sees("RESULT:2"));
    Shot("effect-of-ball");
    ASSERT_TRUE(Close("MODE_TAG_RESULTLAYER"));
    ASSERT_TRUE(Close("MODE_TAG_SWITCHRESULT"));

    // A point picked on each ball: none moves, nor is one added.
    ASSERT_TRUE(TapAndSee("EventCell_0", "MODE_TAG_SWITCHRESULT"));
    ASSERT_TRUE(TapAndSee("SwitchCell_0", "MODE_TAG_SWITCHLAYER"));
    for (const auto& [x, y] : {std::pair{300.F, 300.F}, {400.F, 200.F}, {700.F, 200.F}, {500.F, 420.F}}) {
      ASSERT_TRUE(Pick("LOCATION", x, y));
      ASSERT_TRUE(Pick("RADIUS", x + 10, y));
    }
    ASSERT_TRUE(Close("MODE_TAG_SWITCHLAYER"));
    ASSERT_TRUE(Close("MODE_TAG_SWITCHRESULT"));
    ASSERT_TRUE(Close("MODE_TAG_EVENTLAYER"));
    ASSERT_TRUE(Save());
    EXPECT_EQ(ReadFile(device_ / "editor/A.bin"), table);
    list = List();
    EXPECT_THAT(list, HasSubstr(R"(<result index="3" name="11")"));
    EXPECT_THAT(list, HasSubstr(R"(type="push" pos="14.18,106.38" radius="7.09")"));
    game_.reset();
  }
}

constexpr char kDrawnStage[] = R"(<stage name="A"><ball target="1" friend="0" obstacle="0" enemy="0"/><calc>)"
                               R"(<star name="1" radius="15" pos="-100.00,-100.00"/>)"
                               R"(<star name="2" radius="15" half_period="1" start_time="0" track="line" )"
                               R"(from="200.00,100.00" to="250.00,100.00"/>)"
                               R"(<star name="3" radius="15" pos="0,1"/></calc>)"
                               R"(<event><switch name="4" type="push" pos="-200.00,100.00" radius="20" color="1"/>)"
                               R"(</event><event><switch name="5" type="hole" index="3"/>)"
                               R"(<result index="1" name="6" type="move" default="on" half_period="1" start_time="0" )"
                               R"(track="line" from="100.00,-50.00" to="150.00,-50.00"/></event></stage>)";

// A tap opens what is drawn under it, with the dialogs beneath that it returns to; a touch that moves opens nothing.
TEST_F(EventEditor, ATapOpensWhatIsDrawnThere) {
  for (const Screen& screen : kScreens) {
    Open(screen, kDrawnStage);
    const auto tap = [this](float x, float y) { return TapTable(View(x, y).first, View(x, y).second); };
    ASSERT_TRUE(game_->Drag(X(kCueSquare, extra_), kSquares, X(300, extra_), 300, 20));
    const auto [ballX, ballY] = View(100, -50);
    ASSERT_TRUE(game_->Drag(X(kTargetSquare, extra_), kSquares, X(ballX, extra_), ballY, 20));
    ASSERT_TRUE(game_->Wait(5));

    // The ball of a move effect: the effect and its track.
    ASSERT_TRUE(tap(100, -50));
    ASSERT_TRUE(game_->Until("MODE_NAME_TRACKLAYER"));
    for (const char* open : {"MODE_TAG_EVENTLAYER", "MODE_TAG_SWITCHRESULT", "MODE_TAG_RESULTLAYER"})
      EXPECT_TRUE(game_->Sees(open)) << open;
    Shot("tap-move-effect");
    for (const char* open :
         {"MODE_NAME_TRACKLAYER", "MODE_TAG_RESULTLAYER", "MODE_TAG_SWITCHRESULT", "MODE_TAG_EVENTLAYER"})
      ASSERT_TRUE(Close(open));

    // A push pad: its switch, with "DEL" since it exists.
    ASSERT_TRUE(tap(-195, 105));
    ASSERT_TRUE(game_->Until("MODE_TAG_SWITCHLAYER"));
    EXPECT_EQ(All("DEL").size(), 2U);
    EXPECT_EQ(Shown("LOCATION"), "-200.00,100.00");
    Shot("tap-switch");
    for (const char* open : {"MODE_TAG_SWITCHLAYER", "MODE_TAG_SWITCHRESULT", "MODE_TAG_EVENTLAYER"})
      ASSERT_TRUE(Close(open));

    // A still star and a moving one, which brings its track.
    ASSERT_TRUE(tap(-100, -100));
    ASSERT_TRUE(game_->Until("MODE_TAG_PUZZLESTAR"));
    EXPECT_FALSE(game_->Find("MODE_NAME_TRACKLAYER"));
    ASSERT_TRUE(Close("MODE_TAG_PUZZLESTAR"));
    ASSERT_TRUE(tap(205, 100));
    ASSERT_TRUE(game_->Until("MODE_NAME_TRACKLAYER"));
    EXPECT_TRUE(game_->Sees("MODE_TAG_PUZZLESTAR"));
    ASSERT_TRUE(Close("MODE_NAME_TRACKLAYER"));
    ASSERT_TRUE(Close("MODE_TAG_PUZZLESTAR"));

    // More than five points of travel is no tap.
    const auto [padX, padY] = View(-200, 100);
    ASSERT_TRUE(game_->Drag(X(padX, extra_), padY, X(padX + 20, extra_), padY, 10));
    ASSERT_TRUE(game_->Wait(5));
    EXPECT_FALSE(game_->Find("MODE_TAG_EVENTLAYER"));
    game_.reset();
  }
}

// Killed at any moment of a save, the game leaves the stage list and the table file as they were or as saved, whole.
TEST_F(EventEditor, AKillDuringASaveLeavesOldOrNewFiles) {
  // A list long enough to take a while to write.
  std::string events;
  for (int event = 0; event < 2000; ++event) {
    events += fmt::format(R"(<event><switch name="{}" type="hole" index="1"/><result index="1" name="{}" )"
                          R"(type="teleport" a="1.00,2.00" b="3.00,4.00"/></event>)",
                          1000 + 2 * event, 1001 + 2 * event);
  }
  const std::string old = Stage(events);
  Open(kScreens[0], old);
  ASSERT_TRUE(game_->Drag(X(kCueSquare, 0), kSquares, 300, 300, 20));
  ASSERT_TRUE(Save());
  const std::string saved = List();
  const std::string table = ReadFile(device_ / "editor/A.bin");
  ASSERT_NE(saved, old);
  ASSERT_EQ(table.size(), 24U);
  game_.reset();

  std::mt19937 random(7);
  std::uniform_int_distribution<int> delay(0, 30000);
  constexpr int kRounds = 16;
  int olds = 0;
  for (int round = 0; round < kRounds; ++round) {
    WriteFile(device_ / "editor/config.xml", old);
    OpenEditor({"--size", "960x640"});
    game_->GetProcess().WriteLine("tap 保存地图");
    game_->GetProcess().WriteLine("wait 60");
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    game_->GetProcess().Signal(SIGKILL);
    game_->GetProcess().Wait();
    game_.reset();
    const std::string list = List();
    EXPECT_TRUE(list == old || list == saved) << "round " << round << ": " << list.size() << " bytes";
    olds += list == old ? 1 : 0;
    EXPECT_EQ(ReadFile(device_ / "editor/A.bin"), table) << "round " << round;
  }
  std::printf("%d of %d kills left the old list\n", olds, kRounds);
}

}  // namespace
}  // namespace test
