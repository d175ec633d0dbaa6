/*
 * Runs the game on the desktop from its parsed options to its exit status. Play sets up the
 * deployment settings, signals, folders and devices in turn, and gives up at the first that fails.
 * Then frames pass until the loop finishes or the console's input ends, and the devices are
 * closed. Without a console the loop is simply stepped; with one, commands and frames share a
 * single thread.
 */
#include "hosts/desktop/runtime/Host.h"

#include <algorithm>
#include <csignal>

#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/platform/Display.h"
#include "engine/scene/Director.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "framework/base/Deployment.h"
#include "hosts/desktop/runtime/Folders.h"
#include "hosts/desktop/runtime/Options.h"
#include "hosts/desktop/runtime/Terminal.h"

namespace desktop {
namespace {

using namespace std::chrono_literals;
using engine::Director;
using engine::FrameLoop;
using engine::LogError;

// Frames pass only during console commands.
bool IsScripted(const Options& options) { return options.headless && options.console; }

// The file is loaded before the assignments, which is what lets --set override it. The first
// assignment that is refused ends the run as bad usage.
bool LoadDeployment(const Options& options) {
  if (const auto fault = options.configFile.empty() ? std::nullopt : Deployment::LoadFile(options.configFile)) {
    LogError("--config: {}", *fault);
    return false;
  }
  if (std::ranges::all_of(options.assignments, Deployment::Assign)) return true;
  LogError("--set: expected KEY=VALUE");
  return false;
}

// The resource root is set before the writable folder. An empty --user-dir counts as none given,
// and the default folder is used.
bool OpenFolders(const Options& options) {
  const auto resources = FindResourceTree();
  if (!resources) {
    LogError("cannot find the resource tree beside the program");
    return false;
  }
  engine::Files::Get().SetResourceRoot(resources->string());
  const std::string userFolder = options.userFolder.empty() ? DefaultUserFolder().string() : options.userFolder;
  if (userFolder.empty()) {
    LogError("cannot find a home folder for the player's files; give one with --user-dir");
    return false;
  }
  if (engine::Files::Get().SetWritablePath(userFolder)) return true;
  LogError("cannot make the folder {}", userFolder);
  return false;
}

bool OpenDevices(const Options& options) {
  std::string error;
  // Both ways of opening give one display type, so the rest of the program needs no second path
  // for headless runs.
  auto display = options.headless ? engine::OpenHeadlessDisplay(options.size)
                                  : engine::OpenWindow({"Pelmora", options.size, options.fullscreen}, error);
  if (!display) {
    LogError("cannot open a window: {}; --headless runs without one", error);
    return false;
  }
  Director::Get().Open(std::move(display));
  if (!options.headless) engine::Audio::Get().UseDevice(engine::OpenAudioDevice());
  return true;
}

// Play calls this whether or not the launch succeeded, so the settings are flushed in both cases.
void CloseDevices() {
  Director::Get().Close();
  engine::Audio::Get().UseSilentDevice();
  engine::Settings::Get().Flush();
}

void CatchSignals() {
  // The handler only asks the loop to quit. A signal thus leaves through CloseDevices like any
  // other end, where the default action would kill the process before the settings are flushed.
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { FrameLoop::RequestQuit(); });
  // The reader of our answers may leave first.
  std::signal(SIGPIPE, SIG_IGN);
}

// Takes one command or one frame a turn. Unscripted, it does not wait for input, and commands that
// are already queued all run before the next frame. Scripted, it passes no frame itself but waits
// up to 100 ms for a line, which spares the processor and still lets a quit request be noticed.
void ServeConsole(Terminal& terminal, FrameLoop& loop, bool scripted) {
  engine::Console console(loop);
  while (!loop.IsFinished() && !terminal.HasEnded()) {
    if (const auto line = terminal.ReadLine(scripted ? 100ms : 0ms)) {
      terminal.Write(console.Execute(*line));
    } else if (!scripted) {
      loop.Step();
    }
  }
}

void RunFrames(engine::Application& application, const Options& options, std::optional<Terminal>& terminal) {
  // A given --speed wins. Without it, a headless run with a console is unlimited, and any other
  // runs at 1.
  FrameLoop loop(&application, options.speed.value_or(IsScripted(options) ? FrameLoop::kUnlimited : 1));
  // The first scene starts with the first frame, and the first command may want to see it.
  loop.Step();
  if (terminal) {
    ServeConsole(*terminal, loop, IsScripted(options));
  } else {
    while (!loop.IsFinished()) loop.Step();
  }
  // ServeConsole also returns when the input ends, and the loop may then be unfinished.
  loop.Quit();
}

bool PassesStrictCheck() {
  const std::size_t count = engine::ReportedProblems().size();
  if (count > 0) LogError("--strict: problems reported: {}", count);
  return count == 0;
}

// The terminal is made before the application, so what the application prints while launching
// already goes to standard error. The application lives until the devices are closed. Problems are
// counted last, to include those reported while closing: with --strict, a single one turns a good
// run into status 1.
ExitStatus Play(const Options& options, const ApplicationFactory& createApplication) {
  if (!LoadDeployment(options)) return ExitStatus::BadUsage;
  CatchSignals();
  if (!OpenFolders(options) || !OpenDevices(options)) return ExitStatus::Failure;
  std::optional<Terminal> terminal;
  if (options.console) terminal.emplace();
  const auto application = createApplication({options.url, options.headless});
  const bool launched = application->OnLaunch();
  if (launched) RunFrames(*application, options, terminal);
  CloseDevices();
  return launched && (!options.strict || PassesStrictCheck()) ? ExitStatus::Success : ExitStatus::Failure;
}

}  // namespace

// ParseOptions gives a status in place of options when there is nothing to play, and it becomes
// the exit status as it is.
int Run(int argc, const char* const* argv, const ApplicationFactory& createApplication) {
  const auto parsed = ParseOptions(argc, argv);
  const auto* options = std::get_if<Options>(&parsed);
  return static_cast<int>(options ? Play(*options, createApplication) : std::get<ExitStatus>(parsed));
}

}  // namespace desktop
