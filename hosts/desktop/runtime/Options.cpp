/*
 * Turns the command line into Options, or into the status to end with. Describe ties the parser to
 * the fields of one Options by reference, so that object must stay in place until parsing is over.
 * ParseSize and CheckSpeed run during the parse and throw the library's own validation error, so a
 * bad value takes the same way out as an unknown option.
 */
#include "hosts/desktop/runtime/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/core/Log.h"
#include "hosts/desktop/runtime/Folders.h"

namespace desktop {
namespace {

engine::Size ParseSize(const std::string& text) {
  constexpr int kShortestSide = 64, kLongestSide = 8192;
  const auto fits = [](int side) { return side >= kShortestSide && side <= kLongestSide; };
  int width = 0, height = 0;
  char extra = 0;
  // The count must be exactly 2: "800x600" gives 2, while "800x600px" gives 3 because %c takes the
  // p. Five digits at most keep the numbers within an int; "123456x600" stops at the 6, where an x
  // is due, and gives 1.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) == 2 && fits(width) && fits(height)) {
    return {width, height};
  }
  throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kShortestSide, kLongestSide));
}

double CheckSpeed(double speed) {
  constexpr double kSlowest = 0.01;
  // Zero passes as the unlimited speed. 0.005, negative numbers and NaN fail both comparisons and
  // are refused.
  if (speed == 0 || speed >= kSlowest) return speed;
  throw CLI::ValidationError("--speed", fmt::format("expected 0, or {} or more", kSlowest));
}

void Describe(CLI::App& parser, Options& options) {
  const auto takeSize = [&options](const std::string& text) { options.size = ParseSize(text); };
  const auto takeSpeed = [&options](double speed) { options.speed = CheckSpeed(speed); };
  // Options copy these defaults when they are added, so this has to come first. With it the last
  // of a repeated option counts: "--size 800x600 --size 1280x720" gives 1280 by 720.
  parser.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  parser.set_version_flag("--version", "Pelmora " PELMORA_VERSION);
  parser.add_option_function<std::string>("--size", takeSize, "The window's size in pixels")->type_name("WxH");
  parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  parser
      .add_option("--user-dir", options.userFolder,
                  fmt::format("The writable folder (default: $XDG_DATA_HOME/pelmora, or ~/.local/share/pelmora when "
                              "that is unset; here {})",
                              DefaultUserFolder().empty() ? "none" : DefaultUserFolder().string()))
      ->type_name("DIR");
  parser.add_option("--config", options.configFile, "Read deployment settings from a file")->type_name("FILE");
  // Every --set takes a single value, so it does not swallow the words after it, and repeated ones
  // are all kept instead of only the last.
  parser.add_option("--set", options.assignments, "One deployment setting, which overrides the file's")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  parser.add_option("--url", options.url, "The launch URL")->type_name("URL");
  parser.add_flag("--headless", options.headless, "Use no display and no sound device");
  parser.add_option_function<double>("--speed", takeSpeed, "N frames in the time of one; 0 is as fast as possible")
      ->type_name("N");
  parser.add_flag("--strict", options.strict, "End with status 1 if a resource was missing or a script failed");
  parser.add_flag("--console", options.console, "Take debug commands on standard input");
}

}  // namespace

std::variant<Options, ExitStatus> ParseOptions(int argc, const char* const* argv) {
  Options options;
  CLI::App parser("Pelmora: 8-ball and snooker. The mouse is the finger, and Esc the back key.", "pelmora");
  Describe(parser, options);
  // The library throws for help and version too. Its Success is a kind of ParseError, so it must
  // be caught first, or asking for help would end as bad usage.
  try {
    parser.parse(argc, argv);
    return options;
  } catch (const CLI::Success& helpOrVersion) {
    parser.exit(helpOrVersion);
    return ExitStatus::Success;
  } catch (const CLI::ParseError& error) {
    engine::LogError("{}", error.what());
    return ExitStatus::BadUsage;
  }
}

}  // namespace desktop
