#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

using SaxAttributes = std::map<std::string, std::string, std::less<>>;

// Receives an XML document in reading order, with entities resolved. A member left unset ignores its events.
struct SaxHandler {
  std::function<void(std::string_view name, const SaxAttributes& attributes)> startElement;
  std::function<void(std::string_view name)> endElement;
  // Not called for the white space between elements.
  std::function<void(std::string_view text)> text;
};

// False for a malformed document, of which the handler then sees nothing.
bool ParseXml(std::string_view xml, const SaxHandler& handler);
// The same for a file on the search paths. A missing or corrupt one gives a logged line.
bool ParseXmlFile(std::string_view name, const SaxHandler& handler);

}  // namespace engine
