/*
 * Reads commands line by line from standard input and writes the answers to a private copy of
 * standard output. Bytes gather in `unread_`, from which ReadLine cuts one line a call, so a
 * single read can serve several calls.
 */
#include "hosts/desktop/runtime/Terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace desktop {

// The copy must be made before standard output is redirected. Its number is at least 3, clear of
// the standard descriptors.
Terminal::Terminal() : answers_(fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1)) {
  dup2(STDERR_FILENO, STDOUT_FILENO);
}

Terminal::~Terminal() { close(answers_); }

std::optional<std::string> Terminal::ReadLine(std::chrono::milliseconds patience) {
  if (!closed_ && unread_.find('\n') == std::string::npos) Receive(patience);
  const std::size_t end = unread_.find('\n');
  if (end == std::string::npos) return std::nullopt;
  std::string line = unread_.substr(0, end);
  unread_.erase(0, end + 1);
  return line;
}

void Terminal::Receive(std::chrono::milliseconds patience) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  if (poll(&input, 1, static_cast<int>(patience.count())) <= 0) return;
  char bytes[4096];
  const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
  if (count > 0) {
    // An interrupted or empty-handed read is no end of input.
    unread_.append(bytes, static_cast<std::size_t>(count));
  } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
    closed_ = true;
    // Ends a last line that came without a newline, so that ReadLine still finds it.
    if (!unread_.empty()) unread_ += '\n';
  }
}

void Terminal::Write(const engine::Console::Answer& answer) {
  dprintf(answers_, "%s%s%s\n", answer.output.c_str(), answer.error.empty() ? "ok" : "error: ", answer.error.c_str());
}

}  // namespace desktop
