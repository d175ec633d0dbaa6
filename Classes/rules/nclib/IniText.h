#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace NCLIB {

// The text of an INI file, line by line. Lines that are not edited keep their bytes, and names compare without case.
class IniText {
 public:
  IniText() = default;
  explicit IniText(std::string_view bytes);

  std::string Bytes() const;

  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  // Each name is followed by a NUL.
  std::string SectionNames() const;
  std::string KeyNames(std::string_view section) const;

  void Set(std::string_view section, std::string_view key, std::string_view value);
  void EraseKey(std::string_view section, std::string_view key);
  void EraseSection(std::string_view section);

 private:
  enum class Kind { Other, Key, Section };
  struct Line {
    explicit Line(std::string_view bytes);

    std::string text;  // with its line end
    Kind kind = Kind::Other;
    std::string name;
    std::string value;
  };
  // From a section's own line up to the next section; empty for a section that is not there.
  struct Range {
    std::size_t begin = 0;
    std::size_t end = 0;
  };

  Range FindSection(std::string_view section) const;
  std::optional<std::size_t> FindKey(Range range, std::string_view key) const;
  std::size_t BehindLastKey(Range range) const;
  std::string Names(Range range, Kind kind) const;
  void Insert(std::size_t place, const std::string& text);
  void Erase(Range range);

  std::string byteOrderMark_;
  std::vector<Line> lines_;
};

}  // namespace NCLIB
