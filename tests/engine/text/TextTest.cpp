/*
 * Checks text from UTF-8 decoding and line breaking up to labels, digit strips and rich text on
 * the screen. The decoding and breaking tests need no scene; the others put widgets on the stage
 * and probe the pixels of a captured frame, or compare layout sizes. In the layouts measured here
 * a Chinese letter is as wide as the font size and a line is 1.2 times as high, so the expected
 * sizes follow by arithmetic.
 */
#include <gmock/gmock.h>

#include "engine/Widgets.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"
#include "tests/support/engine/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr char kLatinFont[] = "String.bundle/App_en.ttf";

class TextTest : public test::EngineTest {
 protected:
  using EngineTest::EngineTest;

  // The pixels of that colour inside a box of the scene.
  int Count(const Rect& box, Color color) {
    const Image frame = Capture();
    // Samples lie at pixel centres, half a step inside the box. With three pixels to a point the
    // step is 1/3, and a box of 10 by 10 points takes about 900 samples.
    const float step = 1 / Director::Get().GetPixelsPerPoint();
    int count = 0;
    for (float y = box.y + step / 2; y < box.MaxY(); y += step) {
      for (float x = box.x + step / 2; x < box.MaxX(); x += step)
        count += !!test::IsNear(PixelAt(frame, {x, y}), color);
    }
    return count;
  }
};

TEST(Utf8, ReplacesEachByteThatIsNotWellFormed) {
  EXPECT_EQ(DecodeUtf8("aé台😀"), U"aé台😀");
  EXPECT_EQ(EncodeUtf8(U"aé台😀"), "aé台😀");
  // A sequence cut short, an overlong form and a surrogate give one replacement for each of their
  // bytes, and the x after the cut one survives.
  EXPECT_EQ(DecodeUtf8("\xe5\x8fx"), U"\uFFFD\uFFFDx");
  EXPECT_EQ(DecodeUtf8("\xc0\xaf"), U"\uFFFD\uFFFD");
  EXPECT_EQ(DecodeUtf8("\xed\xa0\x80"), U"\uFFFD\uFFFD\uFFFD");
}

TEST(LineBreaker, BreaksBetweenWordsAndChineseCharacters) {
  const struct {
    std::string text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"one two three", 7, {"one two", "three"}},
      {"one   two", 4, {"one", "two"}},
      {"abcdefgh", 3, {"abc", "def", "gh"}},
      {"top-up now", 5, {"top-", "up", "now"}},
      {"a\n\nb c", 0, {"a", "", "b c"}},
      {"一二三四五", 2, {"一二", "三四", "五"}},
      {"一二三。四", 3, {"一二", "三。四"}},
      {"一二（三）", 3, {"一二", "（三）"}},
      {"打8ball球", 5, {"打", "8ball", "球"}},
      {"ab", 0.5f, {"a", "b"}},
      {"", 5, {}},
  };
  for (const auto& c : cases) {
    const std::u32string codes = DecodeUtf8(c.text);
    std::vector<MeasuredLetter> letters;
    // Letters are 1 wide, so the width counts letters. 一二三。四 at 3 breaks before 三, since 。 may not
    // begin a line; width 0 breaks at newlines alone, and at 0.5 a line still takes one letter.
    for (const char32_t code : codes) letters.push_back({code, 1});
    std::vector<std::string> lines;
    for (const LineRange& line : BreakLines(letters, c.width)) {
      lines.push_back(EncodeUtf8(codes.substr(line.begin, line.end - line.begin)));
    }
    EXPECT_EQ(lines, c.lines) << c.text;
  }
}

TEST_F(TextTest, InkFillsTheMeasuredBoxAndAnOutlineSurroundsIt) {
  Stage().Add<ColorLayer>({}, color::kBlue);
  auto* label = Stage().Add<Label>({.at = {300, 300}, .color = color::kYellow}, "HIH", kLatinFont, 60);
  const Rect box = label->GetWorldBox();
  const int ink = Count(box, color::kYellow);
  // No more ink turns up in the larger box, and the strips at both ends hold some, so the box is
  // neither too small nor too wide.
  EXPECT_EQ(Count(box.Grown(20, 20), color::kYellow), ink);
  EXPECT_GT(Count({box.x, box.y, 10, box.height}, color::kYellow), 0);
  EXPECT_GT(Count({box.MaxX() - 10, box.y, 10, box.height}, color::kYellow), 0);

  label->SetOutline(color::kRed, 3);
  EXPECT_EQ(Count(box, color::kYellow), ink);
  const Image frame = Capture();
  // Starts in the blue left of the label and walks right to the outline; five points further on is
  // past its width of 3 and inside the letter.
  Vec2 point(box.x - 10, box.Center().y + 10);
  while (point.x < box.MaxX() && PixelAt(frame, point) == color::kBlue) ++point.x;
  EXPECT_EQ(PixelAt(frame, point + Vec2(1, 0)), color::kRed);
  EXPECT_EQ(PixelAt(frame, point + Vec2(5, 0)), color::kYellow);
}

TEST_F(TextTest, ChineseComesFromTheFallbackFont) {
  auto* label = Stage().Add<Label>({.at = {300, 300}}, "一三", kSystemFont, 60);
  EXPECT_EQ(label->GetContentSize(), Size(120, 72));
  const Image frame = Capture();
  const auto strokesAt = [&](float x) {
    int strokes = 0;
    // Counts steps from dark to bright going up the column, so a horizontal stroke counts once
    // however thick it is.
    for (float y = 260; y < 340; ++y) strokes += PixelAt(frame, {x, y}).r < 128 && PixelAt(frame, {x, y + 1}).r >= 128;
    return strokes;
  };
  EXPECT_EQ(strokesAt(270), 1);
  EXPECT_EQ(strokesAt(330), 3);
}

class DenseScreenTest : public TextTest {
 protected:
  DenseScreenTest() : TextTest({1200, 600}) { Director::Get().SetDesignSize({400, 200}); }
};

TEST_F(DenseScreenTest, EdgesAreOnePixelWideWhereverTheLabelLies) {
  auto* label = Stage().Add<Label>({.at = {200.37f, 100.21f}}, "I", kLatinFont, 40);
  const Image frame = Capture();
  int partlyCovered = 0;
  // The remainder is 0 for both 0 and 255, so this counts the blended pixels, at most one for each
  // side of the I.
  for (int x = 0; x < frame.GetWidth(); ++x) partlyCovered += frame.At(x, 300).r % 255 != 0;
  EXPECT_LE(partlyCovered, 2);
  EXPECT_GT(Count(label->GetWorldBox(), color::kWhite), 1000);
}

TEST_F(TextTest, WrapsAlignsAndShrinksIntoItsBox) {
  const auto label = Create<Label>("一二三四五", TextStyle{.size = 20, .align = Align::Right, .maxWidth = 70});
  EXPECT_EQ(label->GetContentSize(), Size(60, 48));
  // 70 holds three letters of 20, so 四五 falls on the second line; it is 40 wide in a block of 60
  // and starts at 20.
  EXPECT_EQ(label->GetLayout().letters[3].pen.x, 20);

  label->SetContentSize({80, 24});
  EXPECT_EQ(label->GetLineCount(), 1);
  // Five letters fit in 80 at a size of 16 at most.
  EXPECT_NEAR(label->GetLayout().fontSize, 15.5, 0.5);
  label->SetText("一二");
  EXPECT_EQ(label->GetLayout().fontSize, 20);
}

TEST_F(TextTest, ALetterCanBeTakenOverAndIsDrawnOnlyOnce) {
  auto* label = Stage().Add<Label>({.at = {300, 300}}, "H H", kLatinFont, 60);
  const int ink = Count(label->GetWorldBox(), color::kWhite);
  EXPECT_EQ(label->GetLetter(1), nullptr);
  const Rect letterBox = label->GetLetter(2)->GetWorldBox();
  EXPECT_NEAR(Count(label->GetWorldBox(), color::kWhite), ink, ink / 10);
  label->GetLetter(2)->SetOpacity(0);
  EXPECT_EQ(Count(letterBox, color::kWhite), 0);
  EXPECT_GT(Count(label->GetWorldBox(), color::kWhite), ink / 3);
  label->SetText("HH");
  EXPECT_TRUE(label->GetChildren().empty());
}

TEST_F(TextTest, ACorruptFontIsReportedOnceAndTheTextStillShows) {
  WriteFile("cut.ttf", std::string("\0\1\0\0\0\x10", 6));
  auto* label = Stage().Add<Label>({.at = {300, 300}}, "Hello", "cut.ttf", 40);
  EXPECT_GT(Count(label->GetWorldBox(), color::kWhite), 0);
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("cut.ttf")));
}

TEST_F(TextTest, DigitsAreCutFromTheirStrip) {
  Image strip(60, 20, color::kRed);
  strip.Paste(Image(20, 20, color::kGreen), 20, 0);
  strip.Paste(Image(20, 20, color::kBlue), 40, 0);
  ASSERT_TRUE(strip.Save(UserFolder() / "strip.png"));
  // Cells count from '/', the character before '0': '/' is red, 0 green and 1 blue. The strip has
  // no cell for 9, which keeps its place but shows nothing.
  auto* digits =
      Stage().Add<DigitLabel>({.at = {100, 100}, .anchor = anchor::kLeft}, "1/90", "strip.png", Size(10, 10), '/');
  EXPECT_EQ(digits->GetContentSize(), Size(40, 10));
  const Image frame = Capture();
  const auto cell = [&](int index) { return PixelAt(frame, {105 + 10 * index, 100}); };
  EXPECT_THAT((std::array{cell(0), cell(1), cell(2), cell(3)}),
              ElementsAre(color::kBlue, color::kRed, color::kBlack, color::kGreen));
}

TEST_F(TextTest, RichTextFlowsAcrossRunsAndNodesAndThenCallsBack) {
  auto* text = Stage().Add<RichText>({.at = {100, 500}, .anchor = anchor::kTopLeft});
  text->AddText("一二三", {.size = 20});
  text->AddText("四五六", {.size = 20, .color = color::kRed});
  const auto block = Create<ColorLayer>(color::kGreen, Size(30, 10));
  text->AddNode(block);
  text->AddLineBreak();
  text->AddText("七", {.size = 40});
  text->SetWrapWidth(100);
  std::vector<Size> reported;
  text->SetLayoutCallback([&](RichText& laidOut) { reported.push_back(laidOut.GetContentSize()); });
  RunFrames(3);

  // 一二三 and 四五 fill the first 100, 六 and the block share the second line, and 七 takes a third that
  // is 48 high. The callback comes once although three frames run.
  EXPECT_THAT(reported, ElementsAre(Size(100, 24 + 24 + 48)));
  EXPECT_EQ(Find("四五")->GetWorldBox(), Rect(160, 476, 40, 24));
  EXPECT_EQ(Find("六")->GetWorldBox(), Rect(100, 452, 20, 24));
  EXPECT_EQ(block->GetWorldBox().x, 120);
  EXPECT_EQ(Find("七")->GetWorldBox(), Rect(100, 404, 40, 48));
}

}  // namespace
