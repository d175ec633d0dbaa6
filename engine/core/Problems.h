// Faults in the game's own content. Each is logged once, none stops the game, and `--strict` fails on any.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// `kind` is a plain noun: "picture", "sound", "text key", "layout child".
void ReportMissing(std::string_view kind, std::string_view name);

// Anything else that a strict run must not pass over: a corrupt file, a script error.
void ReportProblem(std::string_view description);

// In the order of their first report.
std::vector<std::string> ReportedProblems();
void ForgetProblems();

}  // namespace engine
