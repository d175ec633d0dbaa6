/*
 * Drives the cue effect editor through its on-screen controls and checks the config it holds, the
 * plist it saves and how it opens and closes over a cue's window. The fixture logs in and opens
 * the editor on cue 70, so a test begins with it on screen; the last two remove it first and open
 * it from the details window instead. A value goes in by a fixed order: select a cell or field,
 * then Enter types the text and confirms it. Saved reads the written file, while Editor gives the
 * state in memory.
 */
#include <gmock/gmock.h>

#include "engine/services/Plist.h"
#include "engine/widgets/EditBox.h"
#include "framework/config/GameConfig.h"
#include "framework/ui/modal/ModalManager.h"
#include "shop/cues/CuesInfoLayer.h"
#include "shop/effects/CueEffectEditor.h"
#include "tests/desk/online/OnlineDeskTest.h"

namespace test {
namespace {

// Entry "70" has two animations.
constexpr int kCue = 70, kRisen = 103;

class CueEffectEditorTest : public OnlineDeskTest {
 protected:
  CueEffectEditorTest() {
    LogIn();
    ModalManager::getInstance()->AddModalLayer(engine::Create<CueEffectEditor>(kCue), CueEffectEditor::kName);
    RunSeconds(0.5f);
  }
  // Dereferences what the manager finds, so call it only while the editor is open.
  CueEffectEditor& Editor() { return *ModalManager::getInstance()->Find<CueEffectEditor>(CueEffectEditor::kName); }
  void Press(int tag) { Tap(fmt::format("CueEffectEditor_{}", tag)); }
  // The box is emptied first so that the typed text replaces the old value instead of joining it.
  // What the value changes depends on the cell or field selected before.
  void Enter(std::string_view text) {
    auto* input = Find<engine::EditBox>("CueEffectEditor_Input");
    input->SetText("");
    Tap("CueEffectEditor_Input");
    Type(text);
    Tap("CueEffectEditor_Ensure");
  }
  static engine::Value Saved() { return engine::LoadPlist(CueEffectEditor::SavedFile())[std::to_string(kCue)]; }
};

TEST_F(CueEffectEditorTest, ASavedScaleIsInTheFileAndChangesThatCellOnly) {
  Screenshot("effect-editor");
  // Two animations are needed: the one at index 1 is edited, and the one at index 0 shows that its
  // neighbour is untouched.
  ASSERT_EQ(Editor().GetConfig().effectCount, 2);
  const CueEffectConfig before = Editor().GetConfig();
  Press(CueEffectEditor::kFirstColumnTag + 4);
  Press(CueEffectEditor::kFirstRowTag + 1);
  EXPECT_EQ(Editor().GetColumn(), 4);
  EXPECT_EQ(Editor().GetRow(), 1);
  Enter("1.5");
  EXPECT_FLOAT_EQ(Editor().GetConfig().scales[1], 1.5f);
  EXPECT_FLOAT_EQ(Editor().GetConfig().scales[0], before.scales[0]);
  // Confirming a value drops the selection, so another edit has to select its cell again.
  EXPECT_EQ(Editor().GetColumn(), -1);
  EXPECT_TRUE(Sees("1.500"));

  Tap("CueEffectEditor_Save");
  const engine::Value saved = Saved();
  EXPECT_FLOAT_EQ(saved["effectScale_1"].AsFloat(), 1.5f);
  EXPECT_EQ(saved["effectCount"].AsString(), "2");
  // The rest of the game's dictionary goes along.
  EXPECT_TRUE(engine::LoadPlist(CueEffectEditor::SavedFile()).Has("2"));

  // The game reads what was saved, and so does a reload of the entry.
  const engine::Value& shown = GameConfig::getInstance()->getcueEffectFile();
  EXPECT_FLOAT_EQ(shown[std::to_string(kCue)]["effectScale_1"].AsFloat(), 1.5f);
  EXPECT_TRUE(shown.Has("2"));
  Press(CueEffectEditor::kSkinTag);
  Enter("0");
  EXPECT_FLOAT_EQ(Editor().GetConfig().scales[1], 1.5f);
  EXPECT_FLOAT_EQ(Editor().GetConfig().scales[0], before.scales[0]);
}

// Going from two animations to one must remove the keys ending in _1 from the saved entry and keep
// those ending in _0, so saving may not simply merge into the old entry.
TEST_F(CueEffectEditorTest, ALowerCountDropsTheKeysOfTheAnimationsBeyondIt) {
  Press(CueEffectEditor::kCountTag);
  Enter("1");
  EXPECT_EQ(Editor().GetConfig().effectCount, 1);
  Tap("CueEffectEditor_Save");
  EXPECT_TRUE(Saved().Has("effectScale_0"));
  EXPECT_FALSE(Saved().Has("effectScale_1"));
  EXPECT_FALSE(Saved().Has("effectFrameCount_1"));

  Press(CueEffectEditor::kCountTag);
  Enter("9");
  // The editor cuts 9 down to its own limit of six, which is lower than the ten that
  // CueEffect::ConfigEffect accepts.
  EXPECT_EQ(Editor().GetConfig().effectCount, 6);
}

TEST_F(CueEffectEditorTest, ASkinIsTakenWholeUpToTwo) {
  Press(CueEffectEditor::kSkinTag);
  Enter("2.7");
  // The fraction is cut off, not rounded: 2.7 gives 2, where rounding would give 3.
  EXPECT_EQ(Editor().GetSkin(), 2);
  EXPECT_TRUE(Sees("cueSkin:2"));
  Press(CueEffectEditor::kSkinTag);
  Enter("3");
  EXPECT_EQ(Editor().GetSkin(), 2);

  // A cell touched directly is selected as its head and row would select it.
  Tap(engine::Vec2(310, 250));
  // The touched point lies in column 2, row 1 of the present layout; moving the grid means
  // choosing another point.
  EXPECT_EQ(Editor().GetColumn(), 2);
  EXPECT_EQ(Editor().GetRow(), 1);
}

// Closed, the tool leaves the screen: what lies beneath takes touches again, and the tool opens once more.
TEST_F(CueEffectEditorTest, ClosingLeavesTheWindowBeneathToItsTouchesAndCanBeOpenedAgain) {
  ModalManager::getInstance()->DelModalLayer(CueEffectEditor::kName);
  auto window = CuesInfoLayer::create(kRisen);
  ASSERT_TRUE(window);
  ModalManager::getInstance()->AddModalLayer(window, CuesInfoLayer::kTag);
  RunSeconds(1);
  // Counted with the details window open and the editor closed, so each round must come back to
  // this number.
  const int beneath = ModalManager::getInstance()->getModalCount();
  for (int round = 0; round < 2; ++round) {
    window->BtEditCueEffectCallBack();
    RunSeconds(0.5f);
    ASSERT_TRUE(Sees("CueEffectEditor_Close")) << round;
    Tap("CueEffectEditor_Close");
    RunSeconds(0.5f);
    EXPECT_EQ(ModalManager::getInstance()->GetModalLayer(CueEffectEditor::kName), nullptr) << round;
    EXPECT_EQ(ModalManager::getInstance()->getModalCount(), beneath) << round;
    // The editor's node must leave the scene as well as the manager's list, or it could go on
    // taking touches.
    EXPECT_FALSE(Find<engine::Node>("CueEffectEditor_Layer")) << round;
  }
  // The details window's own close button answers.
  Tap(GSModalLayer::kCloseName);
  RunSeconds(1);
  EXPECT_EQ(ModalManager::getInstance()->GetModalLayer(CuesInfoLayer::kTag), nullptr);
}

// The cue's window is where a developer opens the tool, on the window's cue.
TEST_F(CueEffectEditorTest, TheCuesWindowOpensItOnItsCue) {
  ModalManager::getInstance()->DelModalLayer(CueEffectEditor::kName);
  auto window = CuesInfoLayer::create(kRisen);
  ASSERT_TRUE(window);
  ModalManager::getInstance()->AddModalLayer(window, CuesInfoLayer::kTag);
  RunSeconds(1);
  window->BtEditCueEffectCallBack();
  RunSeconds(0.5f);
  // The fixture's editor was on cue 70, so the 103 shown here can only come from the window's cue.
  EXPECT_TRUE(Sees(fmt::format("ID:{}", kRisen)));
  EXPECT_TRUE(Editor().IsOpen());
}

}  // namespace
}  // namespace test
