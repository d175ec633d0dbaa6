#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/Paths.h"

namespace test {

// A program that a test talks to by lines. It is killed with this object, or with the thread that made it.
// Every wait gives up after a limit so generous that only a hang meets it.
class Process {
 public:
  // `command` is the program, looked for along PATH, and its arguments.
  explicit Process(const std::vector<std::string>& command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  void WriteLine(std::string_view line);
  void CloseInput();
  // A line of standard output; nothing once that has ended.
  std::optional<std::string> ReadLine();
  // All of standard error so far.
  std::string Log() const;

  void Signal(int signal);
  // The exit status, or 128 plus the signal that ended it.
  int Wait();
  bool WasWaitedFor() const { return status_.has_value(); }
  pid_t Id() const { return pid_; }

 private:
  bool Receive();

  TempFolder logFolder_;
  pid_t pid_ = -1;
  int socket_ = -1;  // The program's standard input and output.
  std::string unread_;
  std::optional<int> status_;
};

}  // namespace test
