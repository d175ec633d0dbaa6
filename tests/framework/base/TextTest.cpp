/*
 * Checks charset conversion, form encoding and printf-like filling of patterns against fixed
 * examples.
 */
#include <gtest/gtest.h>

#include "framework/base/Charset.h"
#include "framework/base/FormatText.h"
#include "framework/base/Url.h"

namespace {

TEST(Charset, ConvertsWholeTextsOrNothing) {
  EXPECT_EQ(charset::Utf8ToGbk("台球8"), "\xCC\xA8\xC7\xF2\x38");
  EXPECT_EQ(charset::GbkToUtf8("\xCC\xA8\xC7\xF2\x38"), "台球8");
  // The lone lead byte voids the whole text, "ok" included.
  EXPECT_EQ(charset::GbkToUtf8("ok\xCC"), "");
  EXPECT_EQ(charset::Utf8ToGbk("ok🎱"), "");
  EXPECT_EQ(charset::Gb18030ToUtf8(charset::Utf8ToGb18030("ok🎱")), "ok🎱");
}

TEST(Url, EncodesAndDecodesFormValues) {
  EXPECT_EQ(url::Encode("aZ9-._~ +é&"), "aZ9-._~+%2B%C3%A9%26");
  // The length 6 is given because the text ends in a decoded zero byte, at which a plain literal
  // would stop.
  EXPECT_EQ(url::Decode("a+%2b%C3%a9%00"), std::string("a +é\0", 6));
  EXPECT_EQ(url::Decode("%-1%4g%4"), "%-1%4g%4");
}

TEST(FormatText, FillsThePlacesThatSuit) {
  EXPECT_EQ(FormatText("%s won %lld, %02d%%", std::string("Ann"), 5'000'000'000, 7), "Ann won 5000000000, 07%");
  // The argument's own type decides how it is shown, so %d prints an unsigned value in full.
  EXPECT_EQ(FormatText("%d %u", UINT64_MAX, std::uint8_t{3}), "18446744073709551615 3");
  EXPECT_EQ(FormatText("%0.2f %.1f %d", 3.98f, 2, -4), "3.98 2.0 -4");
  EXPECT_EQ(FormatText("[%s]", "%s%n"), "[%s%n]");
}

TEST(FormatText, ShowsEverythingElseLiterally) {
  for (const char* pattern : {"%s%s%n", "100% done", "%", "%ll", "%999999999d", "%*d", "%1$d", "%.", "%p"}) {
    EXPECT_EQ(FormatText(pattern, 1), pattern);
  }
  // An unsuitable place uses up no argument: %s stays, 1 goes to the first %d, and nothing is left
  // for the second.
  EXPECT_EQ(FormatText("%s %d %d", 1), "%s 1 %d");
}

}  // namespace
