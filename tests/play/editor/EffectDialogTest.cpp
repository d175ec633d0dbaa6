// The effect dialog, opened from an event's effect list, by touches on the editor's table.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/play/editor/StageEditor.h"

namespace test {
namespace {

using testing::HasSubstr;

constexpr char kStage[] = R"(<stage name="A"><calc><star name="1" radius="15" pos="0,1"/><star name="2" radius="15" )"
                          R"(pos="0,1"/><star name="3" radius="15" pos="0,1"/></calc>)"
                          R"(<event><switch name="4" type="hole" index="1"/></event></stage>)";

class EffectDialog : public EditorDialogs {
 protected:
  // A new effect of the stage's event.
  Game::Result OpenNewEffect() {
    for (const auto& [target, opened] : {std::pair{"事件列表", "MODE_TAG_EVENTLAYER"},
                                         {"EventCell_1", "MODE_TAG_SWITCHRESULT"},
                                         {"ResultCell_0", kDialog}}) {
      if (Game::Result tapped = game_->Tap(target); !tapped) return tapped;
      if (Game::Result shown = game_->Until(opened); !shown) return shown;
    }
    return game_->Wait(2);
  }

  // The three kinds' boxes, top to bottom: show, teleport, move.
  Game::Result Kind(std::size_t kind) { return TapOn(Front("NAME_CHECK", 3, kind)); }
  std::string Shown(std::string_view box) { return game_->Find(box)->text; }

  Game::Result CloseAll() {
    for (const char* tag : {kDialog, "MODE_TAG_SWITCHRESULT", "MODE_TAG_EVENTLAYER"}) {
      if (Game::Result closed = Close(tag); !closed) return closed;
    }
    return Save();
  }

  static constexpr char kDialog[] = "MODE_TAG_RESULTLAYER";
  static constexpr char kTrack[] = "MODE_NAME_TRACKLAYER";
};

// A teleport: its ball and places picked, then typed; ball numbers the table does not have are refused.
TEST_F(EffectDialog, ATeleportIsPickedAndTyped) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.size);
    Open(screen, kStage);
    ASSERT_TRUE(Place(0, 300, 300));
    ASSERT_TRUE(Place(1, 400, 200));
    ASSERT_TRUE(Place(5, 600, 350));
    ASSERT_TRUE(OpenNewEffect());
    game_->Screenshot(fmt::format("effect-dialog-{}-{}", screen.language, screen.size));
    // A new effect: the next free id, no delete, a shown ball.
    EXPECT_EQ(Shown("NAME_RESULT_ID"), "5");
    // Only the event dialog's.
    EXPECT_EQ(All("DEL").size(), 1U);

    // Picking a ball for a show effect changes only the ball.
    ASSERT_TRUE(Pick(*game_->Find("BTN_BALL_INDEX"), 400, 200));
    EXPECT_EQ(Shown("NAME_BALLINDEX_LABEL"), "1");
    EXPECT_EQ(Shown("NAME_A_POSITION"), "0.0,0.0");
    // A point on no ball leaves it.
    ASSERT_TRUE(Pick(*game_->Find("BTN_BALL_INDEX"), 500, 450));
    EXPECT_EQ(Shown("NAME_BALLINDEX_LABEL"), "1");

    // For a teleport, a follows the ball picked.
    ASSERT_TRUE(Kind(1));
    ASSERT_TRUE(Pick(*game_->Find("BTN_BALL_INDEX"), 600, 350));
    EXPECT_EQ(Shown("NAME_BALLINDEX_LABEL"), "2");
    const std::string a = Shown("NAME_A_POSITION");
    EXPECT_NE(a, "0.0,0.0");
    ASSERT_TRUE(Pick(*game_->Find("BTN_B_POSITION"), 700, 250));
    const std::string b = Shown("NAME_B_POSITION");
    EXPECT_NE(b, "0.0,0.0");

    ASSERT_TRUE(game_->Tap("EditorCheck"));
    EXPECT_FALSE(game_->Find("BTN_BALL_INDEX"));
    for (const auto& [typed, kept] :
         {std::pair{"16", "2"}, {"-1", "2"}, {"x", "2"}, {"15", "15"}, {"0", "0"}, {"2", "2"}}) {
      ASSERT_TRUE(Type(*game_->Find("NAME_BALL_INDEX"), typed));
      EXPECT_EQ(Shown("NAME_BALL_INDEX"), kept) << typed;
    }
    // A single number is x alone.
    ASSERT_TRUE(Type(*game_->Find("NAME_B_POSITION"), "-120"));
    EXPECT_EQ(Shown("NAME_B_POSITION"), "-120.0" + b.substr(b.find(',')));
    ASSERT_TRUE(game_->Tap("EditorCheck"));
    std::vector<std::string> labels;
    for (const Game::Node& label : All("NAME_VALUE_LABEL")) labels.push_back(label.text);
    EXPECT_THAT(labels, testing::UnorderedElementsAre(a, "-120.0" + b.substr(b.find(','))));
    ASSERT_TRUE(CloseAll());
    const std::string list = ReadFile(device_ / "editor/config.xml");
    EXPECT_THAT(list, HasSubstr(R"(<result index="2" name="5" type="teleport" a=")"));
    EXPECT_THAT(list, HasSubstr(R"( b="-120.00,)"));
    game_.reset();
  }
}

// A move on an arc: its track is edited in the track dialog, which alone takes the picked points while it is open.
TEST_F(EffectDialog, AMoveTakesItsTrackFromTheTrackDialog) {
  for (const Screen& screen : {kScreens[1], kScreens[0]}) {
    SCOPED_TRACE(screen.size);
    Open(screen, kStage);
    ASSERT_TRUE(Place(0, 300, 300));
    ASSERT_TRUE(Place(1, 400, 200));
    ASSERT_TRUE(Place(5, 600, 350));
    ASSERT_TRUE(OpenNewEffect());
    // Hidden at the start, then shown again.
    ASSERT_TRUE(game_->Tap("CHECKBOX_SHOW"));
    ASSERT_TRUE(Kind(2));
    ASSERT_TRUE(game_->Tap("CHECKBOX_MOVE"));
    ASSERT_TRUE(Pick(*game_->Find("BTN_BALL_INDEX"), 600, 350));
    EXPECT_EQ(Shown("NAME_BALLINDEX_LABEL"), "2");
    game_->Screenshot(fmt::format("effect-move-{}-{}", screen.language, screen.size));

    ASSERT_TRUE(game_->Tap("BTN_TAG_CREATETRACK"));
    ASSERT_TRUE(game_->Until(kTrack));
    // A new effect's track: a line of one second.
    EXPECT_EQ(Shown("NAME_BOX_ARC"), "1.00");
    ASSERT_TRUE(TapOn(Front("NAME_CHECK", 2, 1)));
    // On the target ball: the effect's ball stays as it is.
    ASSERT_TRUE(Pick(*game_->Find("BTN_CENTERPOINT"), 400, 200));
    ASSERT_TRUE(Pick(*game_->Find("BTN_RANGE"), 450, 200));
    ASSERT_TRUE(Pick(*game_->Find("BTN_FROMANGLE"), 400, 150));
    ASSERT_TRUE(Pick(*game_->Find("BTN_TOANGLE"), 350, 200));
    EXPECT_EQ(Shown("NAME_FROMANGLE"), "-90.0");
    EXPECT_EQ(Shown("NAME_TOANGLE"), "180.0");
    game_->Screenshot(fmt::format("effect-track-{}-{}", screen.language, screen.size));
    ASSERT_TRUE(Close(kTrack));
    EXPECT_EQ(Shown("NAME_BALLINDEX_LABEL"), "2");
    // Picks reach the effect again.
    ASSERT_TRUE(Pick(*game_->Find("BTN_BALL_INDEX"), 400, 200));
    EXPECT_EQ(Shown("NAME_BALLINDEX_LABEL"), "1");
    ASSERT_TRUE(Pick(*game_->Find("BTN_BALL_INDEX"), 600, 350));
    ASSERT_TRUE(CloseAll());
    EXPECT_THAT(
        ReadFile(device_ / "editor/config.xml"),
        testing::ContainsRegex(R"re(<result index="2" name="5" type="move" default="on" half_period="1.00" )re"
                               R"re(start_time="0.00" track="arc" center="[-0-9.]+,[-0-9.]+" range="[0-9.]+" )re"
                               R"re(from="-90.00" to="180.00"/>)re"));
    // The ball stands where its track starts: a radius below the centre.
    ASSERT_TRUE(game_->Tap("事件列表"));
    ASSERT_TRUE(game_->Until("MODE_TAG_EVENTLAYER"));
    ASSERT_TRUE(Close("MODE_TAG_EVENTLAYER"));
    game_->Screenshot(fmt::format("effect-drawn-{}-{}", screen.language, screen.size));
    game_.reset();
  }
}

}  // namespace
}  // namespace test
