/*
 * Turns a JSON layout into a tree of nodes. LoadLayout reads and parses the file, Read loads the
 * sheets it lists, and Build makes a node, places it and recurses into its children. Fields
 * records the keys that are looked up, so that Build can reject the leftovers at the end. Errors
 * travel as exceptions to LoadLayout, which reports them; the root is assigned last, so a failure
 * leaves the empty panel in place, though sheets loaded by then stay listed.
 */
#include "engine/widgets/Layout.h"

#include <fmt/core.h>
#include <json/json.h>

#include <algorithm>
#include <charconv>
#include <set>
#include <stdexcept>

#include "engine/core/Problems.h"
#include "engine/render/FrameCache.h"
#include "engine/services/Files.h"
#include "engine/text/DigitLabel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"

namespace engine {
namespace {

// jsoncpp throws at a value of the wrong type; our own complaints take the same way out, and no further than
// LoadLayout.
[[noreturn]] void Reject(const std::string& why) { throw std::runtime_error(why); }

// One JSON object. It remembers what was asked for, so that a misspelt key is not passed over in silence.
class Fields {
 public:
  explicit Fields(const Json::Value& object) : object_(object) {
    if (!object.isObject()) Reject("a node must be an object");
  }

  // Does not count as asking: a key that is only tested here is later rejected as unknown.
  bool Has(const char* key) const { return object_.isMember(key); }
  const Json::Value& operator[](const char* key) {
    asked_.insert(key);
    // Through the const reference jsoncpp returns a null value for an absent key and inserts
    // nothing. Converted, null gives 0, false or an empty string, which serves as the default
    // where no other is given.
    return object_[key];
  }
  template <class Reader>
  auto Read(const char* key, Reader reader) -> std::optional<std::invoke_result_t<Reader, const Json::Value&>> {
    if (!Has(key)) return std::nullopt;
    return std::invoke(reader, (*this)[key]);
  }
  void RejectUnknownKeys() const {
    for (const std::string& key : object_.getMemberNames()) {
      if (!asked_.contains(key)) Reject("unknown key " + key);
    }
  }

 private:
  // Only a reference, so the parsed document must outlive this object.
  const Json::Value& object_;
  std::set<std::string> asked_;
};

Vec2 ToPoint(const Json::Value& pair) { return {pair[0].asFloat(), pair[1].asFloat()}; }
Size ToSize(const Json::Value& pair) { return {pair[0].asFloat(), pair[1].asFloat()}; }
Rect ToRect(const Json::Value& four) { return {ToPoint(four), Size(four[2].asFloat(), four[3].asFloat())}; }

Color ToColor(const Json::Value& value) {
  const std::string text = value.asString();
  // std::size counts the terminating null, hence the subtraction: 9 characters with alpha, 7
  // without.
  const bool hasAlpha = text.size() == std::size("#rrggbbaa") - 1;
  if (!text.starts_with('#') || (!hasAlpha && text.size() != std::size("#rrggbb") - 1)) Reject("bad colour " + text);
  std::uint32_t number = 0;
  const char* end = text.data() + text.size();
  // Parsing has to reach the end, so a character that is not a hex digit rejects the colour. Eight
  // digits at most fit the 32 bits.
  if (std::from_chars(text.data() + 1, end, number, 16).ptr != end) Reject("bad colour " + text);
  // For "#11223380" the shift leaves 0x112233 and the mask leaves an alpha of 0x80, which is 128.
  return hasAlpha ? Color::FromRgb(number >> 8).WithAlpha(number & 0xff) : Color::FromRgb(number);
}

Align ToAlign(const Json::Value& value) {
  if (value == "left") return Align::Left;
  if (value == "right") return Align::Right;
  if (value != "center") Reject("bad alignment " + value.asString());
  return Align::Center;
}

TextStyle ReadTextStyle(Fields& fields) {
  TextStyle style{.align = Align::Center, .verticalAlign = VerticalAlign::Center};
  if (fields.Has("font")) style.font = fields["font"].asString();
  style.size = fields.Read("fontSize", &Json::Value::asFloat).value_or(style.size);
  style.align = fields.Read("align", ToAlign).value_or(style.align);
  style.maxWidth = fields["maxWidth"].asFloat();
  if (fields.Has("outline")) style.outline = {ToColor(fields["outline"][0]), fields["outline"][1].asFloat()};
  if (fields.Has("shadow")) style.shadow = {ToColor(fields["shadow"]), {0, -2}};
  return style;
}

Ref<Node> Sliced(const Ref<ImageView>& view, Fields& fields) {
  const Json::Value& slice = fields["slice"];
  // An array gives the insets, true slices with default ones, and false or no key leaves the view
  // as it is. The array test comes first because asBool throws for an array.
  if (slice.isArray() || slice.asBool()) view->SetNineSlice(true, slice.isArray() ? ToRect(slice) : Rect());
  return view;
}

Ref<Node> MakePanel(const Json::Value& size, Fields& fields) {
  return Create<Panel>(ToSize(size), fields.Read("background", ToColor).value_or(color::kClear));
}

Ref<Node> MakeImage(const Json::Value& picture, Fields& fields) {
  return Sliced(Create<ImageView>(picture.asString()), fields);
}

Ref<Node> MakeText(const Json::Value& text, Fields& fields) {
  return Create<Label>(text.asString(), ReadTextStyle(fields));
}

Ref<Node> MakeDigits(const Json::Value& text, Fields& fields) {
  const std::string first = fields.Read("first", &Json::Value::asString).value_or("0");
  return Create<DigitLabel>(text.asString(), fields["strip"].asString(), ToSize(fields["cell"]), first[0]);
}

Ref<Node> MakeButton(const Json::Value& pictures, Fields& fields) {
  const auto button = Create<Button>();
  button->SetPictures(pictures[0].asString(), pictures[1].asString(), pictures[2].asString());
  button->Title().Init(fields["title"].asString(), ReadTextStyle(fields));
  return Sliced(button, fields);
}

Ref<Node> MakeCheckBox(const Json::Value& pictures, Fields& /*fields*/) {
  return Create<CheckBox>(pictures[0].asString(), pictures[1].asString());
}

Ref<Node> MakeBar(const Json::Value& picture, Fields& fields) {
  return Sliced(Create<LoadingBar>(picture.asString(), fields["percent"].asFloat()), fields);
}

Ref<Node> MakeList(const Json::Value& size, Fields& /*fields*/) { return Create<ListView>(ToSize(size)); }

Ref<Node> MakeNode(Fields& fields) {
  static constexpr struct {
    const char* key;
    Ref<Node> (*make)(const Json::Value&, Fields&);
  } kKinds[] = {{"panel", MakePanel},   {"image", MakeImage},       {"text", MakeText}, {"digits", MakeDigits},
                {"button", MakeButton}, {"checkBox", MakeCheckBox}, {"bar", MakeBar},   {"list", MakeList}};
  // The first match in table order decides. A node with both "panel" and "image" becomes a panel,
  // and "image", never asked for, is then rejected as unknown.
  for (const auto& kind : kKinds) {
    if (fields.Has(kind.key)) return kind.make(fields[kind.key], fields);
  }
  Reject("a node of no known kind");
}

void Place(Node& node, Fields& fields) {
  node.SetName(fields["name"].asString());
  // Absent keys are passed as empty optionals. Plain conversion would turn them into a scale of 0
  // or an invisible node.
  node.Place({.z = fields.Read("z", &Json::Value::asInt),
              .tag = fields.Read("tag", &Json::Value::asInt),
              .scale = fields.Read("scale", &Json::Value::asFloat),
              .rotation = fields.Read("rotation", &Json::Value::asFloat),
              .opacity = fields.Read("opacity", &Json::Value::asInt),
              .visible = fields.Read("visible", &Json::Value::asBool)});
  // Without "at" the null value converts to 0, 0.
  node.SetPosition(ToPoint(fields["at"]));
  if (const auto anchor = fields.Read("anchor", ToPoint)) node.SetAnchor(*anchor);
  if (const auto size = fields.Read("size", ToSize)) node.SetContentSize(*size);
  if (const auto color = fields.Read("color", ToColor)) node.SetColor(*color);
  // Must follow the scale, since it negates what the node has by then: 2 becomes -2.
  if (fields["flipX"].asBool()) node.SetScaleX(-node.GetScaleX());
  if (fields["clip"].asBool()) node.SetClipsToBounds(true);
}

Ref<Node> Build(Fields& fields) {
  const Ref<Node> node = MakeNode(fields);
  Place(*node, fields);
  auto* list = dynamic_cast<ListView*>(node.Get());
  for (const Json::Value& description : fields["children"]) {
    Fields childFields(description);
    // The child is finished, its size included, before it is added, because AddItem measures it at
    // once to line up the list.
    const Ref<Node> child = Build(childFields);
    list ? list->AddItem(child) : node->AddChild(child);
  }
  // Has to come last, when the maker, Place and the loop over the children have asked for their
  // keys.
  fields.RejectUnknownKeys();
  return node;
}

Json::Value ParseJson(const std::string& text) {
  Json::Value document;
  std::string errors;
  const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
  if (reader->parse(text.data(), text.data() + text.size(), &document, &errors)) return document;
  // Keeps the parser's message, which can span several lines, on one line of the report.
  std::ranges::replace(errors, '\n', ' ');
  Reject(errors);
}

void Read(const Json::Value& document, Layout& layout) {
  Fields fields(document);
  if (!fields.Has("panel")) Reject("the root must be a panel");
  // Sheets are loaded before Build, so that its picture names can be found as frames in them.
  // Reading them through the same Fields also marks "sheets" as known. Only those that AddSheet
  // accepts are listed.
  for (const Json::Value& sheet : fields["sheets"]) {
    if (FrameCache::Get().AddSheet(sheet.asString())) layout.sheets.push_back(sheet.asString());
  }
  // The cast holds because "panel" is the first kind in MakeNode's table, so a root with that key
  // is made as a Panel.
  layout.root = static_cast<Widget*>(Build(fields).Get());
}

}  // namespace

Layout LoadLayout(std::string_view file) {
  Layout layout{.root = Create<Panel>()};
  const auto text = Files::Get().Read(file);
  if (!text) ReportMissing("layout", file);
  try {
    if (text) Read(ParseJson(*text), layout);
  } catch (const std::exception& error) {
    ReportProblem(fmt::format("corrupt layout {}: {}", file, error.what()));
  }
  return layout;
}

void AddStandIn(Node& root, std::string_view name, Ref<Node> standIn) {
  ReportMissing("layout child", name);
  // Added under the wanted name, so a later Require for the same type and name finds it and does
  // not report again.
  root.AddChild(standIn, {.name = name, .visible = false});
}

}  // namespace engine
