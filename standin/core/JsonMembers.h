#pragma once

// JSON for any struct that names its members once:
//
//   static void Members(auto& io, auto& self) { io("id", self.id)("name", self.name); }
//
// Members are numbers, enums, texts, such structs, and vectors, sets and number-keyed maps of them. Reading replaces
// the members that the JSON has and throws on one that the struct lacks, so a misspelt name does not go unnoticed.

#include <json/value.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace standin {

// Throws for a text that is not JSON. Comments are allowed.
Json::Value ParseJson(std::string_view text);
// On one line.
std::string JsonText(const Json::Value& value);

template <class T>
Json::Value ToJson(const T& value);
template <class T>
void FromJson(const Json::Value& json, T& value);

struct MemberWriter {
  Json::Value json{Json::objectValue};

  MemberWriter& operator()(const char* name, const auto& member) {
    json[name] = ToJson(member);
    return *this;
  }
};

struct MemberReader {
  Json::Value unread;

  MemberReader& operator()(const char* name, auto& member) {
    if (Json::Value json; unread.removeMember(name, &json)) FromJson(json, member);
    return *this;
  }
};

template <class T>
Json::Value ToJson(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (requires { typename T::mapped_type; }) {
    Json::Value json(Json::objectValue);
    for (const auto& [key, element] : value) json[std::to_string(key)] = ToJson(element);
    return json;
  } else if constexpr (requires { value.begin(); }) {
    Json::Value json(Json::arrayValue);
    for (const auto& element : value) json.append(ToJson(element));
    return json;
  } else {
    MemberWriter writer;
    T::Members(writer, value);
    return writer.json;
  }
}

template <class T>
T FromJson(const Json::Value& json) {
  T value{};
  FromJson(json, value);
  return value;
}

template <class T>
void FromJson(const Json::Value& json, T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    value = json.asString();
  } else if constexpr (std::is_floating_point_v<T>) {
    value = json.asDouble();
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    value = static_cast<T>(json.asInt64());
  } else if constexpr (requires { typename T::mapped_type; }) {
    value.clear();
    for (const auto& key : json.getMemberNames())
      FromJson(json[key], value[static_cast<typename T::key_type>(std::stoll(key))]);
  } else if constexpr (requires { value.begin(); }) {
    value.clear();
    for (const auto& element : json) value.insert(value.end(), FromJson<typename T::value_type>(element));
  } else {
    MemberReader reader{json};
    T::Members(reader, value);
    if (!reader.unread.empty()) throw std::runtime_error("unknown member " + reader.unread.getMemberNames().front());
  }
}

}  // namespace standin
