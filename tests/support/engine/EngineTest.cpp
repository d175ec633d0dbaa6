/*
 * Runs the engine inside the test process, with no window, and gives tests input, time and a view
 * of the result. Touches go through the console as text commands, while typed text and keys go
 * straight to Input and are followed by a frame. The engine's services are shared by the whole
 * process, so the constructor sets them up and the destructor closes them and takes the reported
 * problems for each test.
 */
#include "tests/support/engine/EngineTest.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/console/Targets.h"
#include "engine/core/Problems.h"
#include "engine/io/FileIo.h"
#include "engine/platform/Display.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "tests/support/Screenshots.h"

namespace test {

using engine::Director;
using engine::Input;
using engine::Vec2;

namespace {

::testing::AssertionResult NotVisible(std::string_view target) {
  return ::testing::AssertionFailure() << '"' << target << "\" is not among\n" << engine::DescribeVisibleNodes();
}

// Returns the path it was given, so that a call can wrap the argument of a write. Names such as
// "a/b.png" need this, as their folder may not exist yet.
std::filesystem::path WithFolderMade(std::filesystem::path file) {
  std::filesystem::create_directories(file.parent_path());
  return file;
}

}  // namespace

EngineTest::EngineTest(engine::Size frameSize) {
  engine::Files& files = engine::Files::Get();
  files.SetResourceRoot(ResourcePath().string());
  files.SetWritablePath(userFolder_.Path().string());
  // First place in the search order lets a file written by the test hide a baked one of the same
  // name.
  files.AddSearchPath(userFolder_.Path().string(), engine::Files::Order::First);
  Director::Get().Open(engine::OpenHeadlessDisplay(frameSize));
  Show(engine::Create<engine::Scene>());
}

EngineTest::~EngineTest() {
  Director::Get().Close();
  // The settings' writing thread may still be busy in the folder, and a file that it renames into place as the folder
  // is deleted would keep the folder.
  engine::Settings::Get().Flush();
  // Comes after Close and Flush, so that problems reported during shutdown count too. Taking them
  // also clears the list for the next test in this process.
  EXPECT_THAT(TakeProblems(), ::testing::IsEmpty());
  // Removed here and not left to the folder's own destructor, which would only print a line and
  // not fail the test.
  EXPECT_TRUE(userFolder_.Remove());
}

void EngineTest::Show(engine::Ref<engine::Scene> scene) {
  Director::Get().ReplaceScene(std::move(scene));
  RunFrames();
}

void EngineTest::RunSeconds(float seconds) {
  // Rounds to the nearest frame, since a float product may fall just short: 5.9999 gives 6 frames
  // where a plain cast would give 5.
  RunFrames(static_cast<int>(std::lround(seconds * engine::kFramesPerSecond)));
}

bool EngineTest::RunUntil(const std::function<bool()>& done, int mostFrames) {
  return loop_.RunUntil(done, mostFrames);
}

::testing::AssertionResult EngineTest::Until(std::string_view target) {
  // The console's own error text is dropped for a list of the visible nodes.
  return Execute(fmt::format("until {}", target)).error.empty() ? ::testing::AssertionSuccess() : NotVisible(target);
}

void EngineTest::Command(const std::string& line) {
  // The failure is not fatal: the test goes on after a command that did not work, and later checks
  // may fail because of it.
  if (const auto answer = Execute(line); !answer.error.empty()) {
    ADD_FAILURE() << line << ": " << answer.error << '\n' << engine::DescribeVisibleNodes();
  }
}

void EngineTest::Tap(Vec2 point) { Command(fmt::format("tap {} {}", point.x, point.y)); }
void EngineTest::Tap(std::string_view target) { Command(fmt::format("tap {}", target)); }
void EngineTest::Press(Vec2 point) { Command(fmt::format("press {} {}", point.x, point.y)); }
void EngineTest::Move(Vec2 point) { Command(fmt::format("move {} {}", point.x, point.y)); }
void EngineTest::Release() { Command("release"); }

void EngineTest::Drag(Vec2 from, Vec2 to, int steps) {
  Press(from);
  // Counting from 1 leaves out the pressed point and ends exactly on `to`: from 0 to 100 in 10
  // steps the moves go to 10, 20 and so on up to 100. With no steps the touch is released where it
  // was pressed.
  for (int step = 1; step <= steps; ++step) Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
  Release();
}

void EngineTest::Type(std::string_view text) {
  Input::Get().Type(text);
  RunFrames();
}

void EngineTest::PressKey(engine::Key key) {
  Input::Get().PressKey(key);
  RunFrames();
}

engine::Node* EngineTest::FindNode(std::string_view target) {
  return engine::FindTarget(target).value_or(engine::Sighting()).node;
}

::testing::AssertionResult EngineTest::Sees(std::string_view target) {
  return FindNode(target) ? ::testing::AssertionSuccess() << '"' << target << "\" is visible" : NotVisible(target);
}

engine::Color EngineTest::PixelAt(const engine::Image& frame, Vec2 point) {
  const Vec2 pixel = Director::Get().SceneToFrame(point);
  const int x = static_cast<int>(std::floor(pixel.x));
  // The two axes treat a pixel's border differently: x = 4.0 falls in column 4, but y = 4.0 in row
  // 3. So y equal to the frame's height is still inside, while y = 0 gives row -1 and fails.
  const int y = static_cast<int>(std::ceil(pixel.y)) - 1;
  if (x >= 0 && y >= 0 && x < frame.GetWidth() && y < frame.GetHeight()) return frame.At(x, y);
  ADD_FAILURE() << point << " lies outside the frame";
  return engine::color::kClear;
}

void EngineTest::Screenshot(std::string_view name) {
  const auto path = ScreenshotPath(name);
  if (!path) return;
  EXPECT_TRUE(Capture().Save(*path));
}

void EngineTest::WriteFile(std::string_view name, std::string_view bytes) {
  EXPECT_TRUE(engine::WriteFileAtomically(WithFolderMade(userFolder_ / name), bytes));
}

void EngineTest::WritePicture(std::string_view name, engine::Size size, engine::Color color) {
  const engine::Size pixels = size * engine::kPicturePixelsPerPoint;
  const engine::Image picture(static_cast<int>(pixels.width), static_cast<int>(pixels.height), color);
  EXPECT_TRUE(picture.Save(WithFolderMade(userFolder_ / name)));
}

std::vector<std::string> EngineTest::TakeProblems() {
  // `auto` makes a copy even if the call returns a reference, so forgetting the problems does not
  // empty the result.
  auto problems = engine::ReportedProblems();
  engine::ForgetProblems();
  return problems;
}

::testing::AssertionResult IsNear(engine::Color actual, engine::Color expected, int tolerance) {
  // The channel that differs most decides. With a tolerance of 3, a red of 203 against 200 passes
  // and 204 fails, however well the others agree.
  const int worst = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                              std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
  return ::testing::AssertionResult(worst <= tolerance) << actual << " against " << expected;
}

}  // namespace test
