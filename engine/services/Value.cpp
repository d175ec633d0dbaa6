/*
 * A value is read by asking the variant for one alternative after another. AsBool and AsInt64
 * settle the cases where going through a double would be wrong and leave the rest to AsDouble,
 * where empty values, lists and maps end as 0. Failed look-ups return references to static empty
 * objects, so look-ups can be chained without tests.
 */
#include "engine/services/Value.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

std::int64_t Truncate(double number) {
  constexpr double kLimit = 0x1p63;
  // Converting a double outside the integer's range is undefined in C++. NaN fails the comparison
  // as well and gives 0; -2.9 gives -2.
  return std::abs(number) < kLimit ? static_cast<std::int64_t>(number) : 0;
}

}  // namespace

Value::Value(ValueList list) : data_(std::make_shared<const ValueList>(std::move(list))) {}

Value::Value(ValueMap map) : data_(std::make_shared<const ValueMap>(std::move(map))) {}

bool Value::AsBool() const {
  // A text is judged by its spelling, so "0.0" is true although AsDouble reads it as 0.
  if (const auto* text = std::get_if<std::string>(&data_)) return !text->empty() && *text != "0" && *text != "false";
  return AsDouble() != 0;
}

std::int64_t Value::AsInt64() const {
  if (const auto* number = std::get_if<std::int64_t>(&data_)) return *number;
  // Not read through a double, which would round integers above 2^53. "12.9" gives 12, and "1e3"
  // gives 1 where AsDouble gives 1000.
  if (const auto* text = std::get_if<std::string>(&data_)) return std::strtoll(text->c_str(), nullptr, 10);
  return Truncate(AsDouble());
}

double Value::AsDouble() const {
  if (const auto* flag = std::get_if<bool>(&data_)) return *flag ? 1 : 0;
  if (const auto* number = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*number);
  if (const auto* number = std::get_if<double>(&data_)) return *number;
  if (const auto* text = std::get_if<std::string>(&data_)) return std::strtod(text->c_str(), nullptr);
  return 0;
}

std::string Value::AsString() const {
  if (const auto* flag = std::get_if<bool>(&data_)) return *flag ? "true" : "false";
  if (const auto* number = std::get_if<std::int64_t>(&data_)) return std::to_string(*number);
  if (const auto* number = std::get_if<double>(&data_)) return fmt::to_string(*number);
  if (const auto* text = std::get_if<std::string>(&data_)) return *text;
  return {};
}

const ValueList& Value::AsList() const {
  static const ValueList kNone;
  const auto* list = std::get_if<SharedList>(&data_);
  // The pointer itself is null in a value that has been moved from.
  return list && *list ? **list : kNone;
}

const ValueMap& Value::AsMap() const {
  static const ValueMap kNone;
  const auto* map = std::get_if<SharedMap>(&data_);
  return map && *map ? **map : kNone;
}

const Value& Value::operator[](std::string_view key) const {
  static const Value kNone;
  const ValueMap& map = AsMap();
  const auto entry = map.find(key);
  // The entry lives in the shared map, so the reference holds only while some copy of this value
  // keeps that map.
  return entry == map.end() ? kNone : entry->second;
}

bool Value::operator==(const Value& other) const {
  // The integer 1 and the real 1.0 are therefore unequal.
  if (GetType() != other.GetType()) return false;
  // The variant would compare the shared pointers by address, and equal lists built separately
  // would differ.
  if (GetType() == Type::List) return AsList() == other.AsList();
  if (GetType() == Type::Map) return AsMap() == other.AsMap();
  return data_ == other.data_;
}

}  // namespace engine
