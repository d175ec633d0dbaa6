#include "framework/base/Deployment.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/io/FileIo.h"

namespace Deployment {
namespace {

struct Table {
  std::mutex mutex;
  std::map<std::string, std::string, std::less<>> values;
};

// Never destroyed: the save thread may still ask for a key while the process ends.
Table& TheTable() {
  static auto* table = new Table;
  return *table;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::optional<std::string> LoadFile(const std::filesystem::path& path) {
  const auto content = engine::ReadWholeFile(path);
  if (!content) return fmt::format("cannot read {}", path.string());

  std::istringstream lines(*content);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::string_view text = Trim(line);
    if (text.empty() || text.starts_with('#') || text.starts_with(';')) continue;
    if (!Assign(text)) return fmt::format("{}:{}: expected key = value", path.string(), number);
  }
  return std::nullopt;
}

bool Assign(std::string_view assignment) {
  const std::size_t equals = assignment.find('=');
  const std::string_view key = Trim(assignment.substr(0, equals));
  if (equals == std::string_view::npos || key.empty()) return false;
  Set(key, Trim(assignment.substr(equals + 1)));
  return true;
}

void Set(std::string_view key, std::string_view value) {
  Table& table = TheTable();
  const std::lock_guard lock(table.mutex);
  table.values[std::string(key)] = value;
}

std::string Text(std::string_view key, std::string_view fallback) {
  Table& table = TheTable();
  const std::lock_guard lock(table.mutex);
  const auto found = table.values.find(key);
  return found == table.values.end() ? std::string(fallback) : found->second;
}

int Number(std::string_view key, int fallback) {
  const std::string text = Text(key);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc{} && end == text.data() + text.size() ? number : fallback;
}

}  // namespace Deployment
