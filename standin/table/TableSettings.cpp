/*
 * Turns one line of control text into a change of the settings. The first word names the setting
 * and the words after it are read as numbers before the name is looked at, so a bad number refuses
 * the command before anything has changed. Controls that take a list or no number are handled in
 * Apply itself, and the rest go through a table of setters that take one value.
 */
#include "standin/table/TableSettings.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>

namespace standin {
namespace {

using Numbers = std::vector<double>;

// "on" and "off" count as 1 and 0.
std::optional<Numbers> ReadNumbers(std::istream& words) {
  constexpr double kLargest = 2e9;
  Numbers numbers;
  for (std::string word; words >> word;) {
    if (word == "on" || word == "off") word = word == "on" ? "1" : "0";
    char* end = nullptr;
    numbers.push_back(std::strtod(word.c_str(), &end));
    // Written as a negated comparison so that "nan", which strtod accepts, is refused too. The
    // bound keeps the later casts to int in range.
    if (*end != '\0' || !(std::abs(numbers.back()) <= kLargest)) return std::nullopt;
  }
  return numbers;
}

// Triples of a ball, x and y.
std::vector<BallPlace> ReadPlaces(const Numbers& numbers) {
  std::vector<BallPlace> places;
  // Six numbers give two places; a remainder of fewer than three is ignored here, so callers check
  // the count first.
  for (std::size_t i = 0; i + 2 < numbers.size(); i += 3) {
    const VectorF2 at{static_cast<float>(numbers[i + 1]), static_cast<float>(numbers[i + 2])};
    places.push_back({static_cast<int>(numbers[i]), at});
  }
  return places;
}

bool SetValue(TableSettings& settings, const std::string& name, double value) {
  // Drops the fraction, so 2.7 counts as 2 for the settings that hold whole numbers.
  const int whole = static_cast<int>(value);
  // The setters refer to this call's arguments, so the map must stay local and be built anew each
  // time.
  const std::map<std::string, std::function<void()>> setters = {
      {"seed", [&] { settings.random.seed(static_cast<unsigned>(whole)); }},
      {"clock", [&] { settings.turnClock = value; }},
      {"game-clock", [&] { settings.gameClock = value; }},
      {"time-outs", [&] { settings.timeOutsThatLose = whole; }},
      {"pace", [&] { settings.pace = value; }},
      {"robots", [&] { settings.robots = whole != 0; }},
      {"robot-wait", [&] { settings.robotWait = value; }},
      {"robot-skill", [&] { settings.robotSkill = std::min(whole, 1000); }},
      {"round-break", [&] { settings.roundBreak = value; }},
      {"knockout-pace", [&] { settings.knockoutPace = value; }},
      {"knockout-fill", [&] { settings.knockoutFill = whole; }},
      {"knockout-arrival", [&] { settings.knockoutArrival = value; }},
      {"hold-finals", [&] { settings.holdFinals = whole != 0; }},
      {"hold-robot-games", [&] { settings.holdRobotGames = whole != 0; }},
      {"breaker", [&] { settings.breaker = whole != 0; }},
      {"forge", [&] { settings.meddling.forgery = BallPlace{.ball = whole}; }},
  };
  const auto setter = setters.find(name);
  // Negative values are refused here for every setting in the map, whereas the coordinates of
  // "layout" and "forge" do not pass this way and may be negative.
  if (setter == setters.end() || value < 0) return false;
  setter->second();
  return true;
}

}  // namespace

bool TableSettings::Apply(std::string_view command) {
  std::istringstream words{std::string(command)};
  std::string name;
  words >> name;
  const std::optional<Numbers> numbers = ReadNumbers(words);
  if (!numbers) return false;
  // "layout" without numbers passes the test, as 0 % 3 is 0, and empties the next layout. "forge"
  // with three numbers places a ball; with one it falls through to SetValue, which leaves the
  // place unset and so takes the ball off the table.
  if (name == "question" && numbers->empty())
    meddling.question = true;
  else if (name == "layout" && numbers->size() % 3 == 0)
    nextLayout = ReadPlaces(*numbers);
  else if (name == "forge" && numbers->size() == 3)
    meddling.forgery = ReadPlaces(*numbers).front();
  else
    return numbers->size() == 1 && SetValue(*this, name, numbers->front());
  return true;
}

}  // namespace standin
