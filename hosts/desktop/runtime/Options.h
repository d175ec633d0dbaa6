#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Geometry.h"

namespace desktop {

struct Options {
  engine::Size size{1136, 640};
  bool fullscreen = false;
  std::string userFolder;
  std::string configFile;
  std::vector<std::string> assignments;
  std::string url;
  bool headless = false;
  std::optional<double> speed;
  bool strict = false;
  bool console = false;
};

enum class ExitStatus { Success = 0, Failure = 1, BadUsage = 2 };

// The options, or the status to end with once help, the version or an error has been printed.
std::variant<Options, ExitStatus> ParseOptions(int argc, const char* const* argv);

}  // namespace desktop
