/*
 * Runs text commands against the world while its servers work. A thread of its own gathers
 * standard input into lines, and Answer hands each line to the world's loop and waits until it has
 * run there, so the handlers touch the world without locks. Execute picks the handler by the first
 * word; the handler takes its further words from the same stream, in order. Handlers report
 * trouble by throwing, and Execute turns that into the error answer.
 */
#include "standin/app/ControlConsole.h"

#include <poll.h>
#include <unistd.h>

#include <iostream>
#include <sstream>

#include "framework/base/LevelTable.h"
#include "framework/codec/Base64.h"
#include "standin/core/JsonMembers.h"

namespace standin {
namespace {

constexpr int kStopCheckMs = 50;

using Arguments = std::istringstream;

template <class T>
T Take(Arguments& arguments) {
  T value{};
  // The extraction fails both when no word is left and when the word does not read as a T, so a
  // bad number ends up here too.
  if (!(arguments >> value)) throw std::runtime_error("an argument is missing");
  return value;
}

// Applies the JSON that ends the line, if there is any, wholly or not at all.
template <class T>
void Change(T& target, Arguments& arguments) {
  std::string json;
  if (!std::getline(arguments >> std::ws, json)) return;
  // FromJson may have set some members before it throws on an unknown one, so it works on a copy
  // and the target is assigned only after it returns.
  T changed = target;
  FromJson(ParseJson(json), changed);
  target = changed;
}

std::vector<Connection*> TakeConnections(World& world, Arguments& arguments) {
  // Taken in a statement of its own: inside the call below, the two words could be read in either
  // order.
  const auto user = Take<UserId>(arguments);
  return world.ConnectionsOf(user, Take<std::string>(arguments));
}

Json::Value Set(World& world, Arguments& arguments) {
  Change(world.controls, arguments);
  return {};
}

Json::Value Seed(World& world, Arguments& arguments) {
  world.random.seed(Take<std::uint32_t>(arguments));
  // str() gives the whole line, words already taken included, so the tables see the same command
  // with its name and number.
  world.tables.Control(arguments.str());
  return {};
}

Json::Value Create(World& world, Arguments& arguments) {
  const auto name = Take<std::string>(arguments);
  if (world.accounts.FindByName(name)) throw std::runtime_error("the name is taken");
  return world.accounts.Create(name, Take<std::string>(arguments)).id;
}

// `ranked N LEVEL THIS LAST`: N accounts of that level, the k-th (from 0) having won THIS + k coins this week and
// LAST + k last week, so that their places are certain. Gives their ids.
Json::Value AddRanked(World& world, Arguments& arguments) {
  const auto count = Take<int>(arguments), level = Take<int>(arguments);
  const auto thisWeek = Take<std::int64_t>(arguments), lastWeek = Take<std::int64_t>(arguments);
  if (count < 0 || level < 1 || level > MPLOGIC_JKQ::GetLevelCount()) throw std::runtime_error("no such level");
  const std::int64_t week = WeekOf(world.Now());
  Json::Value ids(Json::arrayValue);
  for (int k = 0; k < count; ++k) {
    Account& account = world.accounts.Create("Ranked" + std::to_string(world.accounts.NextId()), "");
    // Level 3 gets GetExpByLevel(2) + 1. Level 1 has no level below it to ask about, so it gets 1.
    account.experience = level == 1 ? 1 : MPLOGIC_JKQ::GetExpByLevel(level - 1) + 1;
    // With THIS 500 and N 3 the accounts get 500, 501 and 502, so no two of them tie.
    account.coinsWonByWeek[week] = thisWeek + k;
    account.coinsWonByWeek[week - 1] = lastWeek + k;
    world.accounts.Save(account);
    ids.append(account.id);
  }
  return ids;
}

Json::Value ShowAccount(World& world, Arguments& arguments) {
  Account* const account = world.accounts.Find(Take<UserId>(arguments));
  if (!account) throw std::runtime_error("no such account");
  Change(*account, arguments);
  world.accounts.Save(*account);
  return ToJson(*account);
}

Json::Value Cut(World& world, Arguments& arguments) {
  const auto connections = TakeConnections(world, arguments);
  // The session hears of a cut later, never inside the call, so nothing it does on closing can
  // disturb this walk.
  for (Connection* const connection : connections) connection->Cut();
  return connections.size();
}

Json::Value Send(World& world, Arguments& arguments) {
  const auto connections = TakeConnections(world, arguments);
  const std::string message = codec::DecodeBase64(Take<std::string>(arguments)).value();
  for (Connection* const connection : connections) connection->SendBytes(wire::AsBytes(message));
  return connections.size();
}

Json::Value Journal(World& world, Arguments&) { return ToJson(*world.journal); }

std::string Execute(World& world, const std::string& line) try {
  static const std::map<std::string, Json::Value (*)(World&, Arguments&)> kCommands{
      {"set", Set}, {"seed", Seed}, {"create", Create},   {"account", ShowAccount},
      {"cut", Cut}, {"send", Send}, {"journal", Journal}, {"ranked", AddRanked}};
  Arguments arguments(line);
  const auto command = kCommands.find(Take<std::string>(arguments));
  // Names not in the map go to the tables with the line whole; only if they refuse it too is the
  // command unknown.
  if (command == kCommands.end()) return world.tables.Control(line) ? "ok" : "error: unknown command";
  const Json::Value result = command->second(world, arguments);
  // A handler that returns {} gives a null value and a bare "ok"; an id of 7 gives "ok 7".
  return result.isNull() ? "ok" : "ok " + JsonText(result);
} catch (const std::exception& error) {
  return std::string("error: ") + error.what();
}

}  // namespace

ControlConsole::ControlConsole(World& world) : world_(world) {
  // The journal must exist before the reader starts, since a command may dereference it at once.
  world_.journal.emplace();
  reader_ = std::jthread([this](const std::stop_token& stop) { ReadCommands(stop); });
}

void ControlConsole::ReadCommands(const std::stop_token& stop) {
  for (std::string line; !stop.stop_requested();) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    // Waiting with a limit, rather than in read, lets the thread notice a stop request when no
    // input comes; otherwise joining it could hang.
    if (poll(&input, 1, kStopCheckMs) <= 0) continue;
    char letter = 0;
    if (read(STDIN_FILENO, &letter, 1) != 1) return world_.loop.Stop();
    if (letter == '\n') {
      Answer(std::exchange(line, {}));
    } else {
      line += letter;
    }
  }
}

void ControlConsole::Answer(const std::string& line) {
  // Call returns only after the action has run or the loop has stopped, so capturing the line by
  // reference holds while a command runs. The flush lets a waiting test see the answer at once.
  world_.loop.Call([&] { std::cout << Execute(world_, line) << std::endl; });
}

}  // namespace standin
