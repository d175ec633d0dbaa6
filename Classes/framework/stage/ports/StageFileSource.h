#pragma once

#include <string>

// Where stage lists and ball layouts come from. The game reads them from its search paths.
class StageFileSource {
 public:
  // The bytes of a file of the resource tree, such as "mapData/33.xml"; empty when it cannot be read.
  virtual std::string ReadResource(const std::string& path) = 0;

 protected:
  ~StageFileSource() = default;
};
