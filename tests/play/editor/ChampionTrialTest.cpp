// A whole stage made by touches in the editor, kept across a restart, and played in champion mode as stage 33_1.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <tinyxml2.h>

#include <map>

#include "framework/stage/StageFiles.h"
#include "tests/play/editor/StageEditor.h"
#include "tests/support/roads/Table.h"

namespace test {
namespace {

using testing::HasSubstr;

// The stages of a card's list other than 33_1, as text.
std::map<std::string, std::string> OtherStages(std::string_view bytes) {
  // The list is stored encoded and must be decoded before the XML parser can read it.
  const std::string text = StageFiles::DecodeMapData(bytes);
  tinyxml2::XMLDocument document;
  EXPECT_EQ(document.Parse(text.data(), text.size()), tinyxml2::XML_SUCCESS);
  std::map<std::string, std::string> stages;
  for (const tinyxml2::XMLElement* stage : stage_xml::Stages(document)) {
    // Card 33 and stage 2 give the key "33_2".
    const std::string name = fmt::format("{}_{}", stage->IntAttribute("celebrityId"), stage->IntAttribute("lvId"));
    tinyxml2::XMLPrinter printer;
    // Printing the parsed element again evens out the layout, so two files compare by their
    // elements and attributes and not by the spacing between them.
    stage->Accept(&printer);
    if (name != "33_1") stages[name] = printer.CStr();
  }
  return stages;
}

class ChampionTrial : public EditorDialogs {
 protected:
  GameSetup Setup(const std::vector<std::string>& options) override { return road::Against(servers_, options); }
  // A second launch logs in by itself.
  Game::Result EnterLobby() override {
    // The exchange returns the old value and leaves true behind: the first call logs in, and later
    // ones only wait for the lobby until the test sets the flag back.
    if (std::exchange(loggedIn_, true)) return game_->Until("LobbyLayer");
    return road::LogIn(*game_, annie_);
  }

  // A failed tap is returned at once, so the report names the tap and not the wait that would have
  // followed.
  Game::Result TapAndSee(std::string_view target, std::string_view opened) {
    if (Game::Result tapped = game_->Tap(target); !tapped) return tapped;
    return game_->Until(opened);
  }

  // The box must already be on the screen, since the result of Find is used directly. The same
  // holds for the button in PickAt.
  Game::Result Field(std::string_view name, std::string_view text) { return Type(*game_->Find(name), text); }
  Game::Result PickAt(std::string_view button, float x, float y) { return Pick(*game_->Find(button), x, y); }

  // What the editor draws over the table: pads, stars and marks, with their places.
  std::vector<std::string> Drawing() {
    // Places are rounded to a tenth and kept in tree order, so two equal drawings also agree in
    // the order of their pieces.
    std::vector<std::string> drawn;
    for (const Game::Node& node : game_->Tree()) {
      if (node.picture.starts_with("Cp_") || node.picture == "puzzle_tool_star.png") {
        drawn.push_back(
            fmt::format("{} {:.1f},{:.1f} {:.1f}x{:.1f}", node.picture, node.x, node.y, node.width, node.height));
      }
    }
    return drawn;
  }

  // One event: its switches, then its effect, each through its dialog.
  template <class Switches, class Effect>
  void AddEvent(Switches switches, Effect effect) {
    // The dialogs are nested: the event's stays open under those for its switches and its effect,
    // and they close from the inside out. Each callback must close what it opened itself, or the
    // next tap meets the wrong dialog. A failed ASSERT in a callback ends only that callback.
    ASSERT_TRUE(TapAndSee("EventCell_0", "MODE_TAG_SWITCHRESULT"));
    switches();
    ASSERT_TRUE(TapAndSee("ResultCell_0", "MODE_TAG_RESULTLAYER"));
    effect();
    ASSERT_TRUE(Close("MODE_TAG_RESULTLAYER"));
    ASSERT_TRUE(Close("MODE_TAG_SWITCHRESULT"));
  }

  // Leaves the switch's dialog open for the caller to fill in and close.
  void NewSwitch(const char* kind) {
    ASSERT_TRUE(TapAndSee("SwitchCell_0", "MODE_TAG_SWITCHLAYER"));
    ASSERT_TRUE(game_->Tap(kind));
  }

  void BuildStage() {
    // Every role, and two fixed balls: 5 to be shown, 6 to move.
    for (const auto& [role, x, y] : {std::tuple{0, 300.F, 300.F},
                                     {1, 400.F, 200.F},
                                     {2, 520.F, 430.F},
                                     {3, 650.F, 200.F},
                                     {4, 760.F, 430.F},
                                     {5, 250.F, 450.F},
                                     {5, 700.F, 330.F}}) {
      // Balls are numbered from 0 in the order they are placed, so the two of role 5 become balls
      // 5 and 6. Later touches name a ball by the place given here.
      ASSERT_TRUE(Place(role, x, y));
    }
    ASSERT_TRUE(TapAndSee("事件列表", "MODE_TAG_EVENTLAYER"));
    // A picked push pad shows ball 5.
    AddEvent(
        [&] {
          NewSwitch("SwitchKind_0");
          ASSERT_TRUE(PickAt("BTN_LOCATION", 860, 120));
          ASSERT_TRUE(PickAt("BTN_RADIUS", 880, 120));
          ASSERT_TRUE(Close("MODE_TAG_SWITCHLAYER"));
        },
        [&] { ASSERT_TRUE(PickAt("BTN_BALL_INDEX", 250, 450)); });
    // A typed stretch of cushion and a picked pocket send ball 2 across the table.
    AddEvent(
        [&] {
          NewSwitch("SwitchKind_1");
          ASSERT_TRUE(game_->Tap("EditorCheck"));
          // The last two boxes act as the ends of the stretch: 50 and 150 are saved as middle (50
          // + 150) / 2 = 100 and range (150 - 50) / 2 = 50.
          for (const auto& [box, text] :
               {std::pair{"NAME_BOUNDINDEX", "0"}, {"NAME_MIDPOS", "50"}, {"NAME_WIDTH", "150"}}) {
            ASSERT_TRUE(Field(box, text));
          }
          ASSERT_TRUE(Close("MODE_TAG_SWITCHLAYER"));
          // The event's dialog is still open, so this second switch joins the cushion in the same
          // event.
          NewSwitch("SwitchKind_2");
          ASSERT_TRUE(PickAt("BTN_HOLEINDEX", 920, 45));
          ASSERT_TRUE(Close("MODE_TAG_SWITCHLAYER"));
        },
        [&] {
          // The kind of effect is chosen before its fields are filled. Box 1 makes it a teleport
          // and box 2, in the next event, a move; the first event taps none and is saved as show.
          ASSERT_TRUE(TapOn(Front("NAME_CHECK", 3, 1)));
          ASSERT_TRUE(PickAt("BTN_BALL_INDEX", 520, 430));
          ASSERT_TRUE(PickAt("BTN_B_POSITION", 600, 120));
        });
    // A typed pair of pads runs ball 6 round an arc.
    AddEvent(
        [&] {
          NewSwitch("SwitchKind_3");
          // Places are typed after a tap on EditorCheck, and picked on the table without one.
          ASSERT_TRUE(game_->Tap("EditorCheck"));
          for (const auto& [box, text] : {std::pair{"NAME_A_LOCATION", "-250,-100"},
                                          {"NAME_A_RADIUS", "12"},
                                          {"NAME_B_LOCATION", "250,-100"},
                                          {"NAME_B_RADIUS", "12"}}) {
            ASSERT_TRUE(Field(box, text));
          }
          ASSERT_TRUE(Close("MODE_TAG_SWITCHLAYER"));
        },
        [&] {
          ASSERT_TRUE(TapOn(Front("NAME_CHECK", 3, 2)));
          ASSERT_TRUE(PickAt("BTN_BALL_INDEX", 700, 330));
          ASSERT_TRUE(TapAndSee("BTN_TAG_CREATETRACK", "MODE_NAME_TRACKLAYER"));
          ASSERT_TRUE(TapOn(Front("NAME_CHECK", 2, 1)));
          // The range and the starting angle are both picked at the ball's own place, 50 from the
          // centre, so the arc begins where ball 6 stands. The end angle is picked at 650,280, a
          // right angle away from it.
          ASSERT_TRUE(PickAt("BTN_CENTERPOINT", 700, 280));
          ASSERT_TRUE(PickAt("BTN_RANGE", 700, 330));
          ASSERT_TRUE(PickAt("BTN_FROMANGLE", 700, 330));
          ASSERT_TRUE(PickAt("BTN_TOANGLE", 650, 280));
          ASSERT_TRUE(Close("MODE_NAME_TRACKLAYER"));
        });
    ASSERT_TRUE(Close("MODE_TAG_EVENTLAYER"));

    // A still star put by a touch, one on a picked line and one on a typed arc.
    ASSERT_TRUE(TapAndSee("星星属性", "MODE_TAG_PUZZLESTAR"));
    ASSERT_TRUE(PickAt("BTNNAME_STAR_ONE", 200, 150));
    // Controls count the stars from 0 and the file from 1: check 1 and BTN_STAR_TRACK_1 belong to
    // the star saved as 2.
    ASSERT_TRUE(TapOn(Nth("NAME_CHECK_MOVE", 1)));
    ASSERT_TRUE(TapAndSee("BTN_STAR_TRACK_1", "MODE_NAME_TRACKLAYER"));
    // This box is saved as half_period, also for a star on a straight line.
    ASSERT_TRUE(Field("NAME_BOX_ARC", "2"));
    ASSERT_TRUE(PickAt("BTN_FROM_POS", 300, 120));
    ASSERT_TRUE(PickAt("BTN_TO_POS", 450, 120));
    ASSERT_TRUE(Close("MODE_NAME_TRACKLAYER"));
    ASSERT_TRUE(TapOn(Nth("NAME_CHECK_MOVE", 2)));
    ASSERT_TRUE(TapAndSee("BTN_STAR_TRACK_2", "MODE_NAME_TRACKLAYER"));
    // The arc is chosen first, because the centre, range and angles typed below belong to that
    // kind of track.
    ASSERT_TRUE(TapOn(Front("NAME_CHECK", 2, 1)));
    ASSERT_TRUE(game_->Tap("EditorCheck"));
    for (const auto& [box, text] : {std::pair{"NAME_BOX_ARC", "3"},
                                    {"NAME_CENTERPOINT", "-50,100"},
                                    {"NAME_RANGE", "40"},
                                    {"NAME_FROMANGLE", "0"},
                                    {"NAME_TOANGLE", "270"}}) {
      ASSERT_TRUE(Field(box, text));
    }
    ASSERT_TRUE(Close("MODE_NAME_TRACKLAYER"));
    ASSERT_TRUE(Close("MODE_TAG_PUZZLESTAR"));
  }

  StandIn servers_;
  StandIn::Account annie_ = servers_.CreateAccount("Annie", road::ThroughCard32());
  bool loggedIn_ = false;
};

TEST_F(ChampionTrial, AStageMadeByTouchesIsKeptAndPlayed) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.size);
    // The folder is emptied for each screen, so the program has no login to go by and EnterLobby
    // must log in again. The account on the servers stays the same.
    loggedIn_ = false;
    std::filesystem::remove_all(device_.Path());
    std::filesystem::create_directories(device_.Path());
    Open(screen, kStageA);
    const std::string shot = fmt::format("{}-{}", screen.language, screen.size);
    BuildStage();
    // An ASSERT that fails inside BuildStage returns only from there, so the test has to stop
    // itself before it saves half a stage.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Save());
    const std::string list = ReadFile(device_ / "editor/config.xml");
    const std::string table = ReadFile(device_ / "editor/A.bin");
    // Seven balls of 20 bytes each after 4 bytes at the front make 144.
    EXPECT_EQ(table.size(), 4U + 7 * 20);
    for (const char* written :
         {R"(<ball target="1" friend="1" obstacle="1" enemy="1"/>)", R"(type="push")",
          R"(type="boundary" index="0" middle="100.00" range="50.00")", R"(type="hole" index="2")",
          R"(type="double" a="-250.00,-100.00" ra="12.00")", R"(<result index="5" name="5" type="show" default="on"/>)",
          R"(<result index="2" name="8" type="teleport")", R"(type="move" default="on")", R"(track="arc")",
          R"(<star name="2" radius="15.00" half_period="2.00" start_time="0.00" track="line")",
          R"(<star name="3" radius="15.00" half_period="3.00" start_time="0.00" track="arc" center="-50.00,100.00" )"
          R"(range="40.00" from="0.00" to="270.00"/>)"}) {
      EXPECT_THAT(list, HasSubstr(written));
    }
    const std::vector<std::string> drawing = Drawing();
    EXPECT_GE(drawing.size(), 8U);
    game_->Screenshot("trial-made-" + shot);
    // The first program must end here, so that the next one can know the stage only from the
    // files.
    game_.reset();

    // After a restart: the same drawing from the same files, which a save writes again byte for byte.
    OpenEditor({"--size", screen.size, "--set", std::string("device.language=") + screen.language});
    EXPECT_EQ(Drawing(), drawing);
    EXPECT_EQ(ReadFile(device_ / "editor/config.xml"), list);
    EXPECT_EQ(ReadFile(device_ / "editor/A.bin"), table);
    ASSERT_TRUE(Save());
    EXPECT_EQ(ReadFile(device_ / "editor/config.xml"), list);
    game_->Screenshot("trial-restarted-" + shot);

    // Into the game's card 33; its other stages stay as shipped.
    ASSERT_TRUE(game_->Tap("生成测试"));
    ASSERT_TRUE(game_->Until("测试关卡已生成: 33_1"));
    // The shipped list is the measure: whatever the trial writes for 33_1, the other stages must
    // match it in number and content.
    EXPECT_EQ(OtherStages(ReadFile(device_ / "res/mapData/33.xml")),
              OtherStages(ReadFile(ResourcePath() / "mapData/33.xml")));
    EXPECT_EQ(ReadFile(device_ / "res/mapData/33_1.bin"), ReadFile(device_ / "editor/A.bin"));
    ASSERT_TRUE(game_->Tap("EditorBack"));
    ASSERT_TRUE(game_->Until("LobbyLayer"));
    ASSERT_TRUE(game_->Wait(70));
    ASSERT_TRUE(game_->Drag(X(800, extra_), 300, X(300, extra_), 300, 40));
    ASSERT_TRUE(game_->Tap("ModeCard_champion"));
    ASSERT_TRUE(TapAndSee("Card_33", "Stage_33_1"));
    ASSERT_TRUE(TapAndSee("Stage_33_1", "CpGameDesk"));
    ASSERT_TRUE(game_->Until(road::kPowerBar));
    ASSERT_TRUE(game_->Wait(40));
    game_->Screenshot("trial-played-" + shot);
    // The one target ball in the saved list gives x1. The ten shots are the count that the shot
    // below brings down to x9.
    EXPECT_EQ(game_->Find("TargetsLeft")->text, "x1");
    EXPECT_EQ(game_->Find("ShotsLeft")->text, "x10");
    std::map<std::string, int> pictures;
    // Names are cut at the first space so that variants of a picture count together; a name
    // without a space is kept whole.
    for (const Game::Node& node : game_->Tree()) ++pictures[node.picture.substr(0, node.picture.find(' '))];
    EXPECT_EQ(pictures["CpStarRotation"], 3);
    // The guide tells of each kind of ball and mechanism, a touch each; then a shot is played and counted.
    for (int touch = 0; touch < 30 && game_->Find("NamePuzzleGuideLayer"); ++touch) {
      ASSERT_TRUE(game_->Tap(X(480, extra_), 320));
      ASSERT_TRUE(game_->Wait(20));
    }
    ASSERT_TRUE(game_->UntilGone("NamePuzzleGuideLayer"));
    ASSERT_TRUE(road::AimBy(*game_, 100, 140));
    ASSERT_TRUE(road::PullPower(*game_, 0.3F));
    EXPECT_TRUE(game_->Until("x9"));
    // The program ends before the next screen's round deletes the folder it works in.
    game_.reset();
  }
}

}  // namespace
}  // namespace test
