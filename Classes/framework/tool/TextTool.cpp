/*
 * Splits, replaces, shortens, formats and judges text, working on bytes and returning new strings.
 * The number splitters run on the plain splitter and convert its pieces, while CSV lines have a
 * scanner of their own because of quotes. The password test rests on one helper that measures the
 * steps between neighbouring characters. Results are independent of earlier calls, so no order is
 * needed.
 */
#include "framework/tool/TextTool.h"

#include <algorithm>
#include <cstdlib>
#include <random>

namespace {

template <class Number>
std::vector<Number> ReadNumbers(const std::vector<std::string>& pieces, auto read) {
  std::vector<Number> numbers;
  // Reading stops at the first character that does not fit, so "12ab" gives 12.
  for (const std::string& piece : pieces) numbers.push_back(static_cast<Number>(read(piece.c_str())));
  return numbers;
}

// True for "4321" with distance 1, and false for "1246", where 2 to 4 is a step of two. A text of
// fewer than two characters has no step that differs, so it passes for any distance.
bool EveryStepIs(int distance, std::string_view text) {
  const auto differs = [distance](unsigned char a, unsigned char b) { return std::abs(a - b) != distance; };
  return std::ranges::adjacent_find(text, differs) == text.end();
}

}  // namespace

std::string TextTool::GetRandStr(int count) {
  constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // These become device identities, which open guest accounts. A generator seeded with the time would make them
  // guessable, and give two devices that start in the same second one account.
  std::random_device random;
  std::string text;
  for (int i = 0; i < count; ++i) text += kAlphabet[random() % kAlphabet.size()];
  return text;
}

// Splitting ",a,,b," at commas gives "", "a", "" and "b"; nothing is left after the last comma, so
// the loop ends there.
std::vector<std::string> TextTool::explodeStr(std::string_view separator, std::string_view text) {
  std::vector<std::string> pieces;
  while (!separator.empty() && !text.empty()) {
    pieces.emplace_back(text.substr(0, text.find(separator)));
    // The last piece may have no separator behind it, and removing more than is left would be
    // undefined.
    text.remove_prefix(std::min(text.size(), pieces.back().size() + separator.size()));
  }
  return pieces;
}

std::vector<int> TextTool::explodeInt(std::string_view separator, std::string_view text) {
  return ReadNumbers<int>(explodeStr(separator, text),
                          [](const char* piece) { return std::strtol(piece, nullptr, 10); });
}

std::vector<float> TextTool::explodeFloat(std::string_view separator, std::string_view text) {
  return ReadNumbers<float>(explodeStr(separator, text), [](const char* piece) { return std::strtod(piece, nullptr); });
}

std::vector<std::string> TextTool::explodeCsv(std::string_view separator, std::string_view line) {
  if (separator.empty()) return {};
  // There is one field from the start, so an empty line gives one empty field, and a closing comma
  // adds an empty one, unlike in explodeStr.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

int TextTool::GetCsvTitleIdx(std::string_view name, const std::vector<std::string>& titles) {
  const auto found = std::ranges::find(titles, name);
  return found == titles.end() ? -1 : static_cast<int>(found - titles.begin());
}

std::string TextTool::ReplaceAllDistinct(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // The text is cut behind each match, so the loop ends even when the replacement holds the
  // searched text. An empty search text would match at 0 forever and is ruled out.
  for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string TextTool::ToLower(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    // Bytes outside A to Z stay as they are, which keeps UTF-8 characters whole.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

std::string TextTool::CutUtf8(std::string_view text, std::size_t maxBytes) {
  // Bytes of the form 10xxxxxx continue a character. Cutting "aé", three bytes, at 2 would split
  // the second letter, so the cut moves back to 1 and leaves "a".
  const auto continuesCharacter = [&](std::size_t at) { return at < text.size() && (text[at] & 0xC0) == 0x80; };
  while (maxBytes > 0 && continuesCharacter(maxBytes)) --maxBytes;
  return std::string(text.substr(0, maxBytes));
}

std::string TextTool::MoneyToString(std::uint64_t amount, std::string_view separator) {
  constexpr std::size_t kGroup = 3;
  std::string text = std::to_string(amount);
  // Works from the right, so that earlier positions stay valid: 1234567 gets separators at 4 and
  // then at 1.
  for (std::size_t end = text.size(); end > kGroup; end -= kGroup) text.insert(end - kGroup, separator);
  return text;
}

bool TextTool::bHaveSymbol(std::string_view text) {
  return text.find_first_of("!\"#$%&'()*,-@<>?[]\\^{}") == std::string_view::npos;
}

bool TextTool::bWeekPassWord(std::string_view name, std::string_view password) {
  // The step test with distance 0 finds repeats and with 1 finds runs, and both catch texts of one
  // character or none. An empty name is found in any password, so it makes each one weak.
  return EveryStepIs(0, password) || EveryStepIs(1, password) || password.find(name) != std::string_view::npos;
}
