/*
 * Checks how bracketed tags become styled runs, how such text wraps around pictures, and how
 * notices scroll across the screen. The parser is tested alone, on whole lists of runs. The layout
 * and notice tests find pieces on the stage by their text and compare their positions with sums of
 * character widths, speed and time.
 */
#include <gmock/gmock.h>

#include "framework/base/Charset.h"
#include "framework/ui/text/NoticeLayer.h"
#include "framework/ui/text/UbbRichText.h"
#include "tests/support/ui/UiTest.h"

using namespace engine;

namespace {

using Text = UbbTextConfig;
constexpr UbbNewLineConfig kBreak;
constexpr Color kDark{17, 17, 17};

TEST(TaggedText, IsParsedIntoStyledRuns) {
  // Plain text has size 10, and closing a tag restores what held before it: vw is back at 10 but
  // keeps the colour. Size 3 gives 17, while 8 is used as it is. Tags with unusable values or
  // without a match stay in the text. A line break beside a tag gives a break, but one between
  // plain pieces, as in a\nb, only splits them.
  const std::pair<std::string_view, UbbRichText::Configs> cases[] = {
      {"[size=22]ab[/size][b][size=24]ef[/size][/b][color=#111111]ij[size=40]pq[/size]vw[/color]",
       {Text{"ab", 22}, Text{"ef", 24, true}, Text{"ij", 10, false, kDark}, Text{"pq", 40, false, kDark},
        Text{"vw", 10, false, kDark}}},
      {"[size=3]x[/size][size=8]y", {Text{"x", 17}, Text{"y", 8}}},
      {"[b]x[/i]", {Text{"x[/i]", 10, true}}},
      {"[color=red]a[size=]b[font=c[i]d[/i][/b", {Text{"[color=red]a[size=]b[font=c"}, Text{"d"}, Text{"[/b"}}},
      {"[color=#ff0000][url=page]go[/url][/color]", {Text{"go"}}},
      {"[b]a[img]cup.png[/img]b[/b]", {Text{"a", 10, true}, UbbImgConfig{"cup.png"}, Text{"b", 10, true}}},
      {"[img]64,32[/img][img]7[/img]", {UbbImgConfig{"", 64, 32}, UbbImgConfig{"", 7, 0}}},
      {"[d]a[b]c[/b][/d]", {Text{"a[b]c[/b]"}}},
      {"[d=1,16][b]c[/b][i][/d]", {Text{"c", 10, true}, Text{"[i]"}}},
      {"[d=2]a[/d]b[/d][b]c", {Text{"a[/d]b"}, Text{"c", 10, true}}},
      {"[d=4294967295]a[/d][b]", {Text{"a[/d][b]"}}},
      {"one\n[b]x[/b]", {Text{"one"}, kBreak, Text{"x", 10, true}}},
      {"[b]x[/b]\n\nabc", {Text{"x", 10, true}, kBreak, Text{"abc"}}},
      {"[i]a[/i]\n[i]b[/i]\n\n[i]\nc[/i]\n", {Text{"a"}, kBreak, Text{"b"}, kBreak, kBreak, Text{"c"}}},
      {"a\nb", {Text{"a"}, Text{"b"}}},
  };
  for (const auto& [source, configs] : cases) EXPECT_TRUE(UbbRichText::parseUbbString(source) == configs) << source;
}

class TaggedTextTest : public test::UiTest {
 protected:
  // Text that is not found gives NAN, which equals nothing and is near nothing, so the comparison
  // fails without reading through a null pointer.
  float LeftOf(std::string_view text) {
    const Node* node = Find(text);
    return node ? node->GetWorldBox().x : NAN;
  }
};

TEST_F(TaggedTextTest, ChineseWrapsAtTheWidthAroundPictures) {
  auto* text =
      Stage().AddChild(UbbRichText::createWithUbbString(
                           "[b][size=30][color=#ffd95e]比赛规则 "
                           "Rules[/color][/size][/b]\n[size=24]先把自己的七个球全部打进，再打进黑八的一方获胜。"
                           "[img]Common_Coin_Icon.png[/img][img]absent[/img][color=#8bbaf5]The winner takes the whole "
                           "stake.[/color][/size]"),
                       {.at = {400, 500}, .anchor = anchor::kTopLeft});
  // Characters of size 24 are 24 wide: ten take 240, and an eleventh would need 264. The sentence
  // therefore breaks after ten and after twenty, and four characters stand before the coin. The
  // absent picture takes no part in this.
  text->SetWrapWidth(250);
  RunFrames();
  Screenshot("rich-text");
  EXPECT_EQ(LeftOf("先把自己的七个球全部"), 400);
  EXPECT_EQ(LeftOf("打进，再打进黑八的一"), 400);
  EXPECT_NEAR(LeftOf("Common_Coin_Icon.png"), 400 + 4 * 24, 0.01);
  // Bold is drawn as an outline of width 1.
  EXPECT_EQ(Find<Label>("比赛规则 Rules")->GetStyle().outline.width, 1);
}

TEST_F(TaggedTextTest, ALongNoticeScrollsClippedAndTakesItsBarAway) {
  std::string rest;
  for (int i = 0; i < 5; ++i) rest += "服务器将在十分钟后维护";
  // The notice is handed over in GBK but found by its UTF-8 text below.
  NoticeLayer::showNotice(charset::Utf8ToGbk("[color=#ff0000]注意[/color]" + rest));
  RunSeconds(4);
  // Text enters at the bar's right end, 568 + 380 = 948, and moves left by 75 points a second, so
  // after 4 s it has come 300.
  EXPECT_NEAR(LeftOf("注意"), 568 + 380 - 4 * 75, 1.5);
  EXPECT_EQ(Find("注意")->GetColor(), color::kRed);
  Screenshot("notice");

  RunSeconds(10);
  const Image frame = Capture();
  // Takes the highest red value along one line of pixels through the text. The window runs from
  // about 188 to 948: black outside it shows the clipping, a bright value inside shows the text.
  const auto brightestBetween = [&](int left, int right) {
    int brightest = 0;
    for (int x = left; x < right; ++x) brightest = std::max<int>(brightest, PixelAt(frame, {x, 540}).r);
    return brightest;
  };
  EXPECT_EQ(brightestBetween(0, 187), 0);
  EXPECT_GT(brightestBetween(200, 930), 240);
  EXPECT_EQ(brightestBetween(949, 1136), 0);

  // The text has 2 + 5 * 11 = 57 characters of 24 points, 1368 in all, and must also cross the
  // window's 760: 2128 / 75 is about 28.4 s. Of these 14 have passed, so the notice is still there
  // 0.1 s before the end and gone 0.1 s after it.
  RunSeconds((57 * 24 + 760) / 75.0f - 14 - 0.1f);
  EXPECT_TRUE(Sees(rest));
  RunSeconds(0.2f);
  EXPECT_TRUE(Stage().GetChildren().empty());
}

TEST_F(TaggedTextTest, NoticesQueueOnOneLineUntilItHasComeIn) {
  NoticeLayer::showNotice("The first notice");
  NoticeLayer::showNotice("second");
  RunSeconds(8);
  // The second notice waits until the first has come in completely, then follows directly behind
  // its end.
  EXPECT_NEAR(LeftOf("second"), Find("The first notice")->GetWorldBox().MaxX(), 0.01);
  NoticeLayer::showNotice("third");
  RunSeconds(1);
  // By now the second has come in too, so the third starts at once from 948.
  EXPECT_NEAR(LeftOf("third"), 948 - 75, 0.1);
  // After 7 s the third has moved 525 of the 760 points, so it is still in view while the second
  // has left.
  RunSeconds(6);
  EXPECT_FALSE(Sees("second"));
  EXPECT_TRUE(Sees("third"));

  Director::Get().ReplaceScene(EngineExtend::SceneEx::create(), Transition::ZoomFlip());
  RunFrames(2);
  // Sent two frames into a scene change, this notice must still turn up, though not necessarily at
  // once.
  NoticeLayer::showNotice("fourth");
  EXPECT_TRUE(Until("fourth"));
}

}  // namespace
