/*
 * Notes each name in a set and passes only new ones to USResList, so the pool holds one use per
 * name and its destructor gives back exactly that one.
 */
#include "framework/resources/ResAutoPool.h"

#include "engine/widgets/Widget.h"
#include "framework/resources/USResList.h"

ResAutoPool::~ResAutoPool() {
  USResList& registry = *USResList::getInstance();
  for (const std::string& name : images_) registry.removeImgFile(name);
  for (const std::string& name : sheets_) registry.removeListFile(name);
  for (const std::string& name : layouts_) registry.removeUiFile(name);
}

void ResAutoPool::addListFile(const std::string& name) {
  if (sheets_.insert(name).second) USResList::getInstance()->addListFile(name, true);
}

std::string ResAutoPool::addImgFile(const std::string& name) {
  if (name.find(".png") == std::string::npos && name.find(".jpg") == std::string::npos) return {};
  if (images_.insert(name).second) USResList::getInstance()->addImgFile(name, true);
  return name;
}

engine::Ref<engine::Widget> ResAutoPool::addUiFile(const std::string& name) {
  // A second build would add a use that the destructor, with one entry per name, could not give
  // back.
  return layouts_.insert(name).second ? USResList::getInstance()->addUiFile(name) : nullptr;
}
