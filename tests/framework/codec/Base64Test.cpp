/*
 * Checks Base64 in both directions and the refusal of malformed texts.
 */
#include <gtest/gtest.h>

#include "framework/codec/Base64.h"

TEST(Base64, EncodesAndDecodesKnownTexts) {
  // The last case states its length because it ends in a zero byte.
  const struct {
    std::string_view bytes, text;
  } cases[] = {{"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
               {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {{"\xFB\xFF\xBF\0", 4}, "+/+/AA=="}};
  for (const auto& c : cases) {
    EXPECT_EQ(codec::EncodeBase64(c.bytes), c.text);
    EXPECT_EQ(codec::DecodeBase64(c.text), c.bytes);
  }
}

TEST(Base64, RefusesInvalidTexts) {
  // Nothing may follow the fill characters, so two encoded texts joined together are refused as
  // well.
  for (const char* text : {"Zg=", "Zm9 ", "Zm9\n", "Zg=a", "Z===", "====", "Zg==Zm9v", "Zm9v====", "Zm\xFFv"}) {
    EXPECT_FALSE(codec::DecodeBase64(text)) << text;
  }
}
