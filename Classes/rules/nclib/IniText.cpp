/*
 * Splits INI text into lines, sorts each into section, key or other, and edits it by replacing,
 * inserting or erasing whole lines. Bytes joins the stored texts again, so an untouched line comes
 * back exactly as it was read. Lookups first find the section's range of lines and then search
 * inside it; an empty range stands for a missing section and makes the key search fail too.
 */
#include "rules/nclib/IniText.h"

#include "framework/stage/StageXml.h"

namespace NCLIB {
namespace {

using stage_xml::EqualsIgnoringCase;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r\n";
constexpr const char* kLineEnd = "\r\n";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::size_t FirstLineLength(std::string_view text) {
  const auto end = text.find_first_of(kLineEnd);
  if (end == std::string_view::npos) return text.size();
  // As a set of characters kLineEnd finds either one; as a whole it tells the pair from a lone
  // one. "ab\r\ncd" gives 4, "ab\ncd" gives 3.
  return end + (text.substr(end).starts_with(kLineEnd) ? 2 : 1);
}

}  // namespace

IniText::Line::Line(std::string_view bytes) : text(bytes) {
  const std::string_view content = Trim(bytes);
  if (content.starts_with('[')) {
    kind = Kind::Section;
    // Without a closing bracket the find gives npos, and the rest of the line becomes the name.
    name = Trim(content.substr(0, content.find(']')).substr(1));
  } else if (const auto sign = content.find('='); sign != std::string_view::npos && !content.starts_with(';')) {
    kind = Kind::Key;
    name = Trim(content.substr(0, sign));
    value = Trim(content.substr(sign + 1));
  }
}

IniText::IniText(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) byteOrderMark_ = kByteOrderMark;
  // Each line takes at least one byte, its line end if nothing else, so the loop comes to an end.
  for (bytes.remove_prefix(byteOrderMark_.size()); !bytes.empty(); bytes.remove_prefix(lines_.back().text.size())) {
    lines_.emplace_back(bytes.substr(0, FirstLineLength(bytes)));
  }
}

std::string IniText::Bytes() const {
  std::string bytes = byteOrderMark_;
  for (const Line& line : lines_) bytes += line.text;
  return bytes;
}

std::optional<std::string> IniText::Value(std::string_view section, std::string_view key) const {
  const auto place = FindKey(FindSection(section), key);
  if (!place) return std::nullopt;
  return lines_[*place].value;
}

std::string IniText::SectionNames() const { return Names({0, lines_.size()}, Kind::Section); }

std::string IniText::KeyNames(std::string_view section) const { return Names(FindSection(section), Kind::Key); }

void IniText::Set(std::string_view section, std::string_view key, std::string_view value) {
  const std::string text = std::string(key).append("=").append(value).append(kLineEnd);
  const Range range = FindSection(section);
  if (const auto place = FindKey(range, key)) {
    // The whole line is replaced, so its old spacing, spelling of the key and line end are lost.
    lines_[*place] = Line(text);
  } else if (range.begin != range.end) {
    Insert(BehindLastKey(range), text);
  } else {
    // Two inserts, because a Line is parsed as a single line: header and key in one would hide the
    // key from later lookups.
    Insert(lines_.size(), std::string("[").append(section).append("]").append(kLineEnd));
    Insert(lines_.size(), text);
  }
}

void IniText::EraseKey(std::string_view section, std::string_view key) {
  // Of duplicate keys only the first goes, and Value then finds the next one.
  if (const auto place = FindKey(FindSection(section), key)) Erase({*place, *place + 1});
}

void IniText::EraseSection(std::string_view section) {
  // Comments behind the last key usually introduce the next section, so they stay.
  const Range range = FindSection(section);
  if (range.begin != range.end) Erase({range.begin, BehindLastKey(range)});
}

IniText::Range IniText::FindSection(std::string_view section) const {
  for (std::size_t begin = 0; begin < lines_.size(); ++begin) {
    if (lines_[begin].kind != Kind::Section || !EqualsIgnoringCase(lines_[begin].name, Trim(section))) continue;
    std::size_t end = begin + 1;
    while (end < lines_.size() && lines_[end].kind != Kind::Section) ++end;
    return {begin, end};
  }
  // Keys above the first section header belong to no range and cannot be reached by name.
  return {};
}

std::optional<std::size_t> IniText::FindKey(Range range, std::string_view key) const {
  for (std::size_t i = range.begin; i < range.end; ++i) {
    if (lines_[i].kind == Kind::Key && EqualsIgnoringCase(lines_[i].name, Trim(key))) return i;
  }
  return std::nullopt;
}

// The range must not be empty. It starts with the section's header, which stops the walk back:
// with a header at 4, a key at 5, a blank at 6 and a comment at 7, the result is 6.
std::size_t IniText::BehindLastKey(Range range) const {
  while (lines_[range.end - 1].kind == Kind::Other) --range.end;
  return range.end;
}

std::string IniText::Names(Range range, Kind kind) const {
  std::string names;
  for (std::size_t i = range.begin; i < range.end; ++i) {
    if (lines_[i].kind == kind) names += lines_[i].name + '\0';
  }
  return names;
}

void IniText::Insert(std::size_t place, const std::string& text) {
  if (place > 0) {
    std::string& before = lines_[place - 1].text;
    // A last line without a line end is completed first, or the new text would run on in it.
    if (!before.ends_with('\n') && !before.ends_with('\r')) before += kLineEnd;
  }
  lines_.emplace(lines_.begin() + static_cast<std::ptrdiff_t>(place), text);
}

void IniText::Erase(Range range) {
  const auto first = lines_.begin();
  lines_.erase(first + static_cast<std::ptrdiff_t>(range.begin), first + static_cast<std::ptrdiff_t>(range.end));
}

}  // namespace NCLIB
