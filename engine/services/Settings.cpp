#include "engine/services/Settings.h"

#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "engine/services/Plist.h"

namespace engine {
namespace {

constexpr char kFileName[] = "Settings.plist";

}  // namespace

Settings& Settings::Get() {
  static Settings settings("");
  const std::string folder = Files::Get().WritablePath();
  if (!folder.empty() && settings.path_ != folder + kFileName) settings.Open(folder + kFileName);
  return settings;
}

Settings::Settings(std::string path) { Open(std::move(path)); }

Settings::~Settings() { Flush(); }

void Settings::Open(std::string path) {
  Flush();
  path_ = std::move(path);
  values_ = path_.empty() ? ValueMap() : LoadPlist(path_).AsMap();
  changed_ = false;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  return Read(key, fallback).AsString();
}

Value Settings::Read(std::string_view key, const Value& fallback) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? fallback : entry->second;
}

void Settings::Set(std::string_view key, Value value) {
  if (Has(key) && Read(key, {}) == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

void Settings::Remove(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }

bool Settings::Flush() {
  if (!changed_ || path_.empty()) return true;
  changed_ = !SavePlist(path_, values_);
  if (changed_) LogError("cannot save the settings: {}", path_);
  return !changed_;
}

void Settings::Save(std::string_view key, Value value) {
  Set(key, std::move(value));
  Flush();
}

}  // namespace engine
