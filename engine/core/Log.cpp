/*
 * Formats a message as one prefixed line for standard error or, when a sink is set, hands it there
 * with no prefix or newline.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

struct Output {
  // Recursive, because the sink runs under this lock and may itself call Log on the same thread.
  std::recursive_mutex mutex;
  LogSink sink;
};

std::string_view Prefix(LogLevel level) {
  if (level == LogLevel::Error) return "error: ";
  return level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  auto& output = Immortal<Output>();
  const std::lock_guard lock(output.mutex);
  if (output.sink) return output.sink(level, message);
  const std::string line = fmt::format("{}{}\n", Prefix(level), message);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void SetLogSink(LogSink sink) {
  auto& output = Immortal<Output>();
  const std::lock_guard lock(output.mutex);
  output.sink = std::move(sink);
}

}  // namespace engine
