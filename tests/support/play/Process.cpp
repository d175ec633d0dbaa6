/*
 * Starts a program with one end of a socket pair as its standard input and output and a file in a
 * temporary folder as its standard error. The parent keeps the other end, sends lines through it
 * and gathers what comes back in unread_ until a whole line is there. Wait polls for the exit and
 * stores the status, after which Signal does nothing, so an id the system may have given to
 * another process is not signalled.
 */
#include "tests/support/play/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <system_error>
#include <thread>

#include "engine/io/FileIo.h"

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kPatience = 5min;
constexpr std::string_view kLogFile = "stderr";

int Checked(int result, const char* call) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), call);
  return result;
}

// Runs between fork and exec, so it must not allocate.
[[noreturn]] void Become(char* const* arguments, int socket, int log) {
  constexpr int kNotFound = 127;
  // Must be set in the child, since a fork clears it.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // Copies made by dup2 lack the close-on-exec flag, so these three outlive the exec while the
  // originals close.
  dup2(socket, STDIN_FILENO);
  dup2(socket, STDOUT_FILENO);
  dup2(log, STDERR_FILENO);
  execvp(arguments[0], arguments);
  // Reached only when the exec failed. Unlike exit, it runs none of the exit handlers and flushes
  // none of the buffers copied from the parent.
  _exit(kNotFound);
}

}  // namespace

Process::Process(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  // The list is built before the fork because Become must not allocate.
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  int ends[2];
  Checked(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), "socketpair");
  const int log =
      Checked(open((logFolder_ / kLogFile).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR), "open");
  pid_ = Checked(fork(), "fork");
  if (pid_ == 0) Become(arguments.data(), ends[1], log);
  close(log);
  // If the parent kept this end open, reading would not meet the end of output when the program
  // exits.
  close(ends[1]);
  socket_ = ends[0];
}

Process::~Process() {
  Signal(SIGKILL);
  Wait();
  close(socket_);
}

void Process::WriteLine(std::string_view line) {
  const std::string bytes = std::string(line) + '\n';
  // With MSG_NOSIGNAL a program that has gone causes an ignored error here, not a SIGPIPE that
  // would end the test.
  send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// Closes one direction only, so the program's last output can still be read.
void Process::CloseInput() { shutdown(socket_, SHUT_WR); }

bool Process::Receive() {
  pollfd output{socket_, POLLIN, 0};
  if (TEMP_FAILURE_RETRY(poll(&output, 1, static_cast<int>(kPatience.count()))) <= 0) return false;
  char bytes[4096];
  const ssize_t count = read(socket_, bytes, sizeof bytes);
  if (count > 0) unread_.append(bytes, static_cast<std::size_t>(count));
  return count > 0;
}

std::optional<std::string> Process::ReadLine() {
  while (unread_.find('\n') == std::string::npos) {
    if (!Receive()) return std::nullopt;
  }
  std::string line = unread_.substr(0, unread_.find('\n'));
  unread_.erase(0, line.size() + 1);
  return line;
}

std::string Process::Log() const { return engine::ReadWholeFile(logFolder_ / kLogFile).value_or(""); }

void Process::Signal(int signal) {
  if (!status_) kill(pid_, signal);
}

int Process::Wait() {
  constexpr int kSignalled = 128;
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  for (int status = 0; !status_; std::this_thread::sleep_for(2ms)) {
    // Past the limit the loop still runs until the killed program is reaped, giving 128 + 9 = 137.
    if (std::chrono::steady_clock::now() > deadline) Signal(SIGKILL);
    if (waitpid(pid_, &status, WNOHANG) == 0) continue;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
  }
  return *status_;
}

}  // namespace test
