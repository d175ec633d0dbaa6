/*
 * Fetches a numbered stage file through the resource port, decrypts it, parses the XML and returns
 * its stages keyed by MapName. A missing port or a failed decryption leaves an empty text, which
 * does not parse, so the caller gets an empty map and no error.
 */
#include <fmt/core.h>
#include <tinyxml2.h>

#include "framework/base/Port.h"
#include "framework/base/Xxtea.h"
#include "framework/stage/StageFiles.h"
#include "framework/stage/ports/StageFileSource.h"

std::map<std::string, MapData> StageFiles::GetMapList(std::uint32_t number) {
  const std::string text = DecodeMapData(ReadMapFile(fmt::format("{:02}.xml", number)));
  tinyxml2::XMLDocument document;
  if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return {};

  std::map<std::string, MapData> stages;
  for (const tinyxml2::XMLElement* stage : stage_xml::Stages(document)) {
    MapData data;
    ReadXMLNode(stage, data);
    // Both ids must be nonzero for a stage to be listed. With a repeated pair of ids, emplace
    // keeps the first.
    if (data.celebrityId != 0 && data.lvId != 0) stages.emplace(MapName(data), data);
  }
  return stages;
}

std::string StageFiles::ReadMapFile(std::string_view name) {
  StageFileSource* source = Port<StageFileSource>::Get();
  return source ? source->ReadResource(std::string(kFolder).append(name)) : std::string();
}

std::string StageFiles::DecodeMapData(std::string_view bytes) {
  return xxtea::Decrypt(bytes, xxtea::DataFileKey()).value_or("");
}

std::string StageFiles::EncodeMapData(std::string_view text) { return xxtea::Encrypt(text, xxtea::DataFileKey()); }
