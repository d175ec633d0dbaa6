/*
 * Collects distinct problem descriptions in a list behind a mutex and logs each as an error when
 * it is first added.
 */
#include "engine/core/Problems.h"

#include <algorithm>
#include <mutex>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Record {
  std::mutex mutex;
  std::vector<std::string> problems;
};

bool RecordIfNew(std::string_view description) {
  auto& record = Immortal<Record>();
  const std::lock_guard lock(record.mutex);
  if (std::ranges::find(record.problems, description) != record.problems.end()) return false;
  record.problems.emplace_back(description);
  return true;
}

}  // namespace

void ReportMissing(std::string_view kind, std::string_view name) {
  ReportProblem(fmt::format("missing {}: {}", kind, name));
}

void ReportProblem(std::string_view description) {
  // RecordIfNew has let go of the mutex by now, so a log sink may call ReportedProblems without
  // deadlock.
  if (RecordIfNew(description)) Log(LogLevel::Error, description);
}

std::vector<std::string> ReportedProblems() {
  auto& record = Immortal<Record>();
  const std::lock_guard lock(record.mutex);
  return record.problems;
}

// A description reported earlier counts as new after this and is logged again.
void ForgetProblems() {
  auto& record = Immortal<Record>();
  const std::lock_guard lock(record.mutex);
  record.problems.clear();
}

}  // namespace engine
