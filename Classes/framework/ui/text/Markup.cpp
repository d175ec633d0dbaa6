#include "framework/ui/text/Markup.h"

#include <charconv>

namespace markup {
namespace {

using Kind = Token::Kind;

constexpr std::string_view kTagNames[] = {"img", "color", "font", "size", "b", "i", "u", "s", "url"};

std::string_view NameOf(Tag tag) { return kTagNames[static_cast<int>(tag)]; }

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text, int base = 10) {
  if (text.starts_with('+')) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// "left" or "left<separator>right".
struct Pair {
  Pair(std::string_view text, char separator) : left(text.substr(0, text.find(separator))) {
    if (left.size() < text.size()) right = text.substr(left.size() + 1);
  }

  std::string_view left;
  std::optional<std::string_view> right;
};

// The tag's number (0 when it has none), or nothing when the argument does not suit the tag.
std::optional<std::int64_t> ReadArgument(Tag tag, std::optional<std::string_view> argument) {
  if (tag == Tag::Link) return 0;
  const bool needsArgument = tag == Tag::Color || tag == Tag::Size || tag == Tag::Font;
  if (needsArgument != argument.has_value()) return std::nullopt;
  if (tag == Tag::Size) return ParseNumber<std::int32_t>(*argument);
  if (tag != Tag::Color) return 0;
  if (!argument->starts_with('#')) return std::nullopt;
  return ParseNumber<std::uint32_t>(argument->substr(1), 16);
}

struct RawMode {
  std::int32_t depth = 0;  // 0 is off; below 0 never ends
  std::uint32_t honoured = 0;

  bool Honours(Tag tag) const { return depth == 0 || (honoured >> static_cast<int>(tag) & 1) != 0; }
};

std::optional<RawMode> ReadRawMode(std::string_view body) {
  if (body == "d" || body == "D") return RawMode{.depth = 1};
  if (!body.starts_with("d=")) return std::nullopt;
  const Pair numbers(body.substr(2), ',');
  const auto depth = ParseNumber<std::int64_t>(numbers.left);
  const auto honoured = ParseNumber<std::int64_t>(numbers.right.value_or("0"));
  if (!depth || !honoured) return std::nullopt;
  return RawMode{static_cast<std::int32_t>(*depth), static_cast<std::uint32_t>(*honoured)};
}

class Scanner {
 public:
  explicit Scanner(std::string_view source) : source_(source) {}

  std::vector<Token> Run() {
    for (auto start = source_.find('['); start != std::string_view::npos; start = source_.find('[', start + 1)) {
      const auto end = source_.find_first_of("[]", start + 1);
      if (end == std::string_view::npos || source_[end] == '[') continue;
      if (const auto token = ReadTag(source_.substr(start + 1, end - start - 1))) Accept(*token, start, end + 1);
    }
    AddText(source_.substr(runStart_));
    return std::move(tokens_);
  }

 private:
  // `body` is what stands between the brackets.
  std::optional<Token> ReadTag(std::string_view body) {
    if (body == "/d") return LeaveRawMode();
    if (body.starts_with('/')) return Close(body.substr(1));
    if (const auto token = Open(Pair(body, '='))) return token;
    return EnterRawMode(body);
  }

  std::optional<Token> Open(const Pair& body) {
    for (std::size_t i = 0; i < std::size(kTagNames); ++i) {
      const auto tag = static_cast<Tag>(i);
      if (body.left != NameOf(tag) || !raw_.Honours(tag)) continue;
      const auto number = ReadArgument(tag, body.right);
      if (!number) break;
      open_.push_back(tag);
      return Token{Kind::Open, tag, body.right.value_or(""), *number};
    }
    return std::nullopt;
  }

  std::optional<Token> Close(std::string_view name) {
    if (open_.empty() || name != NameOf(open_.back()) || !raw_.Honours(open_.back())) return std::nullopt;
    const Tag tag = open_.back();
    open_.pop_back();
    return Token{tag == Tag::Image ? Kind::Image : Kind::Close, tag};
  }

  std::optional<Token> EnterRawMode(std::string_view body) {
    const auto mode = ReadRawMode(body);
    if (raw_.depth != 0 || !mode) return std::nullopt;
    raw_ = *mode;
    return Token{Kind::RawEdge};
  }

  std::optional<Token> LeaveRawMode() {
    if (raw_.depth <= 0 || --raw_.depth > 0) return std::nullopt;
    return Token{Kind::RawEdge};
  }

  void Accept(Token token, std::size_t start, std::size_t end) {
    const std::string_view run = source_.substr(runStart_, start - runStart_);
    if (token.kind == Kind::Image) {
      token.text = run;
    } else {
      AddText(run);
    }
    tokens_.push_back(token);
    runStart_ = end;
  }

  void AddText(std::string_view text) {
    if (!text.empty()) tokens_.push_back({.kind = Kind::Text, .text = text});
  }

  std::string_view source_;
  std::size_t runStart_ = 0;
  std::vector<Tag> open_;
  RawMode raw_;
  std::vector<Token> tokens_;
};

}  // namespace

std::vector<Token> Scan(std::string_view source) { return Scanner(source).Run(); }

std::optional<ImageSize> ParseImageSize(std::string_view content) {
  const Pair numbers(content, ',');
  const auto width = ParseNumber<std::uint32_t>(numbers.left);
  const auto height = numbers.right ? ParseNumber<std::uint32_t>(*numbers.right) : std::nullopt;
  if (!width || (numbers.right && !height)) return std::nullopt;
  return ImageSize{*width, height};
}

}  // namespace markup
