#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "framework/stage/MapData.h"
#include "framework/stage/StageXml.h"

// Reading and writing champion stage lists. `JxTool` offers these operations under its own name.
struct StageFiles {
  static constexpr std::string_view kFolder = "mapData/";

  // The stages of card `number` by their MapName; empty when its list is missing or damaged. Of two stages with one
  // name the first counts, and one whose card or level is 0 is left out.
  static std::map<std::string, MapData> GetMapList(std::uint32_t number);

  // The bytes of a file in kFolder, through the StageFileSource port; empty when it cannot be read.
  static std::string ReadMapFile(std::string_view name);

  // Attributes that the element lacks leave their fields as they are; the mode and the events are always replaced.
  static void ReadXMLNode(const tinyxml2::XMLElement* stage, MapData& data);
  // Appends the stage to the document. The record holds no score values, so all of them are written as 0.
  static void SaveMap(const MapData& data, tinyxml2::XMLDocument& document);

  // Stage lists are shipped encrypted with the data-file key. Bytes that do not decrypt give an empty text.
  static std::string DecodeMapData(std::string_view bytes);
  static std::string EncodeMapData(std::string_view text);

  // "3_5" for level 5 of card 3.
  static std::string MapName(const MapData& data);
  // The mode's text in a stage file; empty for an unknown mode.
  static const char* ModeName(MapMode mode);

  static std::string PosChangeToStr(MapItemPos pos);
  // A missing number reads as 0.
  static MapItemPos StrChangeToPos(std::string_view text);

  // The "calc" and "event" elements by themselves, for documents that hold them outside a stage list.
  static void ReadStars(const tinyxml2::XMLElement* calc, std::array<MapPuzzleStar, 3>& stars);
  static MapPuzzleEvent ReadEvent(const tinyxml2::XMLElement* event);
  static void SaveStars(const std::array<MapPuzzleStar, 3>& stars, tinyxml2::XMLElement* calc);
  static void SaveEvent(const MapPuzzleEvent& event, tinyxml2::XMLElement* parent);
};
