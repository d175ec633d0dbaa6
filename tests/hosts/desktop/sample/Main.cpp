// The smallest application that shows what the desktop host did to it: it reports by the names of its nodes, and by
// its log.
#include "engine/Engine.h"
#include "framework/base/Deployment.h"
#include "hosts/desktop/runtime/Host.h"

namespace {

using namespace engine;

constexpr Size kDesignSize{400, 200};

// The listener keeps its own copy of pressed, as it outlives this call. A touch must begin on the
// button, but ended doesn't look where it lifts.
void AddButton(Node& parent, Vec2 at, std::string_view name, const Callback& pressed) {
  auto* button = parent.Add<ColorLayer>({.at = at, .name = name}, color::kGreen, Size(40, 40));
  button->AddTouchListener({.began = [button](const Touch& touch) { return button->IsHit(touch.location); },
                            .ended = [pressed](const Touch&) { pressed(); }});
}

// Each page carries the same buttons and back handler, so Show can be called again from any page.
// The layer's name is what the console looks for.
void Show(std::string_view name, Transition transition = {}) {
  const auto scene = Create<Scene>();
  scene->Add<ColorLayer>({.name = name}, color::kBlue);
  AddButton(*scene, {300, 140}, "Next page", [] { Show("Second", Transition::ZoomFlip()); });
  AddButton(*scene, {20, 20}, "Broken", [] { Create<Sprite>("absent.png"); });
  scene->SetBackKeyHandler([] { Show("Back"); });
  Director::Get().ReplaceScene(scene, transition);
}

class Sample : public Application {
 public:
  explicit Sample(const LaunchOptions& options) {
    std::printf("url=%s colour=%s\n", options.url.c_str(), Deployment::Text("colour").c_str());
    // Into a pipe stdout is fully buffered, so without the flush this line could arrive long after
    // the start.
    std::fflush(stdout);
  }

  bool OnLaunch() override {
    Director::Get().SetDesignSize(kDesignSize);
    Show("First");
    return true;
  }
  void OnEnterBackground() override {
    LogInfo("background at frame {}", Director::Get().GetFrameCount());
    Director::Get().StopAnimation(10);
  }
  void OnEnterForeground() override {
    LogInfo("foreground at frame {}", Director::Get().GetFrameCount());
    Director::Get().StartAnimation();
  }
  void OnQuitRequested() override {
    // Ends later, on a timer, so quitting works only if time still passes for it, even after
    // StopAnimation has used up its 10 frames.
    timers_.After(0.2f, [] {
      LogInfo("orderly exit");
      Director::Get().End();
    });
  }

 private:
  Timers timers_;
};

}  // namespace

int main(int argc, char** argv) {
  return desktop::Run(argc, argv, [](const LaunchOptions& options) { return std::make_unique<Sample>(options); });
}
