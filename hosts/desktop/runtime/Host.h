#pragma once

#include <functional>
#include <memory>

#include "app/Launch.h"

namespace desktop {

using ApplicationFactory = std::function<std::unique_ptr<engine::Application>(const LaunchOptions&)>;

// The whole life of the program, from its command line to its exit status.
int Run(int argc, const char* const* argv, const ApplicationFactory& createApplication);

}  // namespace desktop
