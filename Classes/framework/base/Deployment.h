#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// What differs from one installation to the next: hosts, ports, keys, salts and what the device reports.
// docs/settings.md lists the keys. The host fills them before the launch; afterwards any thread may read them.
namespace Deployment {

// Takes the `key = value` lines of a file; blank lines and those that begin with '#' or ';' are skipped.
// Returns what is wrong with the file, or nothing.
std::optional<std::string> LoadFile(const std::filesystem::path& path);

// Takes one `key=value`. False when it is not of that form.
bool Assign(std::string_view assignment);

void Set(std::string_view key, std::string_view value);

std::string Text(std::string_view key, std::string_view fallback = {});

// The fallback also stands in for a value that is not a whole number.
int Number(std::string_view key, int fallback = 0);

}  // namespace Deployment
