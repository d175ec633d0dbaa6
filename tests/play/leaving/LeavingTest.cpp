// The real program, in a real window, is ended from outside. This process then plays its next start, with no server.
#include <csignal>

#include "tests/play/leaving/CloseWindows.h"
#include "tests/support/data/DataTest.h"
#include "tests/support/standin/StandIn.h"

namespace {

using test::Process;

class Leaving : public test::DataTest {
 protected:
  // Returns as soon as the game asks for the cues' rows: it has then just queued the catalogue for saving.
  void LogInAsGuest() {
    for (const char* command : {"until GuestLogin", "wait 90", "tap GuestLogin"})
      ASSERT_TRUE(Do(command)) << game_.Log();
    const std::string request = fmt::format("login {}", static_cast<int>(MPMSG::MsgId::PCI));
    for (int frame = 0; std::ranges::count(servers_.Journal(), request) == 0; ++frame) {
      ASSERT_TRUE(frame < kMostFrames && Do("wait 1")) << game_.Log();
    }
  }

  void ExpectEverythingKept() {
    ASSERT_EQ(game_.Wait(), 0) << game_.Log();
    servers_.Stop();
    UserDoc().OffLineReadDoc(UserDoc().getaccountFileInfo().last.userId);
    EXPECT_NE(UserDoc().GetUserTmpPwd(), 0u);
    EXPECT_EQ(Player().coins, 3000);
    ASSERT_TRUE(GameData().GetPropInfo(42));
    EXPECT_EQ(GameData().GetPropInfo(42)->coinPrice, 1000);
  }

  ~Leaving() override {
    screen_.Signal(SIGTERM);
    screen_.Wait();
  }

  test::StandIn servers_;
  Process screen_{{"Xvfb", "-displayfd", "1", "-screen", "0", "480x320x24", "-nolisten", "tcp", "-noreset"}};
  const std::string display_ = ":" + screen_.ReadLine().value_or("");
  Process game_{{"env", "DISPLAY=" + display_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                 test::ProgramPath("pelmora"), "--size", "480x320", "--console", "--user-dir", UserFolder().Path(),
                 "--config", servers_.ClientConfig()}};

 private:
  static constexpr int kMostFrames = 3600;

  bool Do(std::string_view command) {
    game_.WriteLine(command);
    return game_.ReadLine() == "ok";
  }
};

TEST_F(Leaving, ClosingTheWindowKeepsTheAccountTheDocumentAndTheCatalogue) {
  ASSERT_NO_FATAL_FAILURE(LogInAsGuest());
  ASSERT_TRUE(test::CloseWindows(display_));
  ExpectEverythingKept();
}

TEST_F(Leaving, SoDoesASignalToTerminate) {
  ASSERT_NO_FATAL_FAILURE(LogInAsGuest());
  game_.Signal(SIGTERM);
  ExpectEverythingKept();
}

}  // namespace
