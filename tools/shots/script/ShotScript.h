#pragma once

#include <iosfwd>
#include <optional>
#include <string>

/// Drives a table from a script, one command a line, and prints digests of its state; see docs/physics.md.
/// Stops at the first bad line and returns what is wrong with it.
std::optional<std::string> RunShotScript(std::istream& script, std::ostream& out);
