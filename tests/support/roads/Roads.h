// The roads through the real program that many tests start with, by real touches. Link pelmora_test_roads.
//
//   test::StandIn servers;
//   const auto annie = servers.CreateAccount("Annie", test::road::kRegular);
//   test::Game game(test::road::Against(servers));
//   ASSERT_TRUE(test::road::LogIn(game, annie));
#pragma once

#include <functional>

#include "tests/support/play/Game.h"
#include "tests/support/standin/StandIn.h"

namespace test::road {

// The preset of an account that can pay for the first rooms. Any experience above 0 is past the tutorial.
inline constexpr std::string_view kRegular = R"({"experience": 100, "coins": 50000})";
// The preset of a regular account that has won every stage of champion cards 31 and 32, so that card 33 is open.
std::string ThroughCard32();

// A game in English that talks to these servers, or that has no network. `options` come last, and so win.
GameSetup Against(const StandIn& servers, const std::vector<std::string>& options = {});
GameSetup WithoutNetwork(const std::vector<std::string>& options = {});

// Each leads from the launch, or from the login scene's buttons, into the lobby.
// A new guest is held there by the tutorial. An account's name must begin with a capital, as typed ones do.
[[nodiscard]] Game::Result LogInAsGuest(Game& game);
[[nodiscard]] Game::Result LogIn(Game& game, const StandIn::Account& account);
[[nodiscard]] Game::Result PlayOffline(Game& game);

// Lets the game's frames pass, no faster than real time, until the servers have had the request since the mark; what
// a test reads in their books then includes what they did with it. Fails after a minute.
[[nodiscard]] Game::Result AwaitRequest(Game& game, StandIn& servers, std::string_view request, StandIn::Mark since);
// Lets the game's frames pass, no faster than real time, until the condition holds, for what the servers or a worker
// do in their own time: a message that asks no answer, a download, a file written in the background. It looks after
// every few frames, and fails after a minute with `what` in the message.
[[nodiscard]] Game::Result Eventually(Game& game, const std::function<bool()>& holds, std::string_view what,
                                      int framesPerLook = 6);

// Fills in the login form and sends it, whatever comes of that.
[[nodiscard]] Game::Result SubmitLogin(Game& game, std::string_view name, std::string_view password);
// Replaces what a text field holds.
[[nodiscard]] Game::Result Fill(Game& game, std::string_view field, std::string_view text);

}  // namespace test::road
