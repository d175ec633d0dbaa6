/*
 * Opens the cue windows one after another on a logged-in desk, for five pairings of device and
 * language, and checks that their texts stay inside the window's background and clear of each
 * other. Look does the round for one window: add it, let it settle, take a screenshot, check,
 * remove. CheckTexts gathers the shown texts through Collect and compares their boxes in world
 * coordinates. The second test reaches the skin tour by a real tap on the level-up button, and
 * there also checks the guide's bubble, which Collect leaves out of the texts.
 */
#include "engine/console/Captions.h"
#include "tests/shop/cuewindows/CueWindowsTest.h"

namespace test {
namespace {

struct Setting {
  DeskDevice device;
  const char* language;
  // GoogleTest prints the parameter of a failed test through this operator, so the message names
  // the device and the language.
  friend std::ostream& operator<<(std::ostream& out, const Setting& setting) {
    return out << setting.device << "_" << setting.language;
  }
};

// Every window of the cue, in both widths of the screen and in two languages: nothing may stick out of its window, and
// no two texts may overlap.
class CueLooks : public CueWindowsTest, public testing::WithParamInterface<Setting> {
 protected:
  CueLooks() : CueWindowsTest(GetParam().device, GetParam().language) {}

  void Look(engine::Ref<GSModalLayer> window, std::string_view name) {
    GSModalLayer& kept = *window;
    ModalManager::getInstance()->AddModalLayer(window, std::string(kept.GetName()));
    RunSeconds(1.2F);
    Screenshot(fmt::format("{}-{}-{}", name, GetParam().device.name, GetParam().language));
    CheckTexts(kept.Background(), name);
    EXPECT_EQ(engine::DescribeCrampedCaptions(), "") << name;
    // Each window is checked alone: without this the next Look would stack its window upon this
    // one.
    ModalManager::getInstance()->RemoveAllLayer();
    RunFrames(2);
  }

  void CheckTexts(const engine::Node& background, std::string_view window) {
    const engine::Rect frame = background.GetWorldBox();
    std::vector<const engine::Node*> texts;
    Collect(background, texts);
    for (const engine::Node* text : texts) {
      const engine::Rect box = text->GetWorldBox();
      // Both boxes have upright sides, so two opposite corners inside the frame prove that the
      // whole text is inside.
      EXPECT_TRUE(frame.Contains({box.MinX(), box.MinY()}) && frame.Contains({box.MaxX(), box.MaxY()}))
          << window << ": \"" << text->ShownText() << "\" sticks out";
    }
    // Starting j after i compares each pair once and no text with itself, which would overlap.
    for (std::size_t i = 0; i < texts.size(); ++i)
      for (std::size_t j = i + 1; j < texts.size(); ++j)
        EXPECT_FALSE(Overlap(texts[i]->GetWorldBox(), texts[j]->GetWorldBox()))
            << window << ": \"" << texts[i]->ShownText() << "\" and \"" << texts[j]->ShownText() << "\"";
  }

  void CheckBubble(const engine::Node& background) {
    const engine::Node* bubble = background.FindChild("teach_tip_bg");
    // A missing bubble ends this helper here, before the pointer is used below; the calling test
    // still goes on.
    ASSERT_TRUE(bubble && bubble->IsVisible());
    std::vector<const engine::Node*> texts;
    Collect(background, texts);
    for (const engine::Node* text : texts)
      EXPECT_FALSE(Overlap(bubble->GetWorldBox(), text->GetWorldBox()))
          << "the guide's bubble covers \"" << text->ShownText() << "\"";
    const engine::Rect box = bubble->GetWorldBox();
    EXPECT_TRUE(background.GetWorldBox().Contains(box.Origin()) &&
                background.GetWorldBox().Contains({box.MaxX(), box.MaxY()}));
  }

 private:
  // A guide's bubble lies over the window on purpose.
  static void Collect(const engine::Node& node, std::vector<const engine::Node*>& texts) {
    // A hidden node ends the descent, so its children are not gathered either, whatever their own
    // visibility.
    if (!node.IsVisible() || node.GetName() == "teach_tip_bg") return;
    if (!node.ShownText().empty() && node.GetWidth() > 0) texts.push_back(&node);
    for (const auto& child : node.GetChildren()) Collect(*child, texts);
  }
  static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // Boxes count as overlapping when they share more than one unit on both axes. With a ending at
    // x 100, a b starting at 99 passes (99 + 1 is not below 100), while one starting at 90 fails
    // if they also meet in height.
    return a.MinX() + 1 < b.MaxX() && b.MinX() + 1 < a.MaxX() && a.MinY() + 1 < b.MaxY() && b.MinY() + 1 < a.MaxY();
  }
};

TEST_P(CueLooks, EveryCueWindowFitsItsTexts) {
  LogIn(R"({"coins": 90000, "experience": 5000, "bag": {
    "70": {"count": 1, "level": 5, "rentEnd": 4102444800}, "44": {"count": 1, "level": 2, "durability": 0},
    "103": {"count": 1, "level": 1, "rentEnd": 4102444800}, "63": {"count": 1, "rentEnd": 4102444800},
    "402": {"count": 4}, "403": {"count": 50}}})");
  Look(CuesInfoLayer::create(70), "details-70");
  Look(CuesInfoLayer::create(44), "details-44");
  Look(CuesInfoLayer::create(51), "details-51-locked");
  Look(CuesInfoLayer::create(71, TECHTYPE::Upgrade), "details-71-tour");
  Look(ADJustLayer::create(103, true), "adjust-103-tour");
  Look(ChangeCueSkin::create(103), "skins-103");
  Look(RepirDamaged::create(44), "repair-worn-44");
  Look(RepirCueLayer::create(63), "repair-rented-63");
  Look(SaleCueLayer::create(44), "sell-44");
  Look(PrivewCueSkin::create(103), "preview-103");
  Look(PrivewCueSkin::create(101), "preview-101");
}

TEST_P(CueLooks, TheSkinTourAfterARiseCoversNoText) {
  LogIn(R"({"coins": 200000, "bag": {"70": {"count": 1, "level": 5, "rentEnd": 4102444800}, "402": {"count": 20}}})");
  CuesInfoLayer& window = OpenDetails(70);
  Tap("KEY_CUEINFOLAYER_LEVEUP");
  // The tap only sets the rise going; the window turns to the skin tour later, so the checks wait
  // for its teach type.
  Await([&] { return window.GetTeachType() == TECHTYPE::ChangeSkin; });
  RunSeconds(2);
  Screenshot(fmt::format("details-skin-tour-{}-{}", GetParam().device.name, GetParam().language));
  CheckTexts(window.Background(), "skin tour");
  CheckBubble(window.Background());
  EXPECT_EQ(engine::DescribeCrampedCaptions(), "");
}

INSTANTIATE_TEST_SUITE_P(, CueLooks,
                         testing::Values(Setting{kWideDevice, "en"}, Setting{kStandardDevice, "en"},
                                         Setting{kWideDevice, "zh-CN"}, Setting{kStandardDevice, "zh-CN"},
                                         Setting{kStandardDevice, "pt"}));

}  // namespace
}  // namespace test
