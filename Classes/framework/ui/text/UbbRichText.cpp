#include "framework/ui/text/UbbRichText.h"

#include <algorithm>

#include "engine/render/FrameCache.h"
#include "engine/render/Sprite.h"
#include "framework/config/Shortcuts.h"
#include "framework/ui/text/Markup.h"

using namespace engine;
using markup::Tag;
using markup::Token;

namespace {

constexpr std::size_t kLongestImageName = 255;
constexpr std::int64_t kFirstSizeInPoints = 8;
// Bold is an outline in the text's own colour, a point for each of these in the font size.
constexpr int kSizePerBoldPoint = 20;
constexpr int kWidestBoldOutline = 2;

int FontSize(std::int64_t number) {
  return static_cast<int>(number >= kFirstSizeInPoints ? number : std::max<std::int64_t>(0, 3 * number + 8));
}

UbbTextConfig Styled(UbbTextConfig style, const Token& open) {
  if (open.tag == Tag::Link) return {};
  if (open.tag == Tag::Color) style.color = Color::FromRgb(static_cast<std::uint32_t>(open.number));
  if (open.tag == Tag::Size) style.fontSize = FontSize(open.number);
  if (open.tag == Tag::Bold) style.bold = true;
  return style;
}

UbbImgConfig ReadImage(std::string_view content) {
  if (const auto size = markup::ParseImageSize(content)) return {"", size->width, size->height.value_or(0)};
  return {std::string(content.substr(0, kLongestImageName))};
}

class Parser {
 public:
  explicit Parser(std::string_view source) : source_(source), tokens_(markup::Scan(source)) {}

  UbbRichText::Configs Run() {
    for (std::size_t i = 0; i < tokens_.size(); ++i) {
      const Token& token = tokens_[i];
      if (token.kind == Token::Kind::Text) AddText(i);
      if (token.kind == Token::Kind::Image) configs_.push_back(ReadImage(token.text));
      if (token.kind == Token::Kind::Open && token.tag != Tag::Image) styles_.push_back(Styled(styles_.back(), token));
      if (token.kind == Token::Kind::Close) styles_.pop_back();
    }
    return std::move(configs_);
  }

 private:
  void AddText(std::size_t index) {
    const auto isOpening = [this](std::size_t i) { return i < tokens_.size() && tokens_[i].kind == Token::Kind::Open; };
    std::string_view text = tokens_[index].text;
    if (index > 0 && !isOpening(index - 1) && BreakAt(text.front())) text.remove_prefix(1);
    UbbTextConfig config = styles_.back();
    config.text = text;
    UbbRichText::splitTextConfig(config, configs_);
    if (isOpening(index + 1) && !text.empty()) BreakAt(text.back());
  }

  // `character` is a place in the source.
  bool BreakAt(const char& character) {
    return UbbRichText::addNewLineConfig({&character, source_.data() + source_.size()}, configs_);
  }

  std::string_view source_;
  std::vector<Token> tokens_;
  std::vector<UbbTextConfig> styles_{UbbTextConfig()};
  UbbRichText::Configs configs_;
};

}  // namespace

Ref<UbbRichText> UbbRichText::create() { return Create<UbbRichText>(); }

Ref<UbbRichText> UbbRichText::createWithUbbString(std::string_view text) {
  return createWithUbbConfigs(parseUbbString(text));
}

Ref<UbbRichText> UbbRichText::createWithUbbConfigs(const Configs& configs) {
  auto widget = create();
  int tag = 0;
  for (const UbbConfig& config : configs) std::visit([&](const auto& each) { widget->Append(each, tag++); }, config);
  return widget;
}

UbbRichText::Configs UbbRichText::parseUbbString(std::string_view text) { return Parser(text).Run(); }

void UbbRichText::splitTextConfig(const UbbTextConfig& config, Configs& configs) {
  for (std::size_t begin = 0; begin < config.text.size();) {
    const std::size_t end = std::min(config.text.find('\n', begin), config.text.size());
    const UbbTextConfig piece{config.text.substr(begin, end - begin), config.fontSize, config.bold, config.color};
    if (!piece.text.empty()) configs.push_back(piece);
    begin = end + 1;
  }
}

bool UbbRichText::addNewLineConfig(std::string_view rest, Configs& configs) {
  if (rest.size() < 2 || rest.front() != '\n') return false;
  configs.push_back(UbbNewLineConfig());
  return true;
}

void UbbRichText::test() {
  parseUbbString("[size=22]abcd[/size][b][size=24]efgh[/size][/b][color=#111111]ijklmno[/color]");
  parseUbbString("[b]abcdefghijkl[img]1[/img]mnopqrstuvwxyz[/b]");
  parseUbbString("[d]a[b]c[/b][/d]\n[url=page]go[/url]");
}

void UbbRichText::Append(const UbbTextConfig& config, int tag) {
  TextStyle style{.font = LocFont(), .size = static_cast<float>(config.fontSize), .color = config.color};
  if (config.bold && config.fontSize > kSizePerBoldPoint) {
    const int width = std::min(config.fontSize / kSizePerBoldPoint, kWidestBoldOutline);
    style.outline = {config.color, static_cast<float>(width)};
  }
  AddText(config.text, style, tag);
}

void UbbRichText::Append(const UbbImgConfig& config, int tag) {
  if (!config.name.empty() && HasPicture(config.name)) AddNode(Create<Sprite>(config.name), tag);
}
