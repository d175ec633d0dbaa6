// The friends list in this process, against the stand-in, at two widths and in two languages.
#include <chrono>
#include <thread>

#include "data/SystemData.h"
#include "engine/console/Captions.h"
#include "engine/render/TextureCache.h"
#include "framework/tool/JxTool.h"
#include "lobby/ports/LobbyPorts.h"
#include "social/friends/AttentionLayer.h"
#include "social/profile/UserInfoLayer.h"
#include "tests/shop/windows/ShopWindowTest.h"
#include "tests/standin/servers/Lobby.h"

namespace test {
namespace {

class FriendsListTest : public ShopWindowTest {
 protected:
  void Open() {
    Port<LobbySocialPort>::Get()->ShowAttentionLayer();
    Await([this] { return List() && List()->CanTouch(); });
    Settle();
  }
  AttentionLayer* List() { return Modals().Find<AttentionLayer>(AttentionLayer::kTag); }
  void Search(std::string_view text) {
    Tap("InputBox");
    Type(text);
    PressKey(engine::Key::Return);
    RunSeconds(1);
  }
  // The searches that the login server has had.
  long Searches() {
    const std::string search = fmt::format("login {}", static_cast<int>(MPMSG::MsgId::FSE));
    return std::ranges::count(servers_.Journal(), search);
  }
  std::vector<std::string> ShownNames() {
    std::vector<std::string> names;
    for (const UserDocBaseInfo* user : List()->GetShown()) names.push_back(user->ShownName());
    return names;
  }
  // Followed users that are not online, named Friend0 to FriendN-1.
  void LogInFollowing(int count) {
    std::string ids;
    for (int i = 0; i < count; ++i)
      ids += fmt::format("{}{}", i ? "," : "", servers_.CreateAccount(fmt::format("Friend{}", i), "{}").id);
    LogIn(fmt::format(R"({{"coins": 20000, "experience": 300, "followed": [{}]}})", ids));
    Open();
    Await([&] { return static_cast<int>(List()->GetShown().size()) == count; });
    Settle();
  }
  engine::Node& Unit(int index) {
    auto* area = Find(FormatText("AttentionUnit_%d", index));
    if (!area) throw std::runtime_error(FormatText("no unit %d", index));
    return *area->GetParent()->GetParent();
  }
  float FrameHeight(int index) { return Unit(index).FindChild("UnitFrame")->GetContentSize().height; }
  float ContentY(int index) { return Unit(index).FindChild("UnitNode")->GetPosition().y; }
  bool Marked(int index) { return Unit(index).FindChild("FolderImg")->IsVisible(); }
  // Until the waiting dialog has left the scene: while it slides away it still takes every touch.
  bool Waiting() {
    return Modals().GetModalLayer(AttentionLayer::kLoadTag) != nullptr || Stage().FindChild(AttentionLayer::kLoadTag);
  }
  // A request that cannot be sent shows the waiting dialog, which ends in the time-out toast.
  void ExpectTimeOutToast(std::string_view what) {
    RunSeconds(1);
    EXPECT_TRUE(Waiting()) << what;
    RunSeconds(14.6f);
    EXPECT_TRUE(Until(Loc("KEY_TIPS_TIMEOUT"))) << what;
    Await([this] { return !Waiting(); });
    RunSeconds(2);  // The toast goes.
  }
  bool Shaded(int index) {
    auto* unit = Find(FormatText("AttentionUnit_%d", index));
    auto* shade = unit ? unit->GetParent()->GetParent()->FindDescendant<engine::Node>("HeadBlack") : nullptr;
    return shade && shade->IsVisible();
  }
};

TEST_P(FriendsListTest, FindsByNameFollowsAndUnfollows) {
  servers_.CreateAccount("Bobby", R"({"experience": 700})");
  LogIn(R"({"coins": 20000, "experience": 300})");
  Open();
  EXPECT_TRUE(List()->GetShown().empty());
  Search("Bo");
  Await([this] { return !List()->GetShown().empty(); });
  Settle();
  EXPECT_TRUE(List()->IsSearching());
  EXPECT_THAT(ShownNames(), testing::Contains("Bobby"));
  const auto names = ShownNames();
  const auto bobby = std::ranges::find(names, "Bobby") - names.begin();
  Tap(FormatText("AttentionUnit_%d", static_cast<int>(bobby)));
  Settle();
  EXPECT_EQ(List()->GetUnfolded(), bobby);
  EXPECT_EQ(engine::DescribeCrampedCaptions(), "");
  Shot("friends-search");
  Tap(FormatText("Attention_Follow_%d", static_cast<int>(bobby)));
  Await([this] { return Modals().GetModalLayer(AttentionLayer::kLoadTag) == nullptr && List()->GetUnfolded() < 0; });
  Settle();
  EXPECT_EQ(List()->GetUnfolded(), -1);

  Tap("Attention_Back");  // Back to the friends.
  Await([this] { return !List()->IsSearching() && !List()->GetShown().empty(); });
  Settle();
  EXPECT_EQ(ShownNames(), std::vector<std::string>{"Bobby"});
  EXPECT_TRUE(Shaded(0));  // Not logged in.
  Shot("friends-list");
  Tap("AttentionUnit_0");
  Settle();
  Tap("Attention_Unfollow_0");
  Await([this] { return List()->GetShown().empty(); });
  Tap("Attention_Back");
  Await([this] { return List() == nullptr; });
}

TEST_P(FriendsListTest, OneAndSeventeenBytesToastAndSendNothingTwoAndSixteenGoWhole) {
  servers_.CreateAccount("Qz_Sixteen_Byte", R"({"experience": 700})");
  const auto sixteen = servers_.CreateAccount("Qz_Sixteen_Bytes", R"({"experience": 700})");
  LogIn(R"({"coins": 20000, "experience": 300})");
  Open();
  const auto clear = [this] {
    // An answer that came after the waiting dialog showed leaves it sliding away over the box.
    Await([this] { return !Waiting(); });
    Tap("InputBox");
    for (int i = 0; i < 20; ++i) PressKey(engine::Key::Backspace);
    PressKey(engine::Key::Return);
    RunSeconds(1.5f);
  };
  // The toast's own text, and no request: a Chinese character counts two bytes.
  const auto before = Searches();
  for (const char* text :
       {"Q", "Qz_Seventeen_Byt", "Qz_Seventeen_Byte", "\u4e2d\u6587\u540d\u5b57\u5f88\u957f\u957f\u957fX"}) {
    Search(text);
    const bool sendable = std::string_view(text) == "Qz_Seventeen_Byt";
    EXPECT_EQ(List()->IsSearching(), sendable) << text;
    if (!sendable) {
      EXPECT_FALSE(Modals().GetModalLayer(AttentionLayer::kLoadTag)) << text;
    } else {
      // Its answer must have reached the list before the search is cleared: a late one would leave its waiting dialog
      // over the box.
      Await([&] { return Searches() > before && !Waiting(); });
    }
    clear();
  }
  // An answer comes after the servers have had every search sent before it, so once this one shows they have had all.
  Search("Qz");
  Await([this] { return List()->GetShown().size() == 2; });
  EXPECT_EQ(Searches(), before + 2);
  // Sixteen bytes fill the request's field: only the longer name matches them all.
  clear();
  Search("Qz_Sixteen_Bytes");
  Await([this] { return List()->GetShown().size() == 1; });
  RunSeconds(1);
  ASSERT_EQ(List()->GetShown().size(), 1u);
  EXPECT_EQ(List()->GetShown().front()->userId, sixteen.id);
}

TEST_P(FriendsListTest, AnOnlineFriendComesFirstAndIsShadedOnceGone) {
  const auto carol = servers_.CreateAccount("Carol", R"({"experience": 700})");
  auto bob = std::make_unique<Player>(servers_, "Bob", R"({"experience": 900})");
  LogIn(fmt::format(R"({{"coins": 20000, "experience": 300, "followed": [{}, {}]}})", carol.id, bob->account.id));
  Open();
  Await([this] { return List()->GetShown().size() == 2 && List()->GetShown().front()->online; });
  Settle();
  EXPECT_EQ(ShownNames().front(), "Bob");
  EXPECT_FALSE(Shaded(0));
  EXPECT_TRUE(Shaded(1));
  // Unfollow and challenge side by side, apart and inside the unit.
  Tap("AttentionUnit_0");
  Settle();
  const engine::Rect unfollow = Find("Attention_Unfollow_0")->GetWorldBox();
  const engine::Rect challenge = Find("Attention_Challenge_0")->GetWorldBox();
  const engine::Rect unit = Find("AttentionUnit_0")->GetWorldBox();
  EXPECT_LE(unfollow.MaxX(), challenge.MinX());
  EXPECT_GE(unfollow.MinX(), unit.MinX());
  EXPECT_LE(challenge.MaxX(), unit.MaxX());
  EXPECT_EQ(engine::DescribeCrampedCaptions(), "");
  Shot("friends-online");
  Tap("AttentionUnit_0");
  Settle();
  // The head opens the profile card.
  Tap(Find<engine::Node>("AttentionUnit_0")->GetParent()->GetParent()->FindDescendant<engine::Node>("HeadBgFrame"));
  Await([this] { return Modals().Find<UserInfoLayer>(UserInfoLayer::kTag) != nullptr; });
  Settle();
  Tap("UserInfo_Close");
  Settle();
  Tap("Attention_Back");
  Await([this] { return List() == nullptr; });

  bob.reset();
  // The servers learn in their own time that Bob has gone, and a list shows what they knew when it opened.
  for (int tries = 0; tries < 100; ++tries) {
    Open();
    Await([this] { return List()->GetShown().size() == 2; });
    if (!List()->GetShown().front()->online) break;
    Tap("Attention_Back");
    Await([this] { return List() == nullptr; });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_FALSE(List()->GetShown().front()->online);
  Settle();
  EXPECT_TRUE(Shaded(0));
  EXPECT_TRUE(Shaded(1));
}

TEST_P(FriendsListTest, TwentyOpeningsLeaveNodesAndTexturesAsTheyWere) {
  const auto carol = servers_.CreateAccount("Carol", R"({"experience": 700})");
  LogIn(fmt::format(R"({{"coins": 20000, "experience": 300, "followed": [{}]}})", carol.id));
  const auto round = [&] {
    Open();
    Await([this] { return List()->GetShown().size() == 1; });
    Tap("Attention_Back");
    Await([this] { return List() == nullptr; });
    Settle();
  };
  ExpectTwentyRoundsLeaveNothing(round);
}

// The buttons of a unit that opens downwards lie over the row below; a tap on one reaches no unit there.
TEST_P(FriendsListTest, AButtonOverTheRowBelowPressesOnlyItselfAndWithoutAConnectionTimesOut) {
  LogInFollowing(4);
  Tap("AttentionUnit_0");
  Settle();
  ASSERT_EQ(List()->GetUnfolded(), 0);
  const engine::Rect button = Find("Attention_Unfollow_0")->GetWorldBox();
  EXPECT_TRUE(button.Intersects(Find("AttentionUnit_3")->GetWorldBox()));
  UserDoc().setbOnLineStatus(false);  // Nothing can be sent, so nothing answers and folds the unit.
  Tap("Attention_Unfollow_0");
  Settle();
  EXPECT_EQ(List()->GetUnfolded(), 0);
  ExpectTimeOutToast("unfollow");
  EXPECT_EQ(List()->GetShown().size(), 4u);
  UserDoc().setbOnLineStatus(true);
}

TEST_P(FriendsListTest, AFollowOrASearchThatCannotBeSentTimesOutAndTheTitleTellsTheViews) {
  servers_.CreateAccount("Bobby", R"({"experience": 700})");
  LogIn(R"({"coins": 20000, "experience": 300})");
  Open();
  EXPECT_EQ(TextOf("Attention_Title"), Loc("KEY_FRI_TITLE"));
  Search("Bo");
  Await([this] { return !List()->GetShown().empty(); });
  Settle();
  EXPECT_EQ(TextOf("Attention_Title"), Loc("KEY_FRI_SEARCH_TITLE"));
  // The magnifier searches again.
  const auto searches = Searches();
  Tap("Friend_Search");
  Await([&] { return Searches() == searches + 1 && !Waiting(); });
  Settle();
  Tap("AttentionUnit_0");
  Settle();
  UserDoc().setbOnLineStatus(false);
  Tap("Attention_Follow_0");
  ExpectTimeOutToast("follow");
  Tap("InputBox");
  Type("b");
  PressKey(engine::Key::Return);
  ExpectTimeOutToast("search");
  UserDoc().setbOnLineStatus(true);
  Tap("Attention_Back");
  Await([this] { return !List()->IsSearching(); });
  EXPECT_EQ(TextOf("Attention_Title"), Loc("KEY_FRI_TITLE"));
}

// Downwards the ground grows below the details, which stay; upwards, in the last row of a full view, they rise with
// it. The marker comes back once the unit has folded.
TEST_P(FriendsListTest, AUnitSlidesOpenAndShutOverItsTime) {
  LogInFollowing(7);
  for (const auto& [index, openY] : {std::pair{0, 3.f}, std::pair{6, 130.f}}) {
    Tap(FormatText("AttentionUnit_%d", index));
    RunFrames(3);
    EXPECT_GT(FrameHeight(index), 125) << index;
    EXPECT_LT(FrameHeight(index), 255) << index;
    EXPECT_GE(ContentY(index), 3) << index;
    EXPECT_LT(ContentY(index), openY == 3 ? 4 : openY) << index;
    EXPECT_FALSE(Marked(index)) << index;
    Settle();
    EXPECT_EQ(FrameHeight(index), 255) << index;
    EXPECT_EQ(ContentY(index), openY) << index;
    EXPECT_TRUE(Find(FormatText("Attention_Unfollow_%d", index))) << index;
    Tap(FormatText("AttentionUnit_%d", index));
    RunFrames(3);
    EXPECT_GT(FrameHeight(index), 125) << index;
    EXPECT_LT(FrameHeight(index), 255) << index;
    EXPECT_FALSE(Marked(index)) << index;
    Settle();
    EXPECT_EQ(FrameHeight(index), 125) << index;
    EXPECT_EQ(ContentY(index), 3) << index;
    EXPECT_TRUE(Marked(index)) << index;
    Shot(FormatText("friends-folded-%d", index));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, FriendsListTest, kShopScreens, ScreenName);

}  // namespace
}  // namespace test

namespace friends {
namespace {

TEST(FriendsFigures, IdsStayWholeAndSearchesKeepTheirBounds) {
  EXPECT_EQ(ParseIds("5000000000,7,,x,12,"), (std::vector<std::uint64_t>{5000000000, 7, 12}));
  EXPECT_FALSE(IsSearchable("A"));
  EXPECT_TRUE(IsSearchable("Ab"));
  EXPECT_TRUE(IsSearchable(std::string(16, 'a')));
  EXPECT_FALSE(IsSearchable(std::string(17, 'a')));
  EXPECT_EQ(RowCountFor(7), 3);
  EXPECT_EQ(RowCountFor(0), 0);
}

}  // namespace
}  // namespace friends
