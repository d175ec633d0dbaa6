// A client without screens, on the game's own connections: pelmora-test-player CONFIG USER_FOLDER NAME DIGEST
//
// It logs in, and then takes a command a line. Each, and the login, is answered once it is done by a line of JSON:
// the present "coins", "balls" (a digest), "onTurn" and "freeBall", the "history" of the balls after every verdict,
// and counts of "shots", "verdicts", "games", "wins" and "faults" (refused steps and statuses that differed).
#include <iostream>
#include <sstream>

#include "data/SystemData.h"
#include "data/UserDocData.h"
#include "data/saving/SaveQueue.h"
#include "engine/platform/Display.h"
#include "engine/platform/FrameLoop.h"
#include "engine/scene/Director.h"
#include "engine/services/Files.h"
#include "framework/base/Deployment.h"
#include "framework/base/Port.h"
#include "framework/core/Json.h"
#include "net/NetworkStartUp.h"
#include "net/room/RgsServerManager.h"
#include "tests/net/player/RobotDesk.h"
#include "tests/support/Paths.h"

namespace {

// Runs the commands one after another. Each of them starts something on the connection and then
// turns the frame loop through Until, because answers arrive only while frames pass. The desk
// plays the table and keeps the tallies those waits look at.
class Player {
 public:
  Player() {
    // Rooms stay the real ones, while results and knockout scenes go to the desk, which counts
    // them instead of showing them.
    Port<RoomsPort>::Wire(&Rooms());
    Port<ResultScreenPort>::Wire(&desk_);
    Port<KnockoutScenePort>::Wire(&desk_);
  }
  ~Player() {
    // The socket keeps a pointer to the desk and may outlive it, so it is detached while desk_
    // still exists.
    if (desk_.Socket()) desk_.Socket()->SetDeskLayer(nullptr);
  }

  // The catalogue is asked for last, so the login's other answers are in when it is.
  void LogIn(const char* name, const char* digest) {
    GameData().LmLoginWithAccount(name, digest, AccountType::Password);
    // An account without coins never gets past this wait, so the test account must own some.
    Until([] { return !GameData().GetServerRooms().empty() && UserDoc().getuserInfo().coins > 0; });
    UserDoc().setbOnLineStatus(true);
    GameData().LmUpdataAfterLogin();
    Until([] { return !GameData().GetStoreLists().offers.empty(); });
  }

  // Each command is tested together with its arguments, so one with a missing or unreadable
  // argument matches nothing and ends as unknown: "sit" without a room throws just like a misspelt
  // word. An empty line throws too.
  void Obey(const std::string& line) {
    std::istringstream words(line);
    std::string command, room;
    UserId user = 0;
    int count = 0;
    float power = 0;
    words >> command;
    if (command == "sit" && words >> room) return Sit(room);
    if (command == "resume") return Resume();
    if (command == "watch" && words >> user) return Watch(user);
    if (command == "challenge" && words >> user >> room) return Challenge(user, room);
    if (command == "accept" && words >> user >> room) return Accept(user, room);
    if (command == "await-start") return AwaitStart();
    if (command == "await-turn") return Until([&] { return desk_.V_IsUserOnStep(); });
    // Counts run from the start of the program, not from the command: after five verdicts,
    // "await-verdicts 3" returns at its first look.
    if (command == "await-verdicts" && words >> count) return Until([&] { return desk_.Count("verdicts") >= count; });
    if (command == "poke" && words >> power) return desk_.Poke(power);
    if (command == "pass-back") return PassBack();
    if (command == "play-verdicts" && words >> count)
      return PlayUntil([&] { return desk_.Count("verdicts") >= count; });
    if (command == "play-out") return PlayUntil([&] { return desk_.Count("games") > 0; });
    if (command == "knockout" && words >> room) return PlayKnockout(room);
    throw std::runtime_error("unknown command: " + line);
  }

  // std::endl flushes, so a program reading the output through a pipe gets the line before it
  // sends the next command.
  void Report() { std::cout << json::Write(desk_.Report()) << std::endl; }

 private:
  // Turns frames until done() holds, for at most 200 seconds' worth of frames. The desk joins the
  // table before done() is asked, so a condition may rely on a socket that appeared in this frame.
  void Until(const std::function<bool()>& done) {
    constexpr int kMostFrames = 200 * engine::kFramesPerSecond;
    const auto look = [&] {
      desk_.JoinCurrentTable();
      return done();
    };
    if (!loop_.RunUntil(look, kMostFrames)) throw std::runtime_error("waited in vain: " + json::Write(desk_.Report()));
  }

  void PlayUntil(const std::function<bool()>& done) {
    Until([&] {
      // Asked before playing, so no further turn is taken once the goal is reached, and asked
      // again after, since the turn itself may reach it.
      if (!done()) desk_.PlayTurn();
      return done();
    });
  }

  void AwaitStart() {
    Until([this] { return desk_.IsInGame(); });
  }

  void Sit(const std::string& room) {
    Rooms().ConnectServerSocket(room, ServerSocketType::Normal, 0);
    Until([this] { return desk_.Socket() && desk_.Socket()->IsSeated(); });
  }

  void Resume() {
    // The list must have an entry before begin() is read below.
    Until([] { return !UserDoc().GetUnfinishedRooms().empty(); });
    Rooms().ConnectServerSocket(UserDoc().GetUnfinishedRooms().begin()->first, ServerSocketType::Reenter, 0);
    AwaitStart();
  }

  void Watch(UserId user) {
    GameData().LmLookOnUserGame(user);
    AwaitStart();
  }

  void AwaitName(UserId user) {
    // A name that starts with "ID:" counts as not loaded yet, so a user really called that would
    // be waited for in vain.
    Until([user] { return !UserDoc().GetUserBaseInfo(user).name.View().starts_with("ID:"); });
  }

  void Challenge(UserId user, const std::string& room) {
    GameData().WebDownLoadUserInfo(user);
    AwaitName(user);
    GameData().LmChallengeUser(user, room);
    AwaitStart();
  }

  void Accept(UserId challenger, const std::string& room) {
    // Unlike Challenge, this does not ask for the user's data; it relies on the name arriving by
    // itself.
    AwaitName(challenger);
    GameData().LmAgreeChallenge(challenger, room);
    AwaitStart();
  }

  void PassBack() {
    desk_.Socket()->sendSnRepeat();
    // The command ends when the turn has left this player.
    Until([this] { return !desk_.V_IsUserOnStep(); });
  }

  void PlayKnockout(const std::string& room) {
    constexpr int kRounds = 3;
    Rooms().ConnectServerSocket(room, ServerSocketType::Normal, 0);
    // One defeat ends the knockout, otherwise the third win does. Both tallies cover the whole
    // run, so an earlier defeat would end this at once.
    PlayUntil([this] { return desk_.Count("defeats") > 0 || desk_.Count("wins") == kRounds; });
  }

  engine::FrameLoop loop_{nullptr, 1};
  test::RobotDesk desk_;
};

void StartEngine(const char* config, const char* userFolder) {
  Deployment::LoadFile(config);
  engine::Files::Get().SetResourceRoot(test::ResourcePath().string());
  engine::Files::Get().SetWritablePath(userFolder);
  // Gives the director a display without a window, so no screen is needed.
  engine::Director::Get().Open(engine::OpenHeadlessDisplay({1136, 640}));
  engine::Director::Get().ReplaceScene(engine::Create<engine::Scene>());
  NcEngineNetWorkInit();
}

}  // namespace

// The try block covers the whole of main. Any standard exception, a failed command included,
// prints its message and exits with 1, skipping the drain and the close below.
int main(int count, char** arguments) try {
  if (count != 5) throw std::runtime_error("takes CONFIG USER_FOLDER NAME DIGEST");
  StartEngine(arguments[1], arguments[2]);
  Player player;
  player.LogIn(arguments[3], arguments[4]);
  player.Report();
  // The report is the loop's step, so it follows each command that succeeded, and the end of the
  // input is the normal way out.
  for (std::string line; std::getline(std::cin, line); player.Report()) player.Obey(line);
  SaveQueue::Get().Drain();
  engine::Director::Get().Close();
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
