/*
 * Serves help texts from two packed containers, which the constructor loads once. A lookup builds
 * its path from the language set at that moment, so a change of language needs no reload.
 */
#include "framework/help/HelpDataManager.h"

#include <fmt/format.h>

#include "engine/core/Problems.h"
#include "engine/services/Files.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/TextTool.h"

namespace {

void Load(FileStream& container, const std::string& file) {
  const std::optional<std::string> image = engine::Files::Get().Read(file);
  // Only a file that was read but does not unpack is reported as corrupt; one that gave no bytes
  // object is passed over here.
  if (image && !container.initWithData(image->data(), image->size()))
    engine::ReportProblem("corrupt help file: " + file);
}

std::string TextOf(const FileStream& container, std::string_view key) {
  const std::string path = fmt::format("{}/{}.txt", GameConfig::getInstance()->GetLocLanguage(), key);
  std::size_t size = 0;
  const std::uint8_t* bytes = container.getFileData(path, &size);
  // An entry that exists but is empty counts as missing too.
  if (size == 0) {
    engine::ReportMissing("help text", path);
    return "请在helpconfig.data文件中添加" + path;
  }
  // Pairs go first, so "\r\n" ends as one line feed; replacing lone returns first would make two
  // of it.
  return TextTool::ReplaceAllDistinct(TextTool::ReplaceAllDistinct(wire::AsText({bytes, size}), "\r\n", "\n"), "\r",
                                      "\n");
}

}  // namespace

HelpDataManager::HelpDataManager() {
  Load(help_, "String.bundle/helpconfig.data");
  Load(champion_, "championhelp.data");
}

std::string HelpDataManager::getHelpData(std::string_view key) const { return TextOf(help_, key); }

std::string HelpDataManager::getChampionData(std::string_view key) const { return TextOf(champion_, key); }
