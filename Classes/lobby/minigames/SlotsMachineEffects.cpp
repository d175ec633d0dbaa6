// The cabinet's lamps and lights. They pace the game, so their timings are the game's own.
#include <fmt/format.h>

#include "engine/widgets/Layout.h"
#include "framework/ui/FrameRun.h"
#include "framework/ui/UiKit.h"
#include "lobby/minigames/SlotsMachine.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr int kLamps = 6;
// Shared by effectMarquee and effectFlash, so starting either one stops the other on the same
// lamp.
constexpr int kLampTag = 7;
constexpr int kHandleLights = 7;
// At 0.05 s a step, one pass of the handle lights takes 20 * 0.05 = 1 s.
constexpr int kHandleSteps = 20;
constexpr float kHandleLightPitch = 16;
constexpr char kHandleTimer[] = "handleLight";
constexpr char kGlowSheet[] = "NormalTex.bundle/OtherEffect/SlotEfc0.plist";
constexpr char kSparkleSheet[] = "NormalTex.bundle/OtherEffect/SlotEfc1.plist";

struct Sparkle {
  Vec2 at;  // From the design centre.
  float scale;
  float secondsPerFrame;
};
constexpr std::array<Sparkle, 5> kSparkles{{{{-176, 129}, 1, 0.05f},
                                            {{-126, 70}, 0.7f, 0.03f},
                                            {{-25, 100}, 0.9f, 0.02f},
                                            {{45, 110}, 0.5f, 0.033f},
                                            {{100, 75}, 0.5f, 0.02f}}};

Node* LayoutPart(Node& root, std::string_view name) { return &Require<Node>(root, name); }

}  // namespace

// Runs a light along the lamps until effectFlash or another call replaces it. Lamp i starts to
// fade in 0.25 s after lamp i - 1, and `fast` halves all the times.
void SlotsMachine::effectMarquee(bool fast) {
  const float pace = fast ? 0.5f : 1;
  for (int i = 0; i < kLamps; ++i) {
    Node* lamp = LayoutPart(*m_pUiRoot, fmt::format("Image_eftch{}", i));
    const auto place = static_cast<float>(i);
    lamp->StopActionByTag(kLampTag);
    lamp->SetOpacity(0);
    // The two delays always add up to 1.5, so with both fades every lamp has the same 2 s cycle
    // and they stay in step. Lamp 5 waits 1.45 s, fades for 0.5 s and rests 0.05 s. A change to
    // one delay needs the opposite change in the other.
    lamp->RunAction(Forever(Delay((0.2f + 0.25f * place) * pace), FadeIn(0.25f * pace), FadeOut(0.25f * pace),
                            Delay((1.3f - 0.25f * place) * pace)),
                    kLampTag);
  }
}

// Blinks all lamps together three times, 0.1 + 3 * 0.65 = 2.05 s in all, and leaves them dark. The
// marquee does not come back until effectMarquee is called.
void SlotsMachine::effectFlash() {
  for (int i = 0; i < kLamps; ++i) {
    Node* lamp = LayoutPart(*m_pUiRoot, fmt::format("Image_eftch{}", i));
    lamp->StopActionByTag(kLampTag);
    lamp->SetOpacity(0);
    lamp->RunAction(Sequence(Delay(0.1f), Repeat(3, Sequence(FadeIn(0.25f), FadeOut(0.25f), Delay(0.15f)))), kLampTag);
  }
}

void SlotsMachine::otherAnimation() {
  for (const auto& [name, before, after] : {std::tuple{"Image_bframe", 1.f, 2.f}, {"Image_sframe", 1.3f, 1.7f}}) {
    Node* frame = LayoutPart(*m_pUiRoot, name);
    frame->SetOpacity(0);
    // Both frames repeat every 8 s, as 1 + 5 + 2 and 1.3 + 5 + 1.7, so the second stays 0.3 s
    // behind the first.
    frame->RunAction(Forever(Delay(before), Repeat(5, Sequence(FadeIn(0.5f), FadeOut(0.5f))), Delay(after)));
  }
  LayoutPart(*m_pUiRoot, "Image_light")->RunAction(Forever(FadeIn(0.5f), FadeOut(0.5f), Delay(0.5f)));
  for (const char* name : {"Image_tip1", "Image_tip2"}) {
    // The jump back comes after the fade out, so it is not seen. The two moves cancel out, which
    // keeps the tips from drifting over many rounds.
    LayoutPart(*m_pUiRoot, name)
        ->RunAction(Forever(FadeIn(0.35f), MoveBy(0.8f, {220, 0}), FadeOut(0.35f), MoveBy(0.05f, {-220, 0})));
  }
  AddGlow();
  AddSparkles();
}

void SlotsMachine::AddGlow() {
  addListFile(kGlowSheet);
  auto* glow = Add<Sprite>({.at = DesignCenter() + Vec2(-41, -166), .z = 2}, "SlotEfc0_01.png");
  glow->RunAction(Forever(Animate(FrameRun("SlotEfc0_%.2d.png", 1, 18, 0.05f))));
}

void SlotsMachine::AddSparkles() {
  addListFile(kSparkleSheet);
  for (const Sparkle& sparkle : kSparkles) {
    auto* sprite = Add<Sprite>({.at = DesignCenter() + sparkle.at, .z = 4, .scale = sparkle.scale}, "SlotEfc1_01.png");
    // The pause is the same for all, but the ten frames take from 0.2 s to 0.5 s. The cycles
    // therefore last from 1.2 s to 1.5 s, and the sparkles fall out of step with one another.
    sprite->RunAction(Forever(Animate(FrameRun("SlotEfc1_%.2d.png", 1, 10, sparkle.secondsPerFrame)), Delay(1)));
  }
}

// Builds the column of handle lights, all dark, and starts the timer that moves it.
// HandleLightStep finds the column by its name and measures its slide from m_fHandleY.
void SlotsMachine::specialNode() {
  m_fHandleY = DesignSize().height / 2 + 8;
  auto* lights = Add<Node>({.at = {DesignCenter().x + 145, m_fHandleY},
                            .z = 3,
                            .anchor = {0, 0},
                            .name = "SpecialNode",
                            .size = {117, 212}});
  // The tag is the light's place from the bottom, and HandleLightStep looks lights up by it.
  for (int k = 0; k < kHandleLights; ++k)
    lights->Add<Sprite>({.at = {58, kHandleLightPitch * static_cast<float>(k) + 13}, .tag = k, .opacity = 0},
                        "Slots_handle_effect.png");
  m_nHandleStep = 0;
  Every(kHandleTimer, 0.05f, [this] { HandleLightStep(); });
}

// A run of lights slides down the handle, brightening as it goes, then goes out light by light.
void SlotsMachine::HandleLightStep() {
  Node* lights = FindChild("SpecialNode");
  if (!lights) return;
  const int step = m_nHandleStep;
  if (step == 0) {
    for (const Ref<Node>& light : lights->GetChildren()) light->SetOpacity(0);
  }
  // The column sinks by one light's pitch a step. At step s light s is thus always at m_fHandleY +
  // 13, so each new light appears at the same height while the earlier ones move down below it.
  lights->SetY(m_fHandleY - kHandleLightPitch * static_cast<float>(step));
  // Light k gains 36 on each step from k to 6. Light 0 ends at 7 * 36 = 252 and light 6 at 36, so
  // the remainder by 256 never wraps. More lights or a larger gain would make it wrap.
  for (int k = 0; step <= kHandleLights - 1 && k <= step; ++k) {
    Node* light = lights->FindChildByTag(k);
    light->SetOpacity((light->GetOpacity() + 36) % 256);
  }
  // Steps 9 to 15 put out lights 0 to 6, lowest first. Steps 16 to 19 are dark, so the column's
  // return to the top at step 0 goes unseen.
  if (step >= 9 && step <= 15) lights->FindChildByTag(step - 9)->SetOpacity(0);
  m_nHandleStep = (step + 1) % kHandleSteps;
}
