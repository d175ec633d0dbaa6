/*
 * Builds the launch options and the touch sequences that lead the game into the lobby. A step that
 * fails hands its Result straight back, so the test sees the message of the touch or wait that
 * went wrong. The three ways of logging in end in UntilLobby, while waits for the servers go
 * through Eventually, which takes turns between a look at the condition and a few frames of the
 * game.
 */
#include "tests/support/roads/Roads.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace test::road {
namespace {

GameSetup InEnglish(std::vector<std::string> options, const std::vector<std::string>& more) {
  options.insert(options.end(), {"--set", "device.language=en"});
  options.insert(options.end(), more.begin(), more.end());
  return {.options = options};
}

// The touch has already happened when this is called, as `sent` is its result; the lobby is
// awaited only if it succeeded.
Game::Result UntilLobby(Game& game, Game::Result sent) { return sent ? game.Until("LobbyLayer") : sent; }

}  // namespace

std::string ThroughCard32() {
  std::string stars;
  for (int card = 31; card <= 32; ++card) {
    // Adds twelve entries, from 31_1 to 32_6, with 3 stars each. The raw string keeps the
    // backslashes, which the quotes need because championDocument is itself JSON inside a JSON
    // string.
    for (int level = 1; level <= 6; ++level) stars += fmt::format(R"(\"{}_{}\": 3, )", card, level);
  }
  // Drops the last comma and space, since JSON allows no comma before a closing brace.
  stars.resize(stars.size() - 2);
  return fmt::format(
      R"({{"experience": 100, "coins": 50000, "championDocument": "{{\"revision\": 9, \"stars\": {{{}}}}}"}})", stars);
}

GameSetup Against(const StandIn& servers, const std::vector<std::string>& options) {
  return InEnglish({"--config", servers.ClientConfig()}, options);
}

GameSetup WithoutNetwork(const std::vector<std::string>& options) {
  return InEnglish({"--set", "device.network=-1"}, options);
}

Game::Result LogInAsGuest(Game& game) { return UntilLobby(game, game.Tap("GuestLogin")); }

Game::Result LogIn(Game& game, const StandIn::Account& account) {
  return UntilLobby(game, SubmitLogin(game, account.name, StandIn::kPassword));
}

Game::Result PlayOffline(Game& game) { return UntilLobby(game, game.Tap("OfflineLogin")); }

Game::Result AwaitRequest(Game& game, StandIn& servers, std::string_view request, StandIn::Mark since) {
  return Eventually(
      game, [&] { return servers.HasHad(request, since); }, fmt::format("\"{}\" reached the servers", request));
}

Game::Result Eventually(Game& game, const std::function<bool()>& holds, std::string_view what, int framesPerLook) {
  using namespace std::chrono_literals;
  // A message that asks no answer holds the game back in no way, so its frames would pass faster than it travels.
  const auto end = std::chrono::steady_clock::now() + 1min;
  while (std::chrono::steady_clock::now() < end) {
    if (holds()) return ::testing::AssertionSuccess();
    // Six frames make 6 * 1000 / 60 = 100 ms. If the game runs them sooner, the sleep below fills
    // the rest; if it takes longer, the sleep returns at once.
    const auto lookEnd = std::chrono::steady_clock::now() + framesPerLook * 1000ms / 60;
    if (Game::Result waited = game.Wait(framesPerLook); !waited) return waited;
    std::this_thread::sleep_until(lookEnd);
  }
  // Looks once more, as the condition may have come true during the last wait.
  return holds() ? ::testing::AssertionSuccess()
                 : ::testing::AssertionFailure() << "never came to pass: " << what << '\n'
                                                 << game.Log();
}

Game::Result SubmitLogin(Game& game, std::string_view name, std::string_view password) {
  // The form may already be open, and then the button that opens it is not tapped.
  Game::Result result = game.Find("NameField") ? ::testing::AssertionSuccess() : game.Tap("AccountLogin");
  if (result) result = Fill(game, "NameField", name);
  if (result) result = Fill(game, "PasswordField", password);
  return result ? game.Tap("Submit") : result;
}

Game::Result Fill(Game& game, std::string_view field, std::string_view text) {
  if (Game::Result focused = game.Tap(field); !focused) return focused;
  // A tap at the far end puts the caret behind what is there.
  const Game::Node box = game.Find(field).value_or(Game::Node());
  // Four points inside the right edge, at half the height, so the tap still lands within the
  // field.
  if (Game::Result moved = game.Tap(box.x + box.width - 4, box.y + box.height / 2); !moved) return moved;
  // One backspace for each byte of the text found, so \"Annie\" takes five and an empty field
  // none.
  std::vector<std::string> keys(box.text.size(), "key backspace");
  keys.push_back("type " + std::string(text));
  return game.Play(keys);
}

}  // namespace test::road
