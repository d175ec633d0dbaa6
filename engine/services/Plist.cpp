/*
 * Converts between XML property lists and Value trees. Reading parses the text with tinyxml2 and
 * descends through the elements, and one unreadable element fails the whole list. Writing walks
 * the tree and builds indented text line by line. LoadPlist and SavePlist join these two halves to
 * the file functions.
 */
#include "engine/services/Plist.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#include <algorithm>

#include "engine/core/Problems.h"
#include "engine/io/FileIo.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

using tinyxml2::XMLElement;

// Lists and maps call this for their contents, and it calls them in turn, so it is declared ahead.
std::optional<Value> ReadValue(const XMLElement& element);

std::string TextOf(const XMLElement& element) { return element.GetText() ? element.GetText() : ""; }

std::optional<Value> ReadList(const XMLElement& array) {
  ValueList list;
  for (const XMLElement* child = array.FirstChildElement(); child; child = child->NextSiblingElement()) {
    std::optional<Value> item = ReadValue(*child);
    if (!item) return std::nullopt;
    list.push_back(std::move(*item));
  }
  return Value(std::move(list));
}

// Children come in pairs, a key and then its content, so each round moves on by two elements. A
// key without content, or another element in a key's place, fails the map. When a key is repeated,
// the last one wins: a = 1 followed by a = 2 gives 2. An empty dict gives an empty map.
std::optional<Value> ReadMap(const XMLElement& dict) {
  ValueMap map;
  for (const XMLElement* key = dict.FirstChildElement(); key;) {
    const XMLElement* content = key->NextSiblingElement();
    if (std::string_view(key->Name()) != "key" || !content) return std::nullopt;
    std::optional<Value> item = ReadValue(*content);
    if (!item) return std::nullopt;
    map.insert_or_assign(TextOf(*key), std::move(*item));
    key = content->NextSiblingElement();
  }
  return Value(std::move(map));
}

std::optional<Value> ReadValue(const XMLElement& element) {
  const std::string_view kind = element.Name();
  if (kind == "dict") return ReadMap(element);
  if (kind == "array") return ReadList(element);
  if (kind == "true" || kind == "false") return Value(kind == "true");
  // Numbers go through Value's own conversion from text, so a malformed one does not fail the
  // parse here.
  if (kind == "integer") return Value(Value(TextOf(element)).AsInt64());
  if (kind == "real") return Value(Value(TextOf(element)).AsDouble());
  // Dates and data are kept as their plain text, undecoded, and would be written back as strings.
  if (kind == "string" || kind == "date" || kind == "data") return Value(TextOf(element));
  return std::nullopt;
}

// A reader drops a text of nothing but spaces and rewrites line ends, so these go out as character references too.
std::string Escape(std::string_view text) {
  const bool onlySpaces = text.find_first_not_of(' ') == std::string_view::npos;
  std::string result;
  for (const char c : text) {
    // The cast keeps the bytes of UTF-8 letters, which may be negative as char, above the space,
    // so they pass unchanged. What becomes a reference is therefore plain ASCII: a line feed goes
    // out as number 10, "<" as 60, and a text of one space as 32.
    const bool plain = static_cast<unsigned char>(c) >= ' ' && c != '<' && c != '>' && c != '&' && !onlySpaces;
    result += plain ? std::string(1, c) : fmt::format("&#{};", static_cast<int>(c));
  }
  return result;
}

class PlistWriter {
 public:
  void Write(const Value& value) {
    switch (value.GetType()) {
      case Value::Type::Bool:
        return Line(value.AsBool() ? "<true/>" : "<false/>");
      case Value::Type::Integer:
        return Leaf("integer", value.AsString());
      case Value::Type::Real:
        return Leaf("real", value.AsString());
      // An Empty value is written as a string element, so the file does not keep its type.
      case Value::Type::Empty:
      case Value::Type::Text:
        return Leaf("string", value.AsString());
      case Value::Type::List:
        return WriteList(value.AsList());
      case Value::Type::Map:
        return WriteMap(value.AsMap());
    }
  }

  const std::string& Text() const { return text_; }

 private:
  void WriteList(const ValueList& list) {
    Line("<array>");
    ++depth_;
    for (const Value& item : list) Write(item);
    --depth_;
    Line("</array>");
  }

  void WriteMap(const ValueMap& map) {
    Line("<dict>");
    ++depth_;
    for (const auto& [key, item] : map) {
      Leaf("key", key);
      Write(item);
    }
    --depth_;
    Line("</dict>");
  }

  void Leaf(std::string_view kind, std::string_view text) { Line(fmt::format("<{0}>{1}</{0}>", kind, Escape(text))); }
  // The indentation falls between elements, where the reader skips it. At depth 2 a line starts
  // with two tabs.
  void Line(std::string_view line) { text_.append(depth_, '\t').append(line).push_back('\n'); }

  std::string text_;
  std::size_t depth_ = 0;
};

}  // namespace

// Only the first element inside the plist is read. The result holds its own copies, since the
// document and its elements end with this function.
std::optional<Value> ParsePlist(std::string_view xml) {
  tinyxml2::XMLDocument document;
  if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
  const XMLElement* plist = document.FirstChildElement("plist");
  if (!plist || !plist->FirstChildElement()) return std::nullopt;
  return ReadValue(*plist->FirstChildElement());
}

std::string FormatPlist(const Value& root) {
  PlistWriter writer;
  writer.Write(root);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + writer.Text() + "</plist>\n";
}

// A missing file gives an Empty value silently. A corrupt one gives the same value but is
// reported, so the caller cannot tell them apart by the result.
Value LoadPlist(std::string_view name) {
  const std::optional<std::string> xml = Files::Get().Read(name);
  if (!xml) return {};
  std::optional<Value> root = ParsePlist(*xml);
  if (!root) ReportProblem(fmt::format("corrupt property list: {}", name));
  return root.value_or(Value());
}

// The path is used as given, while LoadPlist looks its name up along the search paths.
bool SavePlist(const std::string& path, const Value& root) { return WriteFileAtomically(path, FormatPlist(root)); }

}  // namespace engine
