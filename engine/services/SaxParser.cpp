/*
 * The text is first parsed into a whole tinyxml2 tree, and only then is that tree walked, each
 * visit becoming one call to the handler. A handler therefore never has to undo the effects of
 * half a document. ParseXmlFile puts the reading and the reporting around ParseXml.
 */
#include "engine/services/SaxParser.h"

#include <tinyxml2.h>

#include "engine/core/Problems.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

class Forwarder : public tinyxml2::XMLVisitor {
 public:
  explicit Forwarder(const SaxHandler& handler) : handler_(handler) {}

  bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* attribute) override {
    SaxAttributes attributes;
    for (; attribute; attribute = attribute->Next()) attributes.emplace(attribute->Name(), attribute->Value());
    // Calling an unset std::function throws, hence the test before each call.
    if (handler_.startElement) handler_.startElement(element.Name(), attributes);
    // False would make tinyxml2 skip the element's children.
    return true;
  }

  bool VisitExit(const tinyxml2::XMLElement& element) override {
    if (handler_.endElement) handler_.endElement(element.Name());
    return true;
  }

  bool Visit(const tinyxml2::XMLText& text) override {
    if (handler_.text) handler_.text(text.Value());
    return true;
  }

 private:
  // Only a reference, so the handler must outlive the walk.
  const SaxHandler& handler_;
};

}  // namespace

bool ParseXml(std::string_view xml, const SaxHandler& handler) {
  tinyxml2::XMLDocument document;
  // A document that holds nothing but a comment parses, yet has no root element.
  if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) return false;
  Forwarder forwarder(handler);
  return document.Accept(&forwarder);
}

bool ParseXmlFile(std::string_view name, const SaxHandler& handler) {
  const std::optional<std::string> xml = Files::Get().Read(name);
  if (xml && ParseXml(*xml, handler)) return true;
  xml ? ReportProblem("corrupt XML file: " + std::string(name)) : ReportMissing("XML file", name);
  return false;
}

}  // namespace engine
