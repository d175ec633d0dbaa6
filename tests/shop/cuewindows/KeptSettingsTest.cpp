#include "data/saving/SaveQueue.h"
#include "framework/tool/JxTool.h"
#include "tests/shop/cuewindows/CueWindowsTest.h"

namespace test {
namespace {

constexpr int kRisen = 103;

class KeptSettingsTest : public CueWindowsTest {
 protected:
  // Shown or not: the table hides its cue while the cue ball is in hand.
  static bool HasPicture(const engine::Node& node, std::string_view picture) {
    if (node.ShownPicture() == picture) return true;
    return std::ranges::any_of(node.GetChildren(), [&](const auto& child) { return HasPicture(*child, picture); });
  }
  void Close() {
    Tap(GSModalLayer::kCloseName);
    Settle();
  }
};

// What the player sets for a grade-6 cue is in the saved document, and the table plays with its skin.
TEST_F(KeptSettingsTest, AGrade6CuesSkinAndAttributesAreKeptAndTheTableShowsTheSkin) {
  LogIn(R"({"coins": 5000, "experience": 100, "bag": {"103": {"count": 1, "level": 1, "rentEnd": 4102444800}}})");
  const CueAttributes before = UserDoc().GetUserCueConfig(kRisen).attributes;
  OpenDetails(kRisen);
  Tap("KEY_CUEINFOLAYER_ADJUSTCUE");
  Settle();
  Tap("ADJUST_MINUS_1");
  Tap("ADJUST_MINUS_1");
  Tap("ADJUST_SKIN_PANEL");
  Settle();
  Tap("SKIN_PICTURE_1");
  Close();  // The skins.
  EXPECT_TRUE(Sees(JxTool::GetCueResFileName(kRisen, 1)));
  Close();  // The attributes.
  Close();  // The details.

  // Another user's document in between, then the player's own from its file.
  SaveQueue::Get().Drain();
  UserDoc().CheckDocIsUser(me_.id + 1);
  EXPECT_EQ(UserDoc().GetUserCueConfig(kRisen).skin, 0);
  UserDoc().CheckDocIsUser(me_.id);
  const CueSaveConfig kept = UserDoc().GetUserCueConfig(kRisen);
  EXPECT_EQ(kept.skin, 1);
  EXPECT_EQ(kept.attributes.spin, before.spin - 2);
  EXPECT_EQ(kept.attributes.force, before.force);
  Await([&] { return Books()["skins"][std::to_string(kRisen)].asInt() == 1; });

  UserDoc().EquipProp(PropItemType::Cue, kRisen);
  PoolClient rival(servers_, "Bartholomew", "pool-hongkong");
  Sit("pool-hongkong");
  RunSeconds(2);
  Admit(rival);
  desk_->Clocks().m_fTurnTimeLeft = 2000;
  RunSeconds(2);
  Screenshot("table-skin-103");
  EXPECT_TRUE(HasPicture(Stage(), JxTool::GetCueResFileName(kRisen, 1)));
  EXPECT_FALSE(HasPicture(Stage(), JxTool::GetCueResFileName(kRisen, 0)));
}

// A repair brings back the cue's own attributes: those kept before it wore out, and those of its level when the
// player's first setting for the cue was made while it was worn.
TEST_F(KeptSettingsTest, ARepairedCueHasItsOwnAttributesAgain) {
  constexpr int kKeptBefore = 44, kTickedWorn = 45;
  LogIn(R"({"coins": 5000, "bag": {"44": {"count": 1, "durability": 50}, "45": {"count": 1, "durability": 0}}})");
  const auto levelRow = [](int cue) { return GameData().GetPropInfo(cue)->maxima[1]; };
  const auto wornRow = [](int cue) { return GameData().GetPropInfo(cue)->maxima[0]; };
  ASSERT_NE(levelRow(kKeptBefore), wornRow(kKeptBefore));
  ASSERT_TRUE(UserDoc().SetCueConfig(kKeptBefore, CueConfigType::AutoRepair, 1));
  servers_.Books(me_.id, R"({"bag": {"44": {"count": 1, "durability": 0}, "45": {"count": 1, "durability": 0}}})");
  RefreshBag([] { return Item(kKeptBefore).durability == 0; });
  ASSERT_EQ(UserDoc().GetUserCueStatus(kKeptBefore), CueStatus::Worn);

  for (const int cue : {kKeptBefore, kTickedWorn}) {
    OpenDetails(cue);
    Tap("CUEINFO_REPAIR");
    Settle();
    ASSERT_NE(Opened<RepirDamaged>(), nullptr) << cue;
    if (cue == kTickedWorn) {
      Tap("REPAIR_AUTO");
      ASSERT_FALSE(UserDoc().GetUserCueConfig(cue).autoRepair);
    }
    TapAndAwait("REPAIR_BUTTON_36", "MODEAL_TAG_LOAD_REPAIRCUE", MPMSG::MsgId::BPT);
    Await([&] { return BagOf(cue)["durability"].asInt() == 50; });
    EXPECT_EQ(UserDoc().GetUserCueStatus(cue), CueStatus::Usable) << cue;
    EXPECT_EQ(UserDoc().GetUserCueConfig(cue).attributes, levelRow(cue)) << cue;
    EXPECT_EQ(UserDoc().GetUserCueConfig(cue).autoRepair, cue == kKeptBefore) << cue;
    Close();  // The details.
  }
}

// A look at the attributes of a worn grade-6 cue, touching nothing, keeps what the player had set.
TEST_F(KeptSettingsTest, ALookAtAWornCuesAttributesChangesNone) {
  LogIn(R"({"coins": 5000, "bag": {"103": {"count": 1, "level": 1, "rentEnd": 4102444800}}})");
  const CueAttributes set{131, 112, 595};
  const CueAttributes& worn = GameData().GetPropInfo(kRisen)->maxima[0];
  ASSERT_GT(set.force, worn.force);
  ASSERT_TRUE(UserDoc().SetCueConfig(kRisen, CueConfigType::Force, set.force));
  ASSERT_TRUE(UserDoc().SetCueConfig(kRisen, CueConfigType::Spin, set.spin));
  ASSERT_TRUE(UserDoc().SetCueConfig(kRisen, CueConfigType::AimLine, set.aimLine));
  servers_.Books(me_.id, R"({"bag": {"103": {"count": 1, "level": 1, "rentEnd": 1000}}})");
  RefreshBag([] { return UserDoc().GetUserCueStatus(kRisen) == CueStatus::Worn; });

  OpenDetails(kRisen);
  Tap("KEY_CUEINFOLAYER_ADJUSTCUE");
  Settle();
  ASSERT_NE(Opened<ADJustLayer>(), nullptr);
  EXPECT_EQ(Find<engine::Label>("ADJUST_VALUE_0")->GetText(), fmt::format("{}", worn.force));
  Close();  // The attributes.
  EXPECT_EQ(UserDoc().GetUserCueConfig(kRisen).attributes, set);

  // A move of one slider stores that one only.
  Tap("KEY_CUEINFOLAYER_ADJUSTCUE");
  Settle();
  Tap("ADJUST_MINUS_1");
  Close();
  EXPECT_EQ(UserDoc().GetUserCueConfig(kRisen).attributes,
            (CueAttributes{set.force, static_cast<std::uint16_t>(worn.spin - 1), set.aimLine}));
}

}  // namespace
}  // namespace test
