/*
 * Shows a player's chat as a bubble placed relative to their head, mirrored for the left side.
 * Phrases, texts and watcher news measure their labels first, have AddFrame draw a frame to fit,
 * and then move the labels to the point it returns. They leave after a fixed time, whereas an
 * emoticon leaves when its animation ends. Emoticons also share one static tick that keeps their
 * sounds from piling up.
 */
#include "lobby/chat/ChatBubbles.h"

#include <optional>
#include <utility>

#include "Tool/AnimatePacker.h"
#include "desk/ports/OnlinePorts.h"
#include "framework/base/Charset.h"
#include "framework/base/TickCount.h"
#include "framework/ui/UiKit.h"
#include "lobby/chat/ChatPages.h"

using namespace engine;

namespace {

constexpr float kTextSeconds = 4.5f;
constexpr float kFrameHeight = 64;
constexpr float kFrameMargin = 30;
// Labels are added before their frame, because the frame's size depends on them. This order value
// keeps them on top of it.
constexpr int kTextZ = 1;
constexpr int kLastEmoticon = 27;

TextStyle SpeechStyle() { return {.font = LocFont(), .size = 20, .color = color::kBlack, .align = Align::Center}; }

struct EmoticonFiles {
  int sheet = 0;
  std::string definition, animation;
  int sound = 0;
};

// Emoticons from 16 on have a definition file and a sound of their own, with four to a sheet: 21
// gives sheet 3 + 5 / 4 = 4, "Emo21.xml" and sound 21. Lower ones share a definition per sheet and
// may share sounds: 13 gives sheet 2, "TalkGif13" and sound 6. The number must be at least 1,
// which ShowEmoticon ensures.
EmoticonFiles FilesOf(int number) {
  constexpr int kFirstOfPack = 16, kFirstOfSecondSheet = 10, kPackEmoticonsPerSheet = 4;
  if (number >= kFirstOfPack) {
    return {3 + (number - kFirstOfPack) / kPackEmoticonsPerSheet, FormatText("Emo%02d.xml", number),
            FormatText("Emo%d", number), number};
  }
  constexpr int kSounds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 6, 12, 7};
  const int sheet = number < kFirstOfSecondSheet ? 1 : 2;
  return {sheet, FormatText("EmoticonGif%d.xml", sheet), FormatText("TalkGif%02d", number), kSounds[number - 1]};
}

// A flood of emoticons makes one sound: each keeps the next quiet for as long as that one would play.
bool MaySound(float seconds) {
  static std::optional<std::uint32_t> lastTick;
  const std::uint32_t now = NCLIB::NcGetTickCount();
  // The tick is renewed even when the answer is no, so a steady flood stays quiet until there is a
  // long enough pause.
  const auto previous = std::exchange(lastTick, now);
  // The unsigned difference stays right when the tick counter wraps. It is cut to whole seconds:
  // after 2900 ms an emoticon of 2.5 s is still quiet, as 2 < 2.5.
  return !previous || static_cast<float>((now - *previous) / 1000) >= seconds;
}

}  // namespace

Ref<ChatBubbles> ChatBubbles::create(ChatBubblesType type, bool left, int index, Vec2 position,
                                     const std::string& text1, const std::string& text2) {
  constexpr float kLongTextWidth = 385;
  const auto bubble = Create<ChatBubbles>(left, position);
  // Emoticons return early, since ShowEmoticon sets their name and removal itself. On failure the
  // new bubble is simply dropped.
  if (type == ChatBubblesType::Emoticon) return bubble->ShowEmoticon(index) ? bubble : nullptr;

  if (type == ChatBubblesType::Phrase) {
    bubble->ShowPhrase(index);
  } else if (type == ChatBubblesType::WatcherArrived) {
    bubble->ShowWatcher(text1);
  } else {
    bubble->ShowText(text2, type == ChatBubblesType::LongText ? kLongTextWidth : 0);
  }
  bubble->SetName(ChatPort::kTextNames[!left]);
  bubble->RunAction(act::Sequence(act::Delay(kTextSeconds), act::RemoveSelf()));
  return bubble;
}

void ChatBubbles::ShowPhrase(int index) {
  constexpr Size kBox{380, 80};
  auto* label = Add<Label>({.z = kTextZ}, Loc(chat::PhraseKey(index)), SpeechStyle());
  if (label->GetWidth() <= kBox.width) {
    return label->SetPosition(AddFrame({label->GetWidth() + kFrameMargin, kFrameHeight}));
  }
  label->SetAlign(Align::Center, VerticalAlign::Center);
  label->SetContentSize(kBox);
  // A phrase wider than 380 is fitted into a fixed box. Its offset is set by hand; the size alone
  // would give (165, -68).
  label->SetPosition(AddFrame({kBox.width + kFrameMargin, kBox.height}, {160, -70}));
}

void ChatBubbles::ShowText(const std::string& text, float wrapWidth) {
  constexpr float kOneLine = 40, kPadding = 20;
  auto* label = Add<Label>({.z = kTextZ}, text, SpeechStyle());
  label->SetMaxWidth(wrapWidth);
  const Size size = label->GetContentSize();
  // A text higher than 40 has wrapped and gets 20 of padding: 70 high makes a frame of 90.
  label->SetPosition(
      AddFrame({size.width + kFrameMargin, size.height > kOneLine ? size.height + kPadding : kFrameHeight}));
}

void ChatBubbles::ShowWatcher(const std::string& gbkName) {
  constexpr float kGap = 5;
  auto* name = Add<Label>({.z = kTextZ, .anchor = anchor::kLeft, .color = color::kBlack}, charset::GbkToUtf8(gbkName),
                          kSystemFont, 20);
  auto* news = Add<Label>({.z = kTextZ, .anchor = anchor::kRight}, Loc("KEY_NETGAMECHAT_LOOKONCOME"), SpeechStyle());
  const float width = name->GetWidth() + kGap + news->GetWidth();
  const Vec2 middle = AddFrame({width + kFrameMargin, kFrameHeight});
  // The two labels are anchored at their outer ends, so the pair is centred as a whole with the
  // gap left between them.
  name->SetPosition(middle - Vec2(width / 2, 0));
  news->SetPosition(middle + Vec2(width / 2, 0));
}

// A taller frame grows downwards.
Vec2 ChatBubbles::AddFrame(Size size) {
  // The side near the head stays put as the width grows: a frame 230 wide is centred at 75 and
  // starts at 75 - 115 = -40, one of 130 at 25 - 65 = -40.
  return AddFrame(size, {(size.width - kFrameMargin) / 2 - 25, -60 - (size.height - kFrameHeight) / 2});
}

Vec2 ChatBubbles::AddFrame(Size size, Vec2 offset) {
  constexpr Vec2 kBelowTail{0, -8};
  // The picture is flipped on the left to match the offset that Beside mirrors.
  Add<NineSlice>({.at = Beside(offset)}, "Desk_Talk_Round.png", size, Rect(70, 20, 10, 20))->SetFlippedX(left_);
  return Beside(offset) + kBelowTail;
}

bool ChatBubbles::ShowEmoticon(int number) {
  // Has to come before FilesOf, which uses the number as an index into its sound table.
  if (number < 1 || number > kLastEmoticon) return false;
  const EmoticonFiles files = FilesOf(number);
  addListFile(FormatText("NormalTex.bundle/OtherEffect/EmoticonGif_%d.plist", files.sheet));
  AnimatePacker& packer = *AnimatePacker::getInstance();
  packer.loadAnimations(files.definition);
  const ActionRef animation = packer.getAnimate(files.animation);
  packer.freeAnimations(files.definition);  // The action holds its frames; the cache would hold the sheet for ever.
  if (!animation) return false;

  if (MaySound(animation->GetDuration())) PlaySound(FormatText("Sound.bundle/emoticon_sound_%03d.mp3", files.sound));
  SetName(ChatPort::kEmoticonNames[!left_]);
  Add<Sprite>({.at = Beside({130, -32})})->RunAction(act::Sequence(animation, act::Call([this] {
                                                                     RemoveFromParent();
                                                                   })));
  return true;
}
