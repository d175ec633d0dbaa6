#include "framework/ui/text/NoticeLayer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "framework/config/Shortcuts.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/ClippingNodeEx.h"
#include "framework/ui/DesignRect.h"
#include "framework/ui/text/Markup.h"

using namespace engine;
using markup::Tag;
using markup::Token;

namespace {

constexpr int kBarZ = 268435455;
constexpr Size kBarSize{760, 40};
constexpr float kBarBelowTop = 100;
constexpr float kPointsPerSecond = 75;
// A notice joins the line before it only while at least this much of that line has still to come in.
constexpr float kJoiningLength = 20;
constexpr std::size_t kLongestFontName = 39;

Weak<NoticeLayer> currentBar;

StringFormat Styled(StringFormat format, const Token& open) {
  if (open.tag == Tag::Color) format.color = Color::FromRgb(static_cast<std::uint32_t>(open.number));
  if (open.tag == Tag::Font) format.fontName = open.text.substr(0, kLongestFontName);
  if (open.tag == Tag::Size) format.size = std::max(0.0f, static_cast<float>(open.number));
  format.bold |= open.tag == Tag::Bold;
  format.italic |= open.tag == Tag::Italic;
  format.underline |= open.tag == Tag::Underline;
  format.strikethrough |= open.tag == Tag::Strikethrough;
  format.link |= open.tag == Tag::Link;
  return format;
}

}  // namespace

void NoticeLayer::showNotice(std::string_view text) {
  Scene* scene = RunningScene();
  if (text.empty() || !scene) return;
  if (!currentBar || currentBar->GetParent() != scene) currentBar = scene->Add<NoticeLayer>({.z = kBarZ});
  currentBar->appendNewNoticeMsg(text);
}

void NoticeLayer::deleteNotice() {
  if (NoticeLayer* bar = std::exchange(currentBar, {})) bar->RemoveFromParent();
}

void NoticeLayer::Init() {
  const Vec2 center = DesignRect::top() - Vec2(0, kBarBelowTop);
  Add<NineSlice>({.at = center}, addImgFile("OtherImage.bundle/OtherImg/NoticeBg.png"), kBarSize);
  clip_ = AddChild(ClippingNodeEx::createPolygon(Rect::Around({}, kBarSize)), {.at = center});
}

void NoticeLayer::appendNewNoticeMsg(std::string_view text) {
  if (!line_ || DistanceLeft() <= kBarSize.width + kJoiningLength) {
    line_ = clip_->Add<Node>({.at = {kBarSize.width / 2, 0}, .anchor = anchor::kLeft});
  }
  parseStringRunAction(text);
}

StringFormat NoticeLayer::GetSelectionCharFormat() { return {.fontName = LocFont().substr(0, kLongestFontName)}; }

void NoticeLayer::parseStringRunAction(std::string_view text) {
  StringToStringFormat(text);
  const float distance = DistanceLeft();
  line_->StopAllActions();
  line_->RunAction(act::Sequence(act::MoveBy(distance / kPointsPerSecond, {-distance, 0}),
                                 act::CallWithNode([this](Node& line) { MoveEnd(line); })));
}

// Images are not shown in notices.
void NoticeLayer::StringToStringFormat(std::string_view text) {
  std::vector<StringFormat> formats{GetSelectionCharFormat()};
  for (const Token& token : markup::Scan(text)) {
    if (token.kind == Token::Kind::Text) appendUIStringWithFormat(token.text, formats.back());
    if (token.kind == Token::Kind::Open && token.tag != Tag::Image) formats.push_back(Styled(formats.back(), token));
    if (token.kind == Token::Kind::Close) formats.pop_back();
  }
}

void NoticeLayer::appendUIStringWithFormat(std::string_view run, const StringFormat& format) {
  const auto* label = line_->Add<Label>({.at = {line_->GetWidth(), 0}, .anchor = anchor::kLeft, .color = format.color},
                                        JxTool::GBKTOUTF8(run), kSystemFont, format.size);
  line_->SetContentSize({line_->GetWidth() + label->GetWidth(), 0});
}

void NoticeLayer::MoveEnd(Node& line) {
  if (&line != line_) return line.RemoveFromParent();
  line_ = nullptr;
  RemoveFromParent();
}

float NoticeLayer::DistanceLeft() const { return kBarSize.width / 2 + line_->GetX() + line_->GetWidth(); }
