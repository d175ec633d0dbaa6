/*
 * Drives the gift window through its send, received and invite views by tapping its buttons, and
 * checks after each tap which view is active and which parts are visible. The window is put
 * straight on the modal stack, so no lobby button is involved. A second test opens and closes it
 * repeatedly and compares the counts of live objects and cached textures. Both run once for each
 * entry of kRankScreens.
 */
#include "engine/render/TextureCache.h"
#include "social/gifts/GiftLayer.h"
#include "tests/social/ranks/RankWindowTest.h"

namespace test {
namespace {

class GiftTest : public RankWindowTest {
 protected:
  GiftLayer& Open() {
    Modals().AddModalLayer(engine::Create<GiftLayer>());
    Settle();
    return *Modals().Find<GiftLayer>(GiftLayer::kTag);
  }
  // The item must exist, as the result of Find is used unchecked.
  bool Enabled(std::string_view item) { return Find<engine::MenuItem>(item)->IsEnabled(); }
};

TEST_P(GiftTest, ItsThreeViewsFollowTheListButtonsAndTheRequest) {
  LogIn(R"({"experience": 100})");
  GiftLayer& gifts = Open();
  EXPECT_EQ(gifts.GetType(), GiftLayer::kSend);
  // The button of the view or list in use is disabled; the friend lists below follow the same
  // rule.
  EXPECT_FALSE(Enabled("SENDGIFTS"));
  EXPECT_TRUE(Sees("Lv.90"));
  EXPECT_TRUE(Sees("InputBox"));
  Shot("gifts-send");
  Tap("Gift_Request");  // Does nothing here.
  Settle();
  EXPECT_EQ(gifts.GetType(), GiftLayer::kSend);

  Tap("ALLFRIENDS");
  Settle();
  EXPECT_FALSE(Enabled("ALLFRIENDS"));
  EXPECT_TRUE(Enabled("POOLFRIENDS"));
  Tap("POOLFRIENDS");
  Settle();
  EXPECT_FALSE(Enabled("POOLFRIENDS"));
  EXPECT_TRUE(Enabled("ALLFRIENDS"));

  Tap("GETGIFTS");
  Settle();
  EXPECT_EQ(gifts.GetType(), GiftLayer::kReceived);
  EXPECT_FALSE(Sees("Lv.90"));  // No rows.
  EXPECT_FALSE(Sees("InputBox"));
  Shot("gifts-received");
  // The same button that did nothing in the send view leads on to the invitations from here.
  Tap("Gift_Request");
  Settle();
  EXPECT_EQ(gifts.GetType(), GiftLayer::kInvite);
  EXPECT_TRUE(Sees("Gift_InviteTip"));
  EXPECT_FALSE(Sees("POOLFRIENDS"));
  Shot("gifts-invite");

  Tap("SENDGIFTS");
  Settle();
  EXPECT_EQ(gifts.GetType(), GiftLayer::kSend);
  EXPECT_FALSE(Sees("Gift_InviteTip"));
}

TEST_P(GiftTest, OpeningAndClosingTwentyTimesLeavesNodesAndTexturesAsTheyWere) {
  LogIn(R"({"experience": 100})");
  const auto close = [this] {
    Tap("Gift_Close");
    Await([] { return Modals().GetModalLayer(GiftLayer::kTag) == nullptr; });
    Settle();
  };
  Open();
  close();
  // The baseline is taken after one full round, so whatever the first opening loads for good is
  // not counted as left behind.
  const auto objects = engine::Object::LiveCount();
  const auto textures = engine::TextureCache::Get().GetCount();
  for (int round = 0; round < 20; ++round) {
    Open();
    Tap("GETGIFTS");
    close();
  }
  EXPECT_EQ(engine::Object::LiveCount(), objects);
  EXPECT_EQ(engine::TextureCache::Get().GetCount(), textures);
}

INSTANTIATE_TEST_SUITE_P(Screens, GiftTest, kRankScreens, ScreenName);

}  // namespace
}  // namespace test
