#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace test {

// NAME.png in the folder that the environment variable PELMORA_SHOTS names, which is made; nothing when it is not set.
std::optional<std::filesystem::path> ScreenshotPath(std::string_view name);

}  // namespace test
