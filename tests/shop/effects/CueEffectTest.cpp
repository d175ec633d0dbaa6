/*
 * Checks how a cue's effect is configured, loaded, animated and coloured. ConfigEffect fills a
 * config from the game's effect dictionary; StartCueEffect then starts at once if the cue's sheet
 * is loaded, or waits while CueLoadClass loads it over the next frames. The pending list and the
 * frame cache are shared by all views, so the tests look at them before and after running frames.
 * Running animations sit beside the cue's picture, which makes the child count of its holder a
 * measure of what is playing. The last tests cover the grade colours, their contrast with the rim
 * and the pocket bursts.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/render/FrameCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "framework/config/GameConfig.h"
#include "framework/tool/JxTool.h"
#include "shop/effects/CueEffect.h"
#include "shop/effects/CueLoadClass.h"
#include "tests/desk/online/OnlineDeskTest.h"

namespace test {
namespace {

using engine::Sprite;
using testing::ElementsAre;

// Cue 70 is of grade SSS and rises into 103, of grade 6, which keeps 70's sheet and entry; 47 of grade A.
constexpr int kGradeA = 47, kGradeC = 42, kTopCue = 70, kRisen = 103, kEnd = 106;

class CueEffectTest : public OnlineDeskTest {
 protected:
  CueEffectTest() {
    LogIn();
    engine::FrameCache::Get().AddSheet("NormalTex.bundle/CueEffect/CueEffect_0.plist");  // Preloaded by the game.
  }

  // A cue picture in a holder of its own on the stage, and an effect started on it.
  struct View {
    Sprite* picture = nullptr;
    // Not an owning pointer: once Show has returned, the effect lives on as a child of the
    // picture.
    CueEffect* effect = nullptr;
  };
  // Each view gets its own holder, 60 units above the last (y 100, 160, 220), so counting a
  // holder's children tells about that view alone.
  View Show(int cue, int skin = 0) {
    auto* holder = Stage().Add<engine::Node>({.at = {100, 100 + 60 * static_cast<float>(views_++)}});
    View view{holder->Add<Sprite>({.z = 5, .scale = 0.5f}, JxTool::GetCueResFileName(cue, skin))};
    CueEffectConfig config{.cueId = cue, .cueSprite = view.picture, .skin = skin};
    EXPECT_TRUE(CueEffect::ConfigEffect(config)) << cue;
    const auto effect = CueEffect::create();
    // An effect without a parent is attached to the picture here, which must happen before the
    // local reference goes out of scope.
    effect->StartCueEffect(config);
    view.effect = effect.Get();
    return view;
  }
  static std::vector<int> Pending() { return CueLoadClass::getInstance()->GetPending(); }

  int views_ = 0;
};

TEST_F(CueEffectTest, TheEntryFollowsTheGradeAndTheRiseSource) {
  CueEffectConfig plain{.cueId = kGradeC};
  // A grade C cue has no effect, and ConfigEffect says so by returning false.
  EXPECT_FALSE(CueEffect::ConfigEffect(plain));

  struct Case {
    int cue, skin;
    const char* entry;
  };
  const GameConfig& config = *GameConfig::getInstance();
  // Cue 103 takes the entry of 70, the cue it rises from, and a skin can have an entry of its own:
  // skin 2 leads to "70_2".
  for (const Case& c : {Case{kGradeA, 0, "2"}, {kTopCue, 0, "70"}, {kRisen, 0, "70"}, {kRisen, 2, "70_2"}}) {
    CueEffectConfig filled{.cueId = c.cue, .skin = c.skin};
    ASSERT_TRUE(CueEffect::ConfigEffect(filled)) << c.cue;
    const engine::Value& entry = config.getcueEffectFile()[c.entry];
    EXPECT_EQ(filled.effectCount, entry["effectCount"].AsInt()) << c.entry;
    EXPECT_EQ(filled.frameCounts[0], entry["effectFrameCount_0"].AsInt()) << c.entry;
    // The last animation is compared as well as the first, so a fill that stops early is noticed.
    EXPECT_FLOAT_EQ(filled.waitTimes[filled.effectCount - 1],
                    entry[fmt::format("effectWaitTime_{}", filled.effectCount - 1)].AsFloat())
        << c.entry;
    EXPECT_EQ(filled.particle, entry["effectParticle"].AsBool()) << c.entry;
  }
}

TEST_F(CueEffectTest, AnEntryOfFourteenEffectsPlaysTen) {
  WriteFile("String.bundle/CueEffectDic.plist",
            R"(<plist version="1.0"><dict><key>2</key><dict><key>effectCount</key><string>14</string>)"
            R"(<key>effectFrameCount_9</key><string>7</string></dict></dict></plist>)");
  // The dictionary has to be read again after the file is written, or ConfigEffect would work from
  // the one loaded earlier.
  GameConfig::getInstance()->RestoreCueEffectPlist();
  CueEffectConfig config{.cueId = kGradeA};
  ASSERT_TRUE(CueEffect::ConfigEffect(config));
  // Fourteen is cut to ten, so index 9 is the last one filled. Its frame count comes from the
  // file, and its scale, which the entry lacks, falls back to 1.
  EXPECT_EQ(config.effectCount, 10);
  EXPECT_EQ(config.frameCounts[9], 7);
  EXPECT_FLOAT_EQ(config.scales[9], 1);
}

TEST_F(CueEffectTest, TwoViewsOfOneCueLoadItsSheetOnceAndBothAnimate) {
  // Both views start before a frame has run, so the second asks for the sheet while the first
  // request is still pending; the list must hold the cue once.
  const View first = Show(kTopCue), second = Show(kTopCue);
  EXPECT_THAT(Pending(), ElementsAre(kTopCue));
  EXPECT_TRUE(first.effect->IsWaiting());
  EXPECT_TRUE(second.effect->IsWaiting());
  EXPECT_EQ(first.effect->GetParent(), first.picture);

  RunFrames(3);
  EXPECT_THAT(Pending(), ElementsAre());
  EXPECT_TRUE(CueLoadClass::bHaveLoadRes(kTopCue));
  for (const View& view : {first, second}) {
    EXPECT_FALSE(view.effect->IsWaiting());
    EXPECT_EQ(view.effect->GetRunningCount(), 2);
    // The frames lie beside the picture, counted up from its place.
    EXPECT_EQ(view.picture->GetParent()->GetChildren().size(), 3U);
  }
  Screenshot("cue-effects-loaded");

  // A third view finds the sheet loaded and starts at once.
  const View third = Show(kRisen, 1);
  // Cue 103 shares the sheet of 70, so no frames need to run before its animations do.
  EXPECT_EQ(third.effect->GetRunningCount(), 2);
  third.effect->StopCueEffect();
  EXPECT_EQ(third.picture->GetParent()->GetChildren().size(), 1U);
}

TEST_F(CueEffectTest, ABrokenSheetLeavesBothViewsPlain) {
  // The file is spoiled before a view asks for it. The second view is of cue 103, which depends on
  // the same sheet and so must stay plain too.
  WriteFile(CueLoadClass::GetCueResPath(kTopCue, true), "no picture");
  const View first = Show(kTopCue), second = Show(kRisen, 2);
  RunFrames(3);
  EXPECT_FALSE(TakeProblems().empty());
  // A failed load must also leave the pending list, or the views would wait for good.
  EXPECT_THAT(Pending(), ElementsAre());
  for (const View& view : {first, second}) {
    EXPECT_EQ(view.effect->GetRunningCount(), 0);
    EXPECT_EQ(view.picture->GetParent()->GetChildren().size(), 1U);
  }
}

TEST_F(CueEffectTest, ANodeWithAParentOfItsOwnStillStartsOnceLoadedUnlessStopped) {
  auto* holder = Stage().Add<engine::Node>();
  auto* picture = holder->Add<Sprite>({}, JxTool::GetCueResFileName(kEnd));
  auto* kept = holder->AddChild(CueEffect::create());
  auto* stopped = holder->AddChild(CueEffect::create());
  const CueEffectConfig config{.cueId = kEnd, .cueSprite = picture};
  kept->StartCueEffect(config);
  // A second start on the same node must not double the animations: two are expected below, not
  // four.
  kept->StartCueEffect(config);
  stopped->StartCueEffect(config);
  // Stopped while the sheet is still loading, the effect must not be started when the load ends.
  stopped->StopCueEffect();
  RunFrames(3);
  EXPECT_EQ(kept->GetRunningCount(), 2);
  EXPECT_EQ(stopped->GetRunningCount(), 0);
  // A node that already has a parent stays there, unlike the ones made in Show, which move onto
  // the picture.
  EXPECT_EQ(kept->GetParent(), holder);
}

TEST_F(CueEffectTest, StartingOnAPictureWithoutParentDoesNothing) {
  auto picture = engine::Create<Sprite>(JxTool::GetCueResFileName(kGradeA));
  const auto effect = CueEffect::create();
  effect->StartCueEffect({.cueId = kGradeA, .cueSprite = picture.Get()});
  // The animations go into the picture's parent, so without one there is no place for them, and
  // the effect is not attached either.
  EXPECT_EQ(effect->GetParent(), nullptr);
  EXPECT_EQ(effect->GetRunningCount(), 0);
}

// The relative light of a colour and the contrast of two, as the accessibility guidelines reckon them.
double Light(engine::Color c) {
  // Turns a stored colour part from 0 to 255 into linear light from 0 to 1, since the weights
  // below hold for linear light only.
  const auto linear = [](std::uint8_t part) {
    const double v = part / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  // The weights add up to 1, so white gives 1 and black 0.
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
double Contrast(engine::Color a, engine::Color b) {
  const double one = Light(a), other = Light(b);
  // The lighter colour goes on top, so the order of the arguments does not matter. White against
  // black gives 1.05 / 0.05 = 21, and two equal colours give 1.
  return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

// Each grade's name can be read on its rim, and the rim is what it stands on wherever a name is painted. The bar of the
// store's rows, measured where a name starts, is too light a ground for the violet on its own.
TEST_F(CueEffectTest, EveryGradesNameStandsOutFromItsRim) {
  const engine::Color bar(79, 112, 166);
  EXPECT_LT(Contrast(CueEffect::GetCueEffectColor(CueLvShowType::S), bar), 4.5);
  // The loop relies on the grades being consecutive numbers that end with Special; a grade added
  // after it would go unchecked.
  for (int grade = 0; grade <= static_cast<int>(CueLvShowType::Special); ++grade) {
    const auto shown = static_cast<CueLvShowType>(grade);
    EXPECT_GE(Contrast(CueEffect::GetCueEffectColor(shown), CueEffect::kCueNameRim.color), 4.5) << grade;
    auto name = engine::Create<engine::Label>("Cue", engine::TextStyle{});
    CueEffect::PaintCueName(*name, shown);
    EXPECT_EQ(name->GetStyle().color, CueEffect::GetCueEffectColor(shown)) << grade;
    EXPECT_EQ(name->GetStyle().outline.color, CueEffect::kCueNameRim.color) << grade;
    EXPECT_GE(name->GetStyle().outline.width, 2) << grade;
  }
}

TEST_F(CueEffectTest, ColoursByGradeAndPocketBursts) {
  EXPECT_EQ(CueEffect::GetCueEffectColor(CueLvShowType::SSS), engine::Color(255, 249, 88));
  EXPECT_EQ(CueEffect::GetCueEffectColor(CueLvShowType::Special), engine::Color(255, 0, 0));
  EXPECT_EQ(CueEffect::GetCueEffectColor(static_cast<CueLvShowType>(9)), engine::color::kBlack);

  const CueHoleInfo burst = CueEffect::GetCueHoleAtt(kRisen);
  // The risen cue bursts with the effect of 70, yet 70 itself has none, as the loop at the end
  // shows.
  EXPECT_EQ(burst.effectId, kTopCue);
  EXPECT_GT(burst.holeCount, 0);
  // The frames are numbered, and the one bearing the count must be in the cache, so a count beyond
  // the sheet's frames fails here.
  EXPECT_TRUE(
      engine::FrameCache::Get().Find(fmt::format("CueHoleEffect_70/CueHoleEffect_70 ({}).png", burst.holeCount)));
  for (const int cue : {kTopCue, kEnd, kGradeA}) EXPECT_EQ(CueEffect::GetCueHoleAtt(cue).effectId, 0) << cue;
}

}  // namespace
}  // namespace test
