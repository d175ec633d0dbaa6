// Drives the real program through its console.
//
//   test::Game game({.options = {"--config", servers.ClientConfig()}});
//   ASSERT_TRUE(game.Play({"until LobbyLayer", "tap Store", "until GameStoreLayer"}));
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/play/Process.h"

namespace test {

struct GameSetup {
  // Beyond `--headless --console --strict --user-dir`.
  std::vector<std::string> options{};
  // For a game that must find what an earlier one left. By default a fresh temporary folder.
  std::filesystem::path userFolder{};
  std::filesystem::path program = ProgramPath("pelmora");
  // What the program runs under, such as {"setpriv", "--bounding-set=-dac_override", "--"}.
  std::vector<std::string> prefix{};
};

// What a program runs under so that a file of mode 0 keeps it out. Root reads any file through two capabilities:
// for root this is setpriv without them, while the program still reaches everything else of root's, wherever the
// checkout lies; for anyone else it is nothing. Null where root cannot drop them, as a container may forbid.
std::optional<std::vector<std::string>> KeptOutOfUnreadableFiles();

// One running game; any number may run at once. Its frames pass only during its own commands.
// Unless the test has called Quit, the destructor does, and fails the test on any status but 0.
class Game {
 public:
  // A line of `tree`. The box is in design points from the bottom left.
  struct Node {
    std::string name, picture, text;
    float x = 0, y = 0, width = 0, height = 0;
  };
  // On failure the message holds the console's reason, what is on the screen, and the log.
  using Result = ::testing::AssertionResult;

  explicit Game(const GameSetup& setup = {});
  ~Game();

  // Any console command.
  [[nodiscard]] Result Do(std::string_view command);
  // Stops at the first that fails.
  [[nodiscard]] Result Play(const std::vector<std::string>& commands);
  [[nodiscard]] Result Until(std::string_view target);
  // Waits for the target to appear and to stand still, then taps it.
  [[nodiscard]] Result Tap(std::string_view target);
  [[nodiscard]] Result Tap(float x, float y);
  // Presses, moves in a straight line a step a frame, and releases.
  [[nodiscard]] Result Drag(float fromX, float fromY, float toX, float toY, int steps = 10);
  [[nodiscard]] Result Wait(int frames);
  // Until nothing visible matches the target, as a closing window; after two seconds at about real speed, since what
  // stays that long waits for a server. Fails after some 3600 frames.
  [[nodiscard]] Result UntilGone(std::string_view target);
  // As Until, while the other games' frames pass too, at about real speed.
  [[nodiscard]] Result UntilAlongside(std::string_view target, const std::vector<Game*>& others);

  std::vector<Node> Tree();
  // The captions of visible buttons that reach beyond them: the console's `captions`.
  std::vector<std::string> CrampedCaptions();
  // The frontmost visible node of that name, text or picture.
  std::optional<Node> Find(std::string_view target);
  [[nodiscard]] Result Sees(std::string_view target);
  // Saves NAME.png in the folder that the environment variable PELMORA_SHOTS names; does nothing without it.
  void Screenshot(std::string_view name);

  // Ends the game by the end of its input, and returns its exit status.
  int Quit();
  std::string Log() const { return process_.Log(); }
  const std::filesystem::path& UserFolder() const { return userFolder_; }
  Process& GetProcess() { return process_; }

 private:
  struct Answer {
    std::vector<std::string> lines;
    std::string error;
  };

  Answer Ask(std::string_view command);
  Result Failure(std::string_view reason);
  Result UntilStill(std::string_view target);

  TempFolder temporaryFolder_;
  std::filesystem::path userFolder_;
  Process process_;
};

}  // namespace test
