#pragma once

#include <thread>

#include "standin/World.h"

namespace standin {

// The test controls: takes a command a line from standard input and answers each with one line, "ok" and perhaps a
// value or "error: why". The end of the input stops the servers, so they never outlive their test. See
// docs/protocol.md.
class ControlConsole {
 public:
  explicit ControlConsole(World& world);

 private:
  void ReadCommands(const std::stop_token& stop);
  void Answer(const std::string& line);

  World& world_;
  std::jthread reader_;
};

}  // namespace standin
