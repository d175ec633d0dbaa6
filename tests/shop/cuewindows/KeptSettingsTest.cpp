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

}  // namespace
}  // namespace test
