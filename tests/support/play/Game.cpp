/*
 * Drives a game in a process of its own by writing console commands to its input and reading the
 * answers. Ask does one such exchange, Do turns it into a test result, and Failure adds the
 * visible nodes and the log to the message. Looking also works on text: Tree parses the lines that
 * Find searches. Waits that the console does not offer are loops that advance the game a few
 * frames and look again.
 */
#include "tests/support/play/Game.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "tests/support/Screenshots.h"

namespace test {
namespace {

using namespace std::chrono_literals;

// Conditions that the console cannot wait for are looked at this often, up to a minute of game time.
constexpr int kFramesPerLook = 6;
// 600 looks of 6 frames are 3600 frames, a minute at 60 frames a second.
constexpr int kMostLooks = 600;

// The prefix comes first because it is a command that starts the program, and the setup's options
// come after the fixed ones.
std::vector<std::string> CommandLine(const GameSetup& setup, const std::filesystem::path& userFolder) {
  std::vector<std::string> command = setup.prefix;
  command.insert(command.end(), {setup.program, "--headless", "--console", "--strict", "--user-dir", userFolder});
  command.insert(command.end(), setup.options.begin(), setup.options.end());
  return command;
}

// Takes `key="value" ` off the front of `fields`. The text is the last of them, and may hold quotes itself.
std::string TakeField(std::string_view& fields, std::string_view key) {
  // A missing field gives an empty string and leaves `fields` as it was, so the next key can still
  // be tried. The keys must be asked for in the order in which the line holds them.
  if (!fields.starts_with(key)) return {};
  fields.remove_prefix(key.size() + std::string_view("=\"").size());
  // For text="Say "hi" now" followed by the box, the first quote with a blank after it ends at hi,
  // while the last one ends the whole text.
  const std::size_t end = key == "text" ? fields.rfind("\" ") : fields.find("\" ");
  const std::string value(fields.substr(0, end));
  fields.remove_prefix(end + 2);
  return value;
}

Game::Node ParseNode(const std::string& line) {
  std::string_view fields = std::string_view(line).substr(line.find_first_not_of(' '));
  // Each call shortens `fields`, which works because a braced list is evaluated from left to
  // right.
  Game::Node node{TakeField(fields, "name"), TakeField(fields, "picture"), TakeField(fields, "text")};
  // Searched from the end, since the text may itself contain "box=".
  std::sscanf(line.c_str() + line.rfind("box="), "box=%f,%f,%f,%f", &node.x, &node.y, &node.width, &node.height);
  return node;
}

// A picture matches by its full path or by whole trailing parts of it: "ok.png" finds "ui/ok.png"
// but not "ui/book.png".
bool Matches(const Game::Node& node, std::string_view target) {
  return node.name == target || node.text == target || node.picture == target ||
         node.picture.ends_with(fmt::format("/{}", target));
}

}  // namespace

std::optional<std::vector<std::string>> KeptOutOfUnreadableFiles() {
  // File permissions already bind an ordinary user, so no prefix is needed. Root passes over them
  // by capabilities, which the prefix below takes away.
  if (geteuid() != 0) return std::vector<std::string>();
  const std::vector<std::string> prefix = {"setpriv", "--bounding-set=-dac_override,-dac_read_search", "--"};
  const TempFolder folder;
  const std::filesystem::path locked = folder / "locked";
  std::ofstream(locked) << "secret";
  std::filesystem::permissions(locked, std::filesystem::perms::none);
  const auto status = [&](std::vector<std::string> command) {
    command.insert(command.begin(), prefix.begin(), prefix.end());
    return Process(command).Wait();
  };
  // The first command proves that the prefix can start a program at all. Without it, a missing
  // setpriv would make cat fail too and look like a locked file.
  if (status({"true"}) != 0 || status({"cat", locked}) == 0) return std::nullopt;
  return prefix;
}

// Members are initialised in the order of their declaration, so the class must declare
// temporaryFolder_, userFolder_ and process_ in that order for each to be ready for the next.
Game::Game(const GameSetup& setup)
    : userFolder_(setup.userFolder.empty() ? temporaryFolder_.Path() : setup.userFolder),
      process_(CommandLine(setup, userFolder_)) {}

// A game that the test has not waited for must end with status 0. A test that expects another
// status has to call Quit itself.
Game::~Game() {
  if (process_.WasWaitedFor()) return;
  EXPECT_EQ(Quit(), 0) << Log();
}

// An answer is any number of lines closed by "ok" or by a line starting with "error: ", which is
// kept whole. When the output ends or stalls before that, the lines read so far are dropped and an
// error is returned.
Game::Answer Game::Ask(std::string_view command) {
  process_.WriteLine(command);
  Answer answer;
  while (const auto line = process_.ReadLine()) {
    if (line->starts_with("error: ")) answer.error = *line;
    if (*line == "ok" || !answer.error.empty()) return answer;
    answer.lines.push_back(*line);
  }
  return {{}, "the game has ended or hangs"};
}

Game::Result Game::Failure(std::string_view reason) {
  // Uses Ask and not Do, because a failing Do would call Failure again without end.
  const std::vector<std::string> tree = Ask("tree").lines;
  return ::testing::AssertionFailure() << fmt::format("{}\non the screen:\n{}\nlog:\n{}", reason, fmt::join(tree, "\n"),
                                                      Log());
}

Game::Result Game::Do(std::string_view command) {
  const std::string error = Ask(command).error;
  return error.empty() ? ::testing::AssertionSuccess() : Failure(fmt::format("{}: {}", command, error));
}

Game::Result Game::Play(const std::vector<std::string>& commands) {
  for (const std::string& command : commands) {
    // Stops at the first failure, so a Drag that fails on a move never sends its release.
    if (Result result = Do(command); !result) return result;
  }
  return ::testing::AssertionSuccess();
}

Game::Result Game::Until(std::string_view target) { return Do(fmt::format("until {}", target)); }

Game::Result Game::Wait(int frames) { return Do(fmt::format("wait {}", frames)); }

// What is still moving after a second, such as a pulsing button, never stands still.
Game::Result Game::UntilStill(std::string_view target) {
  constexpr int kMostLooksForRest = 10;
  const auto box = [&] {
    const Node node = Find(target).value_or(Node());
    return std::array{node.x, node.y, node.width, node.height};
  };
  for (int look = 0; look < kMostLooksForRest; ++look) {
    if (Result appeared = Until(target); !appeared) return appeared;
    const auto before = box();
    // A failed Wait does not count as rest; the next look's Until then reports the trouble.
    if (Wait(kFramesPerLook) && box() == before) break;
  }
  // Needed after the loop as well: a target that vanished gives the same empty box twice, which
  // looks like rest.
  return Until(target);
}

Game::Result Game::Tap(std::string_view target) {
  const Result ready = UntilStill(target);
  return ready ? Do(fmt::format("tap {}", target)) : ready;
}

Game::Result Game::Tap(float x, float y) { return Do(fmt::format("tap {} {}", x, y)); }

Game::Result Game::Drag(float fromX, float fromY, float toX, float toY, int steps) {
  std::vector<std::string> commands{fmt::format("press {} {}", fromX, fromY)};
  for (int step = 1; step <= steps; ++step) {
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    commands.push_back(fmt::format("move {} {}", std::lerp(fromX, toX, t), std::lerp(fromY, toY, t)));
  }
  // The finger is let go only after the last move, which ends exactly on the target point because
  // t is then 1.
  commands.emplace_back("release");
  return Play(commands);
}

// A window that stays beyond its own animation waits for a server, so the wait goes on at about real speed.
Game::Result Game::UntilGone(std::string_view target) {
  constexpr int kHastyLooks = 20;
  for (int look = 0; look < kMostLooks; ++look) {
    // Six frames at 60 a second are 100 ms, the least real time that a look takes once the waiting
    // slows down.
    const auto realEnd = std::chrono::steady_clock::now() + kFramesPerLook * 1000ms / 60;
    // `waited` is the right result both ways: the failure of the wait, or success once the target
    // is gone.
    if (Result waited = Wait(kFramesPerLook); !waited || !Find(target)) return waited;
    // The first 20 looks, 2 seconds of game time, run as fast as the game can.
    if (look >= kHastyLooks) std::this_thread::sleep_until(realEnd);
  }
  return Failure(fmt::format("\"{}\" did not go", target));
}

Game::Result Game::UntilAlongside(std::string_view target, const std::vector<Game*>& others) {
  for (int look = 0; look < kMostLooks && !Find(target); ++look) {
    const auto realEnd = std::chrono::steady_clock::now() + kFramesPerLook * 1000ms / 60;
    // In each round the others advance by the same number of frames as this game, so what it waits
    // for can depend on their progress. A failure in one of them ends the wait.
    for (Game* other : others) {
      if (Result waited = other->Wait(kFramesPerLook); !waited) return waited;
    }
    if (Result waited = Wait(kFramesPerLook); !waited) return waited;
    std::this_thread::sleep_until(realEnd);
  }
  // Until also lets a scene change finish. After a timeout Sees supplies the message with the
  // visible nodes.
  return Find(target) ? Until(target) : Sees(target);
}

std::vector<Game::Node> Game::Tree() {
  std::vector<Node> nodes;
  // A game that has ended answers with no lines, so the result is empty and Find gives nothing.
  for (const std::string& line : Ask("tree").lines) nodes.push_back(ParseNode(line));
  return nodes;
}

std::vector<std::string> Game::CrampedCaptions() { return Ask("captions").lines; }

std::optional<Game::Node> Game::Find(std::string_view target) {
  const std::vector<Node> nodes = Tree();
  const auto found =
      std::find_if(nodes.rbegin(), nodes.rend(), [&](const Node& node) { return Matches(node, target); });
  return found == nodes.rend() ? std::nullopt : std::optional(*found);
}

Game::Result Game::Sees(std::string_view target) {
  if (Find(target)) return ::testing::AssertionSuccess() << '"' << target << "\" is visible";
  return Failure(fmt::format("\"{}\" is not visible", target));
}

void Game::Screenshot(std::string_view name) {
  const auto path = ScreenshotPath(name);
  if (!path) return;
  EXPECT_TRUE(Do("screenshot " + path->string()));
}

int Game::Quit() {
  // The end of its input is what tells the game to quit, so this must come before the wait.
  process_.CloseInput();
  return process_.Wait();
}

}  // namespace test
