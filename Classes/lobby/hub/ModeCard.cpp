/*
 * Builds a lobby card from its row in a constant table: a stand where a picture for one exists, an
 * emblem with a looping glint, lights and a title. Init must come first, because it stores the id
 * by which the other methods find the row again. AddButtons then puts the card's two items in a
 * menu the caller supplies, and AddLock and InfoButton need the info item it creates.
 * StartFloating moves only the emblem, so the glint goes with it while stand, lights and title
 * stay still.
 */
#include "lobby/hub/ModeCard.h"

#include <algorithm>
#include <array>

#include "framework/ui/FrameRun.h"

using namespace engine;

namespace {

// A run of frames that loops on the emblem.
struct Glint {
  std::string_view frames{};
  int frameCount = 0;
  float secondsPerFrame = 0;
  Vec2 at{};
  float scale = 1;
};

struct Light {
  std::string_view picture{};
  float y = 0;
};

struct CardLook {
  GameCard id;
  std::string_view name;
  std::string_view titleKey;
  std::string_view helpKey{};
  float emblemY = 0;
  Glint glint{};
  std::array<Light, 2> lights{};
};

constexpr Light kStageLights{"lb_chaption_elights.png", 10};
constexpr Light kPartyLights{"lb_mini_elights.png", 10};
constexpr Light kSparks{"lobby_ch_lights_ (1).png", 30};

// LookOf searches these rows by id and does not check for a miss, so a new GameCard value needs a
// row here. The name goes into the lb_card_ and lb_stand_ picture names and into the menu item's
// name, so changing it touches all three.
constexpr CardLook kLooks[] = {
    {GameCard::Pool, "1v1", "KEY_MODEL_CARD_1VS1", "8qiu", 70, {}, {kSparks}},
    {GameCard::Champion,
     "champion",
     "KEY_MODEL_CARD_WINERROAD",
     "guanjunzhilu",
     60,
     {"lobby_ch_line_ (%d).png", 49, 0.08f, {51, 58}},
     {kStageLights, kSparks}},
    {GameCard::SlotMachine,
     "sgame",
     "KEY_MODEL_CARD_MINI",
     "",
     45,
     {"lobby_mini_line_ (%d).png", 45, 0.05f, {97, 35}, 1.1f},
     {kPartyLights}},
    {GameCard::Friends,
     "friend",
     "KEY_MODEL_CARD_FRIEND",
     "",
     50,
     {"lobby_friend_line_ (%d).png", 38, 0.05f, {92, 105}},
     {kPartyLights}},
    {GameCard::Knockout,
     "8p",
     "KEY_MODEL_CARD_TOURNAMENT",
     "8qiu",
     15,
     {"lobby_cup_ (%d).png", 18, 0.08f, {110, 178}, 1.1f},
     {kStageLights}},
    {GameCard::Snooker,
     "snook",
     "KEY_MODEL_CARD_SNOOK",
     "sinuokedating",
     70,
     {"lobby_snook_ (%d).png", 38, 0.05f, {70, 100}, 1.2f}},
};

// The buttons, of which the card's own is its frame, lie at 0.
enum Depth { kStandZ = -1, kEmblemZ = 1, kFrontZ = 2 };

constexpr float kGlintPause = 1;
constexpr float kFloatSeconds = 1.5f;
constexpr float kFloatDepth = 5;

const CardLook& LookOf(GameCard id) { return *std::ranges::find(kLooks, id, &CardLook::id); }

// Plays the run, then rests before the next round: Champion's 49 frames of 0.08 s last 3.92 s, so
// with the pause its loop takes 4.92 s.
void AddGlint(Node& emblem, const Glint& glint) {
  const auto run = FrameRun(glint.frames, 1, glint.frameCount, glint.secondsPerFrame);
  // Pool leaves its glint at a frame count of 0, and without frames there is no first picture to
  // make the sprite from.
  if (run->frames.empty()) return;
  emblem.Add<Sprite>({.at = glint.at, .scale = glint.scale}, run->frames.front())
      ->RunAction(act::Forever(act::Animate(run), act::Delay(kGlintPause)));
}

void AddTitle(Node& card, std::string_view key) {
  auto* band = card.Add<Sprite>({.at = {0, -108}, .z = kFrontZ}, "lb_card_black_bg.png");
  band->SetCascadeColor(true);
  band->Add<Label>({.at = band->GetContentCenter()}, Loc(key),
                   TextStyle{.font = LocFont(),
                             .size = 28,
                             .align = Align::Center,
                             .verticalAlign = VerticalAlign::Center,
                             .box = {180, 70}});
}

}  // namespace

void ModeCard::Init(GameCard id) {
  id_ = id;
  const CardLook& look = LookOf(id);
  const std::string stand = fmt::format("lb_stand_{}.png", look.name);
  // Without a picture stand_ stays null, which StartFloating reads as a card that does not move.
  if (HasPicture(stand)) stand_ = Add<Sprite>({.at = {0, 15}, .z = kStandZ}, stand);
  emblem_ = Add<Sprite>({.at = {0, look.emblemY}, .z = kEmblemZ}, fmt::format("lb_card_{}.png", look.name));
  // Dimming a card recolours only its direct children. Cascading passes the tint on to the glint,
  // as the title band does for its label.
  emblem_->SetCascadeColor(true);
  AddGlint(*emblem_, look.glint);
  for (const Light& light : look.lights) {
    if (!light.picture.empty()) Add<Sprite>({.at = {0, light.y}, .z = kFrontZ}, light.picture);
  }
  AddTitle(*this, look.titleKey);
}

void ModeCard::AddButtons(Menu& menu, Callback onOpen, Callback onInfo) {
  const int tag = static_cast<int>(id_);
  menu.Add<MenuItem>({.name = fmt::format("ModeCard_{}", LookOf(id_).name), .tag = tag}, "lb_card_n.png",
                     "lb_card_n.png", std::move(onOpen));
  info_ = menu.Add<MenuItem>({.at = {110, 100}, .name = "NAME_TAG_INFOBTN", .tag = tag, .visible = !HelpKey().empty()},
                             "lb_info_n.png", "lb_info_p.png", std::move(onInfo));
}

// The emblem sinks 5 units in 1.5 s and rises again in 1.5 s. The two moves cancel out, so it is
// back at its place from Init every 3 s and does not drift.
bool ModeCard::StartFloating(float delay) {
  if (!stand_) return false;
  After(delay, [this] {
    emblem_->RunAction(
        act::Forever(act::MoveBy(kFloatSeconds, {0, -kFloatDepth}), act::MoveBy(kFloatSeconds, {0, kFloatDepth})));
  });
  return true;
}

// Call it after AddButtons, since info_ is null until then.
void ModeCard::AddLock() {
  Add<Sprite>({.at = {0, -28}, .z = kFrontZ, .scale = 0.7f}, "lb_1v1_lock.png");
  info_->SetVisible(false);
}

std::string_view ModeCard::HelpKey() const { return LookOf(id_).helpKey; }
