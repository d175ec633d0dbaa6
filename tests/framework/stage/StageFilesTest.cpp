/*
 * Reads stage descriptions from XML into MapData, writes them back, and loads encoded list files
 * from a folder. Read and Saved are opposites, so a round trip can be checked by comparing plain
 * strings. The other tests feed in odd values and lists with repeated or unusable stages, and
 * check which values and stages remain.
 */
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include "engine/io/FileIo.h"
#include "framework/stage/FolderStageSource.h"
#include "framework/stage/StageFiles.h"
#include "tests/support/Paths.h"

namespace {

// The XML document ends with this function, while the returned MapData lives on.
MapData Read(const std::string& text) {
  tinyxml2::XMLDocument document;
  EXPECT_EQ(document.Parse(text.c_str()), tinyxml2::XML_SUCCESS);
  MapData data;
  StageFiles::ReadXMLNode(document.RootElement(), data);
  return data;
}

std::string Saved(const MapData& data) {
  tinyxml2::XMLDocument document;
  StageFiles::SaveMap(data, document);
  // Without a file the printer writes to memory, and its compact mode leaves out line breaks and
  // indentation. Otherwise the result could not equal the one-line strings of the tests.
  tinyxml2::XMLPrinter printer(nullptr, true);
  document.Print(&printer);
  return printer.CStr();
}

// The mode argument is a piece of attribute text with its own trailing space, such as
// mode="normal" followed by a blank. An empty string leaves the attribute out altogether.
std::string Stage(const std::string& mode, const std::string& children) {
  return R"(<stage name="33_2" celebrityId="33" lvId="2" )" + mode + R"(pool="3" disable_jump="0">)" + children +
         "</stage>";
}

// The comparison is by text, so the order of attributes, the two decimals and the spelling of
// flags (1 and 0 in AI, true and false in a double switch) must all come back unchanged.
TEST(StageFiles, EveryModeIsWrittenBackAsItWasRead) {
  // 0.29 is a telling value: as a double, 0.29 * 100 comes out just under 29, so plain truncation
  // to hundredths would write back 0.28.
  const std::string score = R"(<score base="0" luckyball="0" luckyhole="0" luckydouble="0" clearance="0">)"
                            R"(<lucky_chance luckyball="0.29" luckyhole="0.50"/></score><calc star2="4" star3="9"/>)";
  // Left open on purpose: each stage below closes the element itself, some after adding cueId or
  // pass_score_C.
  const std::string show = R"(<show lvDesk="251" lvNpc="40" lvVitality="2")";
  // The fourth stage has no mode and must be saved without one. The puzzle has a fixed star, one
  // on a line and one on an arc; from and to are points on the line but single numbers on the arc.
  const std::string stages[] = {
      Stage(
          R"(mode="normal" )",
          R"(<AI RobotIQ="700" SmartRate="800" MinFoolDegree="1.20" MaxFoolDegree="3.50" )"
          R"(CalcIgnoreHitBoundaryTimes="1" HitBoundaryReduceRate="2" MaxComboToFool="3" Prefer40="1" UseHitPoint="0"/>)"
          R"(<method specify="0" total_round="3" win_round="2"/>)" +
              score + show + R"( cueId="7"/>)"),
      Stage(R"(mode="lightning" )", R"(<method total_time="60" goal_time="3" foul_time="5" pass_score="900"/>)" +
                                        score + show + R"( pass_score_C="3"/>)"),
      Stage(R"(mode="N14-1" )", R"(<method life="3" pass_score="900"/>)" + score + show + R"( pass_score_C="3"/>)"),
      Stage("", "<method/>" + score + show + "/>"),
      Stage(R"(mode="new_puzzle" )",
            R"(<method total_cue="5" foul_cue="1" target_ball="2" friend_ball="3" nontarget_ball="4" enemy_ball="1" )"
            R"(path="a.bin"/><calc><star name="1" radius="12.00" pos="1.50,-2.00"/>)"
            R"(<star name="2" radius="13.00" half_period="2.00" start_time="0.50" track="line" from="1.00,2.00" )"
            R"(to="3.00,4.00"/><star name="3" radius="14.00" half_period="1.00" start_time="0.00" track="arc" )"
            R"(center="5.00,6.00" range="7.00" from="8.00" to="90.00"/></calc><event>)"
            R"(<switch name="4" type="push" pos="1.00,2.00" radius="30.50" color="2"/>)"
            R"(<switch name="5" type="boundary" index="1" middle="-3.00" range="40.00"/>)"
            R"(<switch name="6" type="hole" index="5"/><switch name="7" type="double" a="1.00,2.00" ra="3.00" )"
            R"(ha="true" b="4.00,5.00" rb="6.00" hb="false" color="1"/>)"
            R"(<result index="1" name="8" type="show" default="on"/>)"
            R"(<result index="2" name="9" type="teleport" a="1.00,2.00" b="3.00,4.00"/>)"
            R"(<result index="3" name="10" type="move" default="off" half_period="2.00" start_time="0.00" )"
            R"(track="line" from="1.00,2.00" to="3.00,4.00"/></event>)" +
                show + "/>"),
  };
  for (const std::string& stage : stages) EXPECT_EQ(Saved(Read(stage)), stage);
}

TEST(StageFiles, ReadingTruncatesNumbersAndKeepsStarSlots) {
  const MapData data =
      Read(R"(<stage celebrityId="31" lvId="x" mode="New_puzzle"><AI MinFoolDegree="1.25" Prefer40="2"/>
      <score><any luckyball="0.075" luckyhole="1e30"/></score><method path=")" +
           std::string(70, 'p') + R"("/><show/>
      <calc><star radius="12.75" pos="3"/><other radius="9"/><star name="7" pos="1,2"/></calc></stage>)");
  // Mode names are case-sensitive: New_puzzle is not new_puzzle.
  EXPECT_EQ(data.mode, MapMode::Unknown);
  // Text that is no number reads as 0.
  EXPECT_EQ(data.lvId, 0);
  // The show element gives no lvNpc, so the value of celebrityId is taken.
  EXPECT_EQ(data.lvNpc, 31);
  // Kept in tenths and cut, not rounded: 1.25 becomes 12.5 and then 12.
  EXPECT_EQ(data.MinFoolDegree, 12);
  // A flag of 2 does not count as set.
  EXPECT_FALSE(data.Prefer40);
  // Kept in hundredths: 0.075 becomes 7.5 and then 7. The element is called any, so its name does
  // not matter here. The 1e30 beside it is far beyond an int; reading must get past it, but no
  // value is expected.
  EXPECT_EQ(data.luckyball, 7);
  // The path had 70 characters, and the last seven are dropped.
  EXPECT_EQ(data.path.size(), 63U);
  EXPECT_EQ(data.stars[0].radius, 12);
  // A missing second coordinate reads as 0.
  EXPECT_EQ(data.stars[0].pos, (MapItemPos{3, 0}));
  // A child that is no star is not read but still takes up a slot, so the star after it lands in
  // slot 2 and not in slot 1.
  EXPECT_EQ(data.stars[1].radius, 0);
  EXPECT_EQ(data.stars[2].name, 7);
}

TEST(StageFiles, AListIsDecryptedAndKeepsTheFirstStageOfEachName) {
  const test::TempFolder root;
  // Built before the first GetMapList call and alive until the test ends, as GetMapList is given
  // only a number and no folder.
  const FolderStageSource source(root.Path());
  // Three stages side by side without a common root. The second has lvId 0 and is left out; the
  // third has the same name as the first, 7_1, and must not replace it.
  const std::string list = R"(<stage celebrityId="7" lvId="1" mode="normal"/><stage celebrityId="7" lvId="0"/>
                              <stage celebrityId="7" lvId="1" mode="lightning"/>)";
  std::filesystem::create_directory(root / "mapData");
  engine::WriteFileAtomically(root / "mapData/07.xml", StageFiles::EncodeMapData(list));
  engine::WriteFileAtomically(root / "mapData/08.xml", list);

  const auto stages = StageFiles::GetMapList(7);
  // An assertion, because at() below would throw on a missing key.
  ASSERT_EQ(stages.size(), 1U);
  EXPECT_EQ(stages.at("7_1").mode, MapMode::Normal);
  EXPECT_TRUE(StageFiles::GetMapList(8).empty()) << "not encrypted";
  EXPECT_TRUE(StageFiles::GetMapList(9).empty()) << "missing";
}

}  // namespace
