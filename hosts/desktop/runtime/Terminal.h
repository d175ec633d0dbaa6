#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/console/Console.h"

namespace desktop {

// The console's end of standard input and output. While it exists, whatever else is printed goes to standard error,
// so that nothing can be mistaken for an answer.
class Terminal {
 public:
  Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;
  ~Terminal();

  // The next line, if a whole one comes within `patience`.
  std::optional<std::string> ReadLine(std::chrono::milliseconds patience);
  // The input has ended and all its lines have been read.
  bool HasEnded() const { return closed_ && unread_.empty(); }
  void Write(const engine::Console::Answer& answer);

 private:
  void Receive(std::chrono::milliseconds patience);

  int answers_;  // A descriptor of the real standard output.
  std::string unread_;
  bool closed_ = false;
};

}  // namespace desktop
