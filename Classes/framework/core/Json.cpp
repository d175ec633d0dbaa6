/*
 * Wraps the JSON library so that bad input becomes null or an empty optional. The typed readers go
 * through Member, which accepts the null that Parse gives for broken text, so a caller can parse
 * and read with no check between.
 */
#include "framework/core/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace json {

Json::Value Parse(std::string_view text) try {
  const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
  Json::Value root;
  // A failed parse gives a new null, because root may already hold what was read before the error.
  return !text.empty() && reader->parse(text.data(), text.data() + text.size(), &root, nullptr) ? root : Json::Value();
} catch (const Json::Exception&) {  // Nested too deeply.
  return {};
}

std::string Write(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  return Json::writeString(builder, value);
}

const Json::Value& Member(const Json::Value& object, const char* name) {
  return object.isObject() ? object[name] : Json::Value::nullSingleton();
}

std::optional<int> IntMember(const Json::Value& object, const char* name) {
  const Json::Value& member = Member(object, name);
  // A whole real such as 3.0 passes as an int; 3.5, or a number beyond int's range, gives nothing.
  return member.isInt() ? std::optional(member.asInt()) : std::nullopt;
}

std::optional<std::string> TextMember(const Json::Value& object, const char* name) {
  const Json::Value& member = Member(object, name);
  return member.isString() ? std::optional(member.asString()) : std::nullopt;
}

}  // namespace json
