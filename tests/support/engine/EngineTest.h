// The fixture for tests of nodes and screens inside the test's own process.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/console/Console.h"
#include "engine/input/Input.h"
#include "tests/support/Paths.h"

namespace test {

// A headless engine with an empty scene running, the baked resources, and a temporary writable folder that is also on
// the search path. Like `--strict`, it fails a test that leaves a problem reported. Targets and places are those of
// the console; everything that sends input lets one frame pass afterwards.
class EngineTest : public ::testing::Test {
 protected:
  explicit EngineTest(engine::Size frameSize = {1136, 640});
  ~EngineTest() override;

  // ---- Scenes and time

  engine::Scene& Stage() { return *engine::RunningScene(); }
  // Replaces the running scene and lets it enter.
  void Show(engine::Ref<engine::Scene> scene);
  void RunFrames(int count = 1) { loop_.RunFrames(count); }
  void RunSeconds(float seconds);
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done, int mostFrames = engine::Console::kMostFramesUntil);
  // Until the target is visible and no scene change is under way.
  [[nodiscard]] ::testing::AssertionResult Until(std::string_view target);

  // ---- Input, by the real path

  void Tap(engine::Vec2 point);
  // Fails the test when the target is not visible.
  void Tap(std::string_view target);
  void Tap(const engine::Node* node) { Tap(node->GetWorldBox().Center()); }
  void Press(engine::Vec2 point);
  void Move(engine::Vec2 point);
  void Release();
  // Presses, moves in a straight line a step a frame, and releases.
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 10);
  void Type(std::string_view text);
  void PressKey(engine::Key key);
  engine::Console::Answer Execute(std::string_view command) { return console_.Execute(command); }

  // ---- Looking

  // The visible node of that name, text or picture; null when there is none or it is not a T.
  template <class T = engine::Node>
  T* Find(std::string_view target) {
    return dynamic_cast<T*>(FindNode(target));
  }
  // On failure the message lists what is visible.
  [[nodiscard]] ::testing::AssertionResult Sees(std::string_view target);
  // Draws the frame. For many pixels of one frame, Capture once and pass the picture.
  engine::Color PixelAt(engine::Vec2 point) { return PixelAt(Capture(), point); }
  static engine::Color PixelAt(const engine::Image& frame, engine::Vec2 point);
  engine::Image Capture() { return engine::Director::Get().CaptureFrame(); }
  // Saves NAME.png in the folder that the environment variable PELMORA_SHOTS names; does nothing without it.
  void Screenshot(std::string_view name);

  // ---- Files and problems

  const TempFolder& UserFolder() const { return userFolder_; }
  // Puts a file where the search paths find it.
  void WriteFile(std::string_view name, std::string_view bytes);
  // A picture file of one colour, `size` points large.
  void WritePicture(std::string_view name, engine::Size size, engine::Color color = engine::color::kWhite);
  // The problems reported so far, which then no longer fail the test.
  std::vector<std::string> TakeProblems();

 private:
  engine::Node* FindNode(std::string_view target);
  void Command(const std::string& line);

  TempFolder userFolder_;
  engine::FrameLoop loop_;
  engine::Console console_{loop_};
};

// Whether every channel is within `tolerance`.
::testing::AssertionResult IsNear(engine::Color actual, engine::Color expected, int tolerance = 3);

}  // namespace test
