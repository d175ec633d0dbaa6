/*
 * Starts the sample application as a child process and judges it from outside, by exit status,
 * log, console answers and screenshots. Tests of options, help and environment read a bare
 * Process, while Game drives the scripted runs. The page names awaited here, First, Second and
 * Back, are node names that the sample sets, so both must change together.
 */
#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include <csignal>

#include "engine/io/FileIo.h"
#include "engine/render/Image.h"
#include "tests/support/play/Game.h"

namespace {

using test::Game;
using test::Process;
using ::testing::HasSubstr;
using Words = std::vector<std::string>;

std::string Sample() { return (test::ProgramPath("..") / "tests-bin/sample-application").lexically_normal(); }

test::GameSetup With(Words options = {}) { return {.options = std::move(options), .program = Sample()}; }

// Sends one command and reads one line, so a stray line on the console would shift the answers
// after it. Once the output has ended, "no answer" makes the comparison fail readably.
std::string Answer(Process& program, std::string_view command) {
  program.WriteLine(command);
  return program.ReadLine().value_or("no answer");
}

TEST(DesktopHost, ABadOptionGivesOneLineAndStatusTwo) {
  // The C library reads nan as a number, yet it fails every comparison, so a mere test for below
  // zero would let it pass.
  const Words cases[] = {{"--bogus"},       {"--size", "800"},  {"--size", "0x0"},    {"--size", "800x600x"},
                         {"--speed", "-1"}, {"--speed", "nan"}, {"--set", "nothing"}, {"--config", "/absent.ini"}};
  for (Words command : cases) {
    command.insert(command.begin(), Sample());
    Process program(command);
    EXPECT_EQ(program.Wait(), 2) << command.back();
    EXPECT_EQ(std::ranges::count(program.Log(), '\n'), 1) << program.Log();
  }
}

TEST(DesktopHost, PrintsHelpAndVersion) {
  for (const char* option : {"--help", "--version"}) {
    Process program({Sample(), option});
    EXPECT_THAT(program.ReadLine().value_or(""), HasSubstr("Pelmora"));
    EXPECT_EQ(program.Wait(), 0);
  }
}

// Help shows the folder that would be used, so no folder is made in the account's real home.
TEST(DesktopHost, TheUserFolderComesFromTheAccountWhenHomeIsUnsetOrRelative) {
  const passwd* account = getpwuid(geteuid());
  ASSERT_NE(account, nullptr);
  const std::string expected = std::string(account->pw_dir) + "/.local/share/pelmora";
  const Words cases[] = {{"env", "-u", "HOME", "-u", "XDG_DATA_HOME"}, {"env", "HOME=here", "XDG_DATA_HOME=there"}};
  for (Words command : cases) {
    command.insert(command.end(), {Sample(), "--help"});
    Process program(command);
    std::string help;
    while (const auto line = program.ReadLine()) help += *line + "\n";
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_THAT(help, HasSubstr("~/.local/share/pelmora when that is unset; here " + expected + ")")) << command[1];
  }
}

TEST(DesktopHost, WithoutADisplayItNamesHeadless) {
  // The empty runtime folder matters too: with WAYLAND_DISPLAY unset, a Wayland client still tries
  // the socket wayland-0 in there.
  const test::TempFolder home;
  Process program({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR=" + home.Path().string(),
                   "XDG_DATA_HOME=" + home.Path().string(), Sample()});
  EXPECT_EQ(program.Wait(), 1);
  EXPECT_THAT(program.Log(), HasSubstr("--headless"));
  EXPECT_TRUE(std::filesystem::is_directory(home / "pelmora"));
}

TEST(DesktopHost, HandsOverTheUrlAndSettingsAndKeepsStrayOutputOffTheConsole) {
  const test::TempFolder folder;
  engine::WriteFileAtomically(folder / "client.ini", "colour = red\n");
  Game game(With({"--set", "colour=teal", "--set", "a=b", "--config", folder / "client.ini", "--url", "scheme://x"}));
  // The sample prints its url line to stdout, so if that led to the console, the line could be
  // read here in place of ok. The file's red loses to teal although --config stands after --set.
  EXPECT_EQ(Answer(game.GetProcess(), "wait 0"), "ok");
  EXPECT_THAT(game.Log(), HasSubstr("url=scheme://x colour=teal"));
}

TEST(DesktopHost, SeveralScriptedGamesRunSideBySide) {
  Game first(With()), second(With({"--size", "800x800"}));
  ASSERT_TRUE(first.Tap("Next page"));
  ASSERT_TRUE(first.UntilAlongside("Second", {&second}));
  EXPECT_TRUE(second.Sees("First"));
  EXPECT_EQ(second.Find("Next page").value().x, 300);

  const auto file = second.UserFolder() / "a shot.png";
  ASSERT_TRUE(second.Play({"screenshot " + file.string(), "key back", "until Back"}));
  const auto shot = engine::Image::Decode(engine::ReadWholeFile(file).value()).value();
  // Row 199 is the last of the bar and 200 the first of the stage. Pixel 640, 280 is design point
  // 320, 160, as design y grows upwards, and lies in the button placed at 300, 140.
  EXPECT_EQ(shot.At(400, 199), engine::color::kBlack);
  EXPECT_EQ(shot.At(400, 200), engine::color::kBlue);
  EXPECT_EQ(shot.At(640, 280), engine::color::kGreen);
}

TEST(DesktopHost, TheConsoleSaysWhyACommandFailedAndGoesOn) {
  Game game(With());
  for (const char* command : {"dance", "tap Nothing", "tap", "press 1", "move a b", "wait -1", "wait x", "key up",
                              "type hello", "until Nothing", "screenshot /absent/x.png"}) {
    EXPECT_THAT(Answer(game.GetProcess(), command), ::testing::StartsWith("error: ")) << command;
  }
  EXPECT_TRUE(game.Sees("First"));
}

TEST(DesktopHost, StrictFailsOnAMissingPicture) {
  Game game(With());
  // Both taps press Broken, by name and then by position, yet the missing picture counts once.
  ASSERT_TRUE(game.Play({"tap Broken", "tap 30 30"}));
  EXPECT_EQ(game.Quit(), 1);
  // The leading "=" ends the sample's own first line, so nothing else may be logged in between.
  EXPECT_THAT(game.Log(),
              ::testing::EndsWith(
                  "=\nerror: missing picture: absent.png\norderly exit\nerror: --strict: problems reported: 1\n"));
}

TEST(DesktopHost, InTheBackgroundOnlyTheGraceFramesPass) {
  Game game(With());
  // The sample grants 10 frames on leaving: 5 + 10 = 15, so the wait of 100 adds none beyond them.
  // The repeated background command logs nothing.
  ASSERT_TRUE(game.Play({"wait 4", "background", "background", "wait 100", "foreground"}));
  EXPECT_THAT(game.Log(), ::testing::EndsWith("=\nbackground at frame 5\nforeground at frame 15\n"));
}

TEST(DesktopHost, EveryWayOutIsOrderlyEvenFromTheBackground) {
  const std::function<void(Process&)> ways[] = {[](Process& program) { program.WriteLine("quit"); },
                                                [](Process& program) { program.CloseInput(); },
                                                [](Process& program) { program.Signal(SIGTERM); }};
  for (const auto& leave : ways) {
    Game game(With());
    // Waiting 30 outlasts the 10 grace frames, so frames stand still when the order to leave
    // comes. The sample's 0.2 second timer must run all the same.
    ASSERT_TRUE(game.Play({"background", "wait 30"}));
    leave(game.GetProcess());
    EXPECT_EQ(game.GetProcess().Wait(), 0);
    EXPECT_THAT(game.Log(), HasSubstr("orderly exit"));
  }
}

TEST(DesktopHost, ARealWindowTakesTheMouseAndEscape) {
  // With -displayfd 1 the server picks a free display number and writes it to its standard output
  // once ready, so parallel runs don't collide.
  Process server({"Xvfb", "-displayfd", "1", "-screen", "0", "800x800x24", "-nolisten", "tcp", "-noreset"});
  const std::string display = "DISPLAY=:" + server.ReadLine().value_or("");
  const test::TempFolder user;
  Process game({"env", display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", Sample(), "--size", "800x800",
                "--console", "--user-dir", user.Path()});
  ASSERT_EQ(Answer(game, "until First"), "ok") << game.Log() << server.Log();
  // The design area is scaled by 2, below a bar of 200 pixels.
  EXPECT_EQ(Process({"env", display, "xdotool", "mousemove", "640", "280", "click", "1"}).Wait(), 0);
  EXPECT_EQ(Answer(game, "until Second"), "ok");
  EXPECT_EQ(Process({"env", display, "xdotool", "key", "Escape"}).Wait(), 0);
  EXPECT_EQ(Answer(game, "until Back"), "ok");
  // The game goes first, because Xlib ends a client whose server vanishes.
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0) << game.Log();
  server.Signal(SIGTERM);
  server.Wait();
}

}  // namespace
