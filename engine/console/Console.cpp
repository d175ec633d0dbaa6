/*
 * Runs one line of text as a command. Execute splits off the first word, finds it in a table and
 * hands the rest to the member function listed there. Commands that send input go through Input
 * and then run a frame, so their effect can show before the next command. Others steer the frame
 * loop or return a description as output. Failures come back as text in the Answer and are not
 * thrown.
 */
#include "engine/console/Console.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/console/Captions.h"
#include "engine/console/Targets.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/services/Settings.h"

namespace engine {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  // When all is blank the search gives npos, which min turns into the full length. The text is
  // then empty, and below npos + 1 wraps to 0, which keeps it so.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// The first word, and the rest.
std::pair<std::string_view, std::string_view> Split(std::string_view text) {
  // A leading blank would make the first word empty, so callers pass trimmed text. "tap Play Now"
  // gives "tap" and "Play Now"; blanks inside the rest survive, so targets may contain them.
  const std::size_t end = std::min(text.find_first_of(" \t"), text.size());
  return {text.substr(0, end), Trimmed(text.substr(end))};
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, which rejects "12px". An empty text fails in from_chars, while
  // "inf" and "nan" parse as floats and are turned down by isfinite.
  const bool whole = error == std::errc() && end == text.data() + text.size();
  return whole && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// Takes exactly two numbers: in "10 20 30" the second part is "20 30", which does not parse as
// one.
std::optional<Vec2> ParsePoint(std::string_view text) {
  const auto [first, second] = Split(text);
  const auto x = ParseNumber<float>(first), y = ParseNumber<float>(second);
  return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

template <class... Args>
Console::Answer Failure(fmt::format_string<Args...> format, Args&&... args) {
  return {.error = fmt::format(format, std::forward<Args>(args)...)};
}

}  // namespace

Console::Answer Console::Execute(std::string_view line) {
  static constexpr std::pair<std::string_view, Answer (Console::*)(std::string_view)> kCommands[] = {
      {"tap", &Console::Tap},
      {"press", &Console::Press},
      {"move", &Console::Move},
      {"release", &Console::Release},
      {"type", &Console::Type},
      {"key", &Console::PressKey},
      {"wait", &Console::Wait},
      {"until", &Console::Until},
      {"tree", &Console::Tree},
      {"captions", &Console::Captions},
      {"screenshot", &Console::Screenshot},
      {"saved", &Console::Saved},
      {"background", &Console::Background},
      {"foreground", &Console::Foreground},
      {"quit", &Console::Quit},
  };
  // Both parts are views into `line`, so they last only as long as the caller's text.
  const auto [word, rest] = Split(Trimmed(line));
  // A blank line does nothing and counts as success.
  if (word.empty()) return {};
  for (const auto& [name, run] : kCommands) {
    if (name == word) return (this->*run)(rest);
  }
  return Failure("unknown command \"{}\"", word);
}

Console::Answer Console::AfterOneFrame() {
  loop_.RunFrames(1);
  return {};
}

// No frame passes between touch and release, so a target that is on the move cannot slip away.
Console::Answer Console::Tap(std::string_view where) {
  auto point = ParsePoint(where);
  // Coordinates win over names: "120 80" is always a place, even if a node bears that name. Only a
  // target that is looked up must be visible.
  if (const auto target = point ? std::nullopt : FindTarget(where)) point = target->box.Center();
  if (!point) return Failure("\"{}\" is not visible", where);
  Input::Get().Press(*point);
  // Sends the release and runs the single frame in which both halves of the tap arrive.
  return Release({});
}

Console::Answer Console::Press(std::string_view point) {
  const auto location = ParsePoint(point);
  if (!location) return Failure("press takes X Y");
  Input::Get().Press(*location);
  return AfterOneFrame();
}

Console::Answer Console::Move(std::string_view point) {
  const auto location = ParsePoint(point);
  if (!location) return Failure("move takes X Y");
  Input::Get().Move(*location);
  return AfterOneFrame();
}

Console::Answer Console::Release(std::string_view) {
  Input::Get().Release();
  return AfterOneFrame();
}

Console::Answer Console::Type(std::string_view text) {
  // Checked first, so that a script learns that its text had nowhere to go.
  if (!Input::Get().GetTextFocus()) return Failure("no text field has the keyboard");
  Input::Get().Type(text);
  return AfterOneFrame();
}

Console::Answer Console::PressKey(std::string_view name) {
  constexpr std::pair<std::string_view, Key> kKeys[] = {
      {"back", Key::Back}, {"return", Key::Return}, {"backspace", Key::Backspace}};
  for (const auto& [keyName, key] : kKeys) {
    if (keyName != name) continue;
    Input::Get().PressKey(key);
    return AfterOneFrame();
  }
  return Failure("unknown key \"{}\"", name);
}

Console::Answer Console::Wait(std::string_view frames) {
  const auto count = ParseNumber<int>(frames);
  // Zero is allowed and asks for no frames.
  if (!count || *count < 0) return Failure("wait takes a number of frames");
  loop_.RunFrames(*count);
  return {};
}

Console::Answer Console::Until(std::string_view target) {
  if (target.empty()) return Failure("until takes a target");
  // While a scene change is under way a match does not count, as it might belong to the scene
  // about to go. The lambda keeps a view of the target, which is sound because RunUntil is done
  // with it before this call returns.
  const auto appeared = [target] { return !Director::Get().IsChangingScene() && FindTarget(target); };
  // Gives up after kMostFramesUntil frames, so a target that never comes ends in an error and not
  // in an endless wait.
  return loop_.RunUntil(appeared, kMostFramesUntil) ? Answer() : Failure("\"{}\" did not appear", target);
}

Console::Answer Console::Tree(std::string_view) { return {.output = DescribeVisibleNodes()}; }

Console::Answer Console::Captions(std::string_view) { return {.output = DescribeCrampedCaptions()}; }

Console::Answer Console::Screenshot(std::string_view file) {
  return Director::Get().CaptureFrame().Save(std::string(file)) ? Answer() : Failure("cannot write \"{}\"", file);
}

Console::Answer Console::Saved(std::string_view) {
  return Settings::Get().Flush() ? Answer() : Failure("the settings could not be saved");
}

Console::Answer Console::Background(std::string_view) {
  loop_.EnterBackground();
  return {};
}

Console::Answer Console::Foreground(std::string_view) {
  loop_.EnterForeground();
  return {};
}

Console::Answer Console::Quit(std::string_view) {
  loop_.Quit();
  return {};
}

}  // namespace engine
