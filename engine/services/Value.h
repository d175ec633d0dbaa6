#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

// A loosely typed, immutable value: a notification's payload, a setting, a node of a property list. Lists and maps are
// shared between copies, so copying is cheap.
//
// Reading never fails. Scalars convert into each other ("12" reads as 12, 12 as "12"); anything else reads as zero,
// false or empty. So `sheet["metadata"]["textureFileName"].AsString()` is safe on any input.
class Value {
 public:
  enum class Type { Empty, Bool, Integer, Real, Text, List, Map };

  Value() = default;
  Value(bool flag) : data_(flag) {}
  Value(std::integral auto number) : data_(static_cast<std::int64_t>(number)) {}
  Value(std::floating_point auto number) : data_(static_cast<double>(number)) {}
  Value(const char* text) : data_(std::string(text)) {}
  Value(std::string text) : data_(std::move(text)) {}
  Value(std::string_view text) : data_(std::string(text)) {}
  Value(ValueList list);
  Value(ValueMap map);
  Value(const void*) = delete;  // A pointer would silently become a bool.

  Type GetType() const { return static_cast<Type>(data_.index()); }
  bool IsEmpty() const { return GetType() == Type::Empty; }

  // A text is false when it is "", "0" or "false".
  bool AsBool() const;
  // The low 32 bits of AsInt64.
  int AsInt() const { return static_cast<int>(AsInt64()); }
  // Reals are truncated; a text gives the number it starts with.
  std::int64_t AsInt64() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  double AsDouble() const;
  std::string AsString() const;
  const ValueList& AsList() const;
  const ValueMap& AsMap() const;

  // Whether this is a map that holds the key.
  bool Has(std::string_view key) const { return AsMap().contains(key); }
  // The map's entry, or an empty value.
  const Value& operator[](std::string_view key) const;

  // Equal type and equal content.
  bool operator==(const Value& other) const;

 private:
  using SharedList = std::shared_ptr<const ValueList>;
  using SharedMap = std::shared_ptr<const ValueMap>;

  // In the order of Type.
  std::variant<std::monostate, bool, std::int64_t, double, std::string, SharedList, SharedMap> data_;
};

}  // namespace engine
