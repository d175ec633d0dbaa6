#include "framework/base/Charset.h"

#include <iconv.h>

namespace charset {
namespace {

constexpr std::size_t kMaxGrowth = 4;

std::string Convert(std::string_view text, const char* from, const char* to) {
  if (text.empty()) return {};
  const iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return {};

  std::string result(text.size() * kMaxGrowth, '\0');
  char* input = const_cast<char*>(text.data());
  char* output = result.data();
  std::size_t inputLeft = text.size();
  std::size_t outputLeft = result.size();
  const bool converted = iconv(converter, &input, &inputLeft, &output, &outputLeft) != static_cast<std::size_t>(-1);
  iconv_close(converter);
  result.resize(converted ? result.size() - outputLeft : 0);
  return result;
}

}  // namespace

std::string Utf8ToGbk(std::string_view text) { return Convert(text, "utf-8", "gbk"); }
std::string GbkToUtf8(std::string_view text) { return Convert(text, "gbk", "utf-8"); }
std::string Utf8ToGb18030(std::string_view text) { return Convert(text, "utf-8", "gb18030"); }
std::string Gb18030ToUtf8(std::string_view text) { return Convert(text, "gb18030", "utf-8"); }

}  // namespace charset
