// The star dialog and the track dialog, by touches on the editor's table.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "tests/play/editor/StageEditor.h"

namespace test {
namespace {

// Star 2 runs along a line; the others stand still.
constexpr char kStars[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<stage name="A">
    <ball target="0" friend="0" obstacle="0" enemy="0"/>
    <calc>
        <star name="1" radius="15.00" pos="0.00,1.00"/>
        <star name="2" radius="15.00" half_period="2.00" start_time="0.00" track="line" from="-50.00,0.00" to="50.00,0.00"/>
        <star name="3" radius="15.00" pos="0.00,1.00"/>
    </calc>
    <event>
        <switch name="4" type="hole" index="1"/>
    </event>
</stage>
)";

class StarDialog : public EditorDialogs {
 protected:
  void Open(const Screen& screen) {
    EditorDialogs::Open(screen, kStars);
    ASSERT_TRUE(game_->Tap("星星属性"));
    ASSERT_TRUE(game_->Until(kDialog));
  }

  static constexpr char kDialog[] = "MODE_TAG_PUZZLESTAR";
  static constexpr char kTrack[] = "MODE_NAME_TRACKLAYER";
};

// Typed and picked values reach the stage when the dialog closes; a point picked for a star's track moves only the
// track, and a star keeps its place whatever its kind.
TEST_F(StarDialog, TypedAndPickedValuesReachTheStage) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.size);
    Open(screen);
    game_->Screenshot(fmt::format("star-dialog-{}-{}", screen.language, screen.size));
    ASSERT_TRUE(Type(Nth("NAME_STRA_RADIUS", 0), "12.5"));
    // Ids above 0 that the stage does not use yet; the box shows what the star keeps.
    struct IdCase {
      const char* typed;
      const char* kept;
    };
    for (const IdCase& id : {IdCase{"2", "1"}, IdCase{"4", "1"}, IdCase{"0", "1"}, IdCase{"-3", "1"}, IdCase{"x", "1"},
                             IdCase{"9", "9"}}) {
      ASSERT_TRUE(Type(Nth("NAME_STRA_ID", 0), id.typed));
      EXPECT_EQ(TextOf("NAME_STRA_ID", 0), id.kept) << id.typed;
    }

    // Typing and picking exclude each other.
    EXPECT_TRUE(game_->Find("BTNNAME_STAR_ONE"));
    ASSERT_TRUE(game_->Tap("EditorCheck"));
    EXPECT_FALSE(game_->Find("BTNNAME_STAR_ONE"));
    ASSERT_TRUE(Type(Nth("NAME_STAR_POSITION", 0), "40"));
    EXPECT_EQ(TextOf("NAME_STAR_POSITION", 0), "40.0,1.0");
    ASSERT_TRUE(game_->Tap("EditorCheck"));

    // Star 3 is put by a touch, then set moving: it runs on the spot until it has a track.
    ASSERT_TRUE(Pick(*game_->Find("BTNNAME_STAR_THREE"), 300, 250));
    EXPECT_NE(TextOf("NAME_STAR_POSITION", 2), "0.0,1.0");
    ASSERT_TRUE(TapOn(Nth("NAME_CHECK_MOVE", 2)));

    // A point picked in star 2's track dialog changes its track and nothing else.
    ASSERT_TRUE(TapOn(*game_->Find("BTN_STAR_TRACK_1")));
    ASSERT_TRUE(game_->Until(kTrack));
    EXPECT_EQ(game_->Find("NAME_BOX_ARC")->text, "2.00");
    EXPECT_EQ(game_->Find("NAME_FROM_POS")->text, "-50.0,0.0");
    ASSERT_TRUE(Pick(*game_->Find("BTN_FROM_POS"), 600, 400));
    EXPECT_NE(game_->Find("NAME_FROM_POS")->text, "-50.0,0.0");
    ASSERT_TRUE(Close(kTrack));
    EXPECT_EQ(TextOf("NAME_STAR_POSITION", 1), "0.0,0.0");
    EXPECT_EQ(TextOf("NAME_LABEL_STARPOS", 1), "0.0,0.0");

    // Star 3's new track.
    ASSERT_TRUE(TapOn(*game_->Find("BTN_STAR_TRACK_2")));
    ASSERT_TRUE(game_->Until(kTrack));
    EXPECT_EQ(game_->Find("NAME_BOX_ARC")->text, "1.00");
    EXPECT_EQ(game_->Find("NAME_FROM_POS")->text, game_->Find("NAME_TO_POS")->text);
    ASSERT_TRUE(Close(kTrack));

    ASSERT_TRUE(Close(kDialog));
    EXPECT_NEAR(StarWidth(0) / StarWidth(2), 12.5 / 15, 0.01);
    for (const auto& [slot, x, y] : {std::tuple{1, 600.F, 400.F}, {2, 300.F, 250.F}}) {
      EXPECT_NEAR(StarAt(slot).first, x, 1.5) << slot;
      EXPECT_NEAR(StarAt(slot).second, y, 1.5) << slot;
    }
    game_->Screenshot(fmt::format("star-drawn-{}-{}", screen.language, screen.size));

    // Star 2 set still stands where its place was, not on its track.
    ASSERT_TRUE(game_->Tap("星星属性"));
    ASSERT_TRUE(game_->Until(kDialog));
    EXPECT_EQ(TextOf("NAME_STRA_ID", 0), "9");
    ASSERT_TRUE(TapOn(Nth("NAME_CHECK_STATIC", 1)));
    ASSERT_TRUE(Close(kDialog));
    const auto [middleX, middleY] = StarAt(1);
    EXPECT_NEAR(middleX, 480, 40);

    ASSERT_TRUE(Save());
    const std::string list = ReadFile(device_ / "editor/config.xml");
    EXPECT_THAT(list, testing::HasSubstr(R"(<star name="9" radius="12.50" pos="40.00,1.00"/>)"));
    EXPECT_THAT(list, testing::HasSubstr(R"(<star name="2" radius="15.00" pos="0.00,0.00"/>)"));
    const std::size_t star3 =
        list.find(R"(<star name="3" radius="15.00" half_period="1.00" start_time="0.00" track="line")");
    ASSERT_NE(star3, std::string::npos) << list;
    const std::string line = list.substr(star3, list.find('\n', star3) - star3);
    const auto attribute = [&line](std::string_view name) {
      const std::size_t at = line.find(fmt::format(" {}=\"", name));
      return at == std::string::npos ? std::string() : line.substr(at, line.find('"', at + name.size() + 3) - at);
    };
    EXPECT_EQ(attribute("from").substr(5), attribute("to").substr(3)) << line;
    EXPECT_FALSE(attribute("from").empty()) << line;
    game_.reset();
  }
}

// Both kinds of track, by picks and by typing. The arc's angles are those of the picked point seen from the centre.
TEST_F(StarDialog, TheTrackDialogEditsEitherKind) {
  for (const Screen& screen : {kScreens[1], kScreens[0]}) {
    SCOPED_TRACE(screen.size);
    Open(screen);
    ASSERT_TRUE(TapOn(*game_->Find("BTN_STAR_TRACK_0")));
    ASSERT_TRUE(game_->Until(kTrack));
    game_->Screenshot(fmt::format("track-dialog-{}-{}", screen.language, screen.size));
    ASSERT_TRUE(Type(*game_->Find("NAME_BOX_ARC"), "2.5"));
    ASSERT_TRUE(Type(*game_->Find("NAME_BOX_TIME"), "0"));
    EXPECT_EQ(game_->Find("NAME_BOX_ARC")->text, "2.5");

    constexpr float kX = 400;
    constexpr float kY = 330;
    ASSERT_TRUE(Pick(*game_->Find("BTN_FROM_POS"), kX, kY));
    ASSERT_TRUE(Pick(*game_->Find("BTN_TO_POS"), kX + 200, kY));
    const std::string from = game_->Find("NAME_FROM_POS")->text;
    EXPECT_NE(from, "0.0,0.0");
    EXPECT_NE(game_->Find("NAME_TO_POS")->text, from);
    // The arc's fields are not the line's: what is typed there is refused.
    ASSERT_TRUE(game_->Tap("EditorCheck"));
    EXPECT_FALSE(game_->Find("BTN_RANGE"));
    ASSERT_TRUE(Type(*game_->Find("NAME_RANGE"), "30"));
    // An empty box shows its placeholder.
    EXPECT_EQ(game_->Find("NAME_RANGE")->text, "0");
    ASSERT_TRUE(game_->Tap("EditorCheck"));

    // An arc around the line's first end.
    ASSERT_TRUE(TapOn(Nth("NAME_CHECK", 1)));
    game_->Screenshot(fmt::format("track-arc-{}-{}", screen.language, screen.size));
    ASSERT_TRUE(Pick(*game_->Find("BTN_RANGE"), kX + 100, kY));
    EXPECT_EQ(game_->Find("NAME_CENTERPOINT")->text, from);
    EXPECT_EQ(game_->Find("NAME_FROM_POS")->text, "0,0");
    struct Angle {
      const char* button;
      const char* box;
      float dx, dy;
      const char* shown;
    };
    for (const Angle& angle :
         {Angle{"BTN_FROMANGLE", "NAME_FROMANGLE", 0, 60, "90.0"}, Angle{"BTN_TOANGLE", "NAME_TOANGLE", 0, 60, "90.0"},
          Angle{"BTN_FROMANGLE", "NAME_FROMANGLE", 0, -60, "-90.0"},
          Angle{"BTN_TOANGLE", "NAME_TOANGLE", 0, -60, "270.0"},
          Angle{"BTN_FROMANGLE", "NAME_FROMANGLE", -60, 0, "180.0"},
          Angle{"BTN_TOANGLE", "NAME_TOANGLE", -60, 0, "180.0"},
          Angle{"BTN_FROMANGLE", "NAME_FROMANGLE", 0, 60, "90.0"}}) {
      ASSERT_TRUE(Pick(*game_->Find(angle.button), kX + angle.dx, kY + angle.dy));
      EXPECT_EQ(game_->Find(angle.box)->text, angle.shown) << angle.button << " " << angle.dx << "," << angle.dy;
    }
    // Typed angles are taken as they are.
    ASSERT_TRUE(game_->Tap("EditorCheck"));
    ASSERT_TRUE(Type(*game_->Find("NAME_TOANGLE"), "450"));
    EXPECT_EQ(game_->Find("NAME_TOANGLE")->text, "450.0");
    ASSERT_TRUE(game_->Tap("EditorCheck"));
    ASSERT_TRUE(Close(kTrack));

    // The star now starts at the top of its arc, a radius above the centre.
    ASSERT_TRUE(TapOn(Nth("NAME_CHECK_MOVE", 0)));
    ASSERT_TRUE(Close(kDialog));
    EXPECT_NEAR(StarAt(0).first, kX, 1.5);
    EXPECT_NEAR(StarAt(0).second, kY + 100, 1.5);
    game_->Screenshot(fmt::format("track-drawn-{}-{}", screen.language, screen.size));
    ASSERT_TRUE(Save());
    EXPECT_THAT(ReadFile(device_ / "editor/config.xml"),
                testing::ContainsRegex(R"re(<star name="1" radius="15.00" half_period="2.50" start_time="0.00" )re"
                                       R"re(track="arc" center="[-0-9.]+,[-0-9.]+" range="[0-9.]+" from="90.00" )re"
                                       R"re(to="450.00"/>)re"));
    game_.reset();
  }
}

}  // namespace
}  // namespace test
