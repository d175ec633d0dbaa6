/*
 * Wraps jsoncpp's reader and writer, turning a failed parse into an exception that callers such as
 * the console can report.
 */
#include "standin/core/JsonMembers.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace standin {

Json::Value ParseJson(std::string_view text) {
  const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
  Json::Value value;
  if (!reader->parse(text.data(), text.data() + text.size(), &value, nullptr))
    throw std::runtime_error("malformed JSON");
  return value;
}

std::string JsonText(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  // Without this the writer would escape characters outside ASCII.
  builder["emitUTF8"] = true;
  return Json::writeString(builder, value);
}

}  // namespace standin
