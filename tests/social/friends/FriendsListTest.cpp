// The friends list in this process, against the stand-in, at two widths and in two languages.
#include <chrono>
#include <thread>

#include "data/SystemData.h"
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
    Tap("InputBox");
    for (int i = 0; i < 20; ++i) PressKey(engine::Key::Backspace);
    PressKey(engine::Key::Return);
    RunSeconds(1.5f);
  };
  // The toast's own text, and no request: a Chinese character counts two bytes.
  for (const char* text :
       {"Q", "Qz_Seventeen_Byt", "Qz_Seventeen_Byte", "\u4e2d\u6587\u540d\u5b57\u5f88\u957f\u957f\u957fX"}) {
    const auto before = Searches();
    Search(text);
    const bool sendable = std::string_view(text) == "Qz_Seventeen_Byt";
    EXPECT_EQ(List()->IsSearching(), sendable) << text;
    if (!sendable) {
      EXPECT_FALSE(Modals().GetModalLayer(AttentionLayer::kLoadTag)) << text;
      EXPECT_EQ(Searches(), before) << text;
    } else {
      // The sent search must have reached the server, and its answer the list, before the next one is counted: a late
      // answer after the search is cleared would leave its waiting dialog over the box.
      Await([&] { return Searches() == before + 1 && !Modals().GetModalLayer(AttentionLayer::kLoadTag); });
    }
    clear();
  }
  const auto before = Searches();
  Search("Qz");
  Await([this] { return List()->GetShown().size() == 2; });
  EXPECT_EQ(Searches(), before + 1);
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
  Shot("friends-online");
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
