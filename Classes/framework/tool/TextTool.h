#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/Charset.h"
#include "framework/base/Md5.h"
#include "framework/base/Url.h"

// The text helpers of JxTool. They keep no state.
struct TextTool {
  // Each gives an empty text when the conversion fails.
  static std::string UTF8TOGBK(std::string_view text) { return charset::Utf8ToGbk(text); }
  static std::string GBKTOUTF8(std::string_view text) { return charset::GbkToUtf8(text); }
  static std::string UTF8TOGB18030(std::string_view text) { return charset::Utf8ToGb18030(text); }
  static std::string GB18030TOUTF8(std::string_view text) { return charset::Gb18030ToUtf8(text); }

  static std::string UrlEncode(std::string_view text) { return url::Encode(text); }
  static std::string UrlDecode(std::string_view text) { return url::Decode(text); }
  static std::string GetMd5Str(std::string_view text) { return Md5Hex(text); }
  // Digits and capital letters.
  static std::string GetRandStr(int count);

  // Empty pieces are kept, except a last one. An empty separator gives no pieces.
  static std::vector<std::string> explodeStr(std::string_view separator, std::string_view text);
  // A piece that is no number reads as 0.
  static std::vector<int> explodeInt(std::string_view separator, std::string_view text);
  static std::vector<float> explodeFloat(std::string_view separator, std::string_view text);
  // Splits at the commas outside double quotes, and drops the quotes. An empty separator gives no fields.
  static std::vector<std::string> explodeCsv(std::string_view separator, std::string_view line);
  // -1 when it is not there.
  static int GetCsvTitleIdx(std::string_view name, const std::vector<std::string>& titles);

  // What was put in is not searched again.
  static std::string ReplaceAllDistinct(std::string_view text, std::string_view from, std::string_view to);
  // Of ASCII letters only.
  static std::string ToLower(std::string_view text);
  // At most `maxBytes` of the text, in whole characters.
  static std::string CutUtf8(std::string_view text, std::size_t maxBytes);
  // (1234567, " ") gives "1 234 567".
  static std::string MoneyToString(std::uint64_t amount, std::string_view separator);

  // True when the text is CLEAN: it has none of the symbols that names and passwords may not hold.
  static bool bHaveSymbol(std::string_view text);
  // True for a weak password: too short, one character repeated, a run of neighbours, or one that holds the name.
  static bool bWeekPassWord(std::string_view name, std::string_view password);
};
