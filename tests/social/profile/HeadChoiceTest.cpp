// The head-source menu and the portrait chooser in this process, against the stand-in, at two widths and in two
// languages.
#include "data/SystemData.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Settings.h"
#include "engine/widgets/ListView.h"
#include "framework/tool/JxTool.h"
#include "framework/ui/lists/ScrollBars.h"
#include "lobby/ports/LobbyPorts.h"
#include "social/profile/ChoseFamous.h"
#include "social/profile/UpLoadHeadImg.h"
#include "social/profile/UserInfoLayer.h"
#include "tests/shop/windows/ShopWindowTest.h"

namespace test {
namespace {

using testing::ElementsAre;

// Five champions of frame levels 0 to 3 and five regulars; seven of them are owned.
constexpr char kPortraits[] = "31_0_61,32_0_62,33_1_63,34_2_64,35_3_65,101_0_1,102_0_2,103_0_3,104_0_4,105_0_5";
// The numbers are in neither number nor level order, so a chooser that just kept this order would
// fail the check on GetOwned. The settings entry, in contrast, repeats it unchanged.
constexpr char kOwned[] = "102,31,35,33,101,34,32";

// Each test starts logged in, with the player's own card open and at rest. From there OpenMenu and
// OpenChooser tap their way in as a player would, so a chooser opened here has always come through
// the menu.
class HeadChoiceTest : public ShopWindowTest {
 protected:
  void SetUp() override {
    // The login has to come first: the card below is opened with the id that UserDoc holds from
    // it.
    LogIn(R"({"coins": 20000, "experience": 300})");
    SetPortraits(kPortraits, kOwned);
    Port<LobbySocialPort>::Get()->ShowUserInfoLayer(UserDoc().GetUserId(), true);
    Await([] {
      auto* card = ModalManager::getInstance()->Find<UserInfoLayer>(UserInfoLayer::kTag);
      return card && card->CanTouch();
    });
    Settle();
  }
  // An entry of `all` is a number, a frame level and a third figure joined by underscores, so
  // 34_2_64 is portrait 34 of level 2. `owned` holds bare numbers. A test that wants other lists
  // than SetUp's calls this again before it opens the chooser.
  static void SetPortraits(const char* all, const char* owned) {
    GameData().SetAllCardId(all);
    GameData().SetUserCardId(owned);
  }
  void OpenMenu() {
    Tap("Head_Button");
    AwaitOpen(UpLoadHeadImg::kTag);
  }
  // Also checks that the menu has gone by the time the chooser takes touches. The reference is
  // good only until the chooser closes, so a test that opens it again must take the new one.
  ChoseFamous& OpenChooser() {
    OpenMenu();
    Tap("UPLOAD_OTHER");
    AwaitOpen(ChoseFamous::kTag);
    EXPECT_EQ(Modals().GetModalLayer(UpLoadHeadImg::kTag), nullptr);
    return *Modals().Find<ChoseFamous>(ChoseFamous::kTag);
  }
  // The window is looked up afresh at each poll, because it need not exist yet when the wait
  // begins. The Settle afterwards matters to tests that read positions or take a picture.
  void AwaitOpen(std::string_view tag) {
    Await([&] {
      auto* window = Modals().GetModalLayer(tag);
      return window && window->CanTouch();
    });
    Settle();
  }
  void CloseChooser() {
    Tap("ChoseFamous_Close");
    Await([] { return Modals().GetModalLayer(ChoseFamous::kTag) == nullptr; });
    Settle();
  }
  // Counts over the whole journal, not since the last call. A test that closes the chooser with a
  // change twice therefore waits for 1 and then for 2.
  long FaceChanges() { return std::ranges::count(servers_.Journal(), "web SetSysFace"); }
  // The web requests run side by side, so one sent earlier may come later: the count tells once none is under way.
  void AwaitFaceChanges(long count) {
    // The wait accepts more than `count`, so a surplus request shows up as a wrong number in the
    // check below instead of a wait that runs out. With a count of 0 the wait ends as soon as no
    // request is pending.
    Await([&] { return FaceChanges() >= count && engine::HttpClient::Get().PendingCount() == 0; });
    EXPECT_EQ(FaceChanges(), count);
  }
  // Depth below the content's top.
  static float Depth(const engine::Node& node) { return node.GetParent()->GetParent()->GetHeight() - node.GetY(); }
  // Throws instead of returning null, so a missing head ends the test with its name in the message
  // and callers can use the result directly.
  engine::Node& Head(std::string_view name) {
    auto* node = Find(name);
    if (!node) throw std::runtime_error("no " + std::string(name));
    return *node;
  }
};

TEST_P(HeadChoiceTest, OwnedPortraitsComeFirstInTwoRowsAndTheLockedOnesBelowTheCaption) {
  OpenMenu();
  EXPECT_TRUE(Find<engine::Node>("UPLOAD_OTHER")->FindChild("Common_redpoint"));
  EXPECT_TRUE(Find("Common_redpoint"));
  Shot("head-menu");
  Tap("UPLOAD_OTHER");
  AwaitOpen(ChoseFamous::kTag);
  auto& chooser = *Modals().Find<ChoseFamous>(ChoseFamous::kTag);
  // Frame level 3 to 0, then by number; the owned list keeps the order of the table.
  EXPECT_THAT(chooser.GetOwned(), ElementsAre(0, 1, 35, 34, 33, 31, 32, 101, 102));
  // These are the three of the ten portraits that kOwned lacks. All have level 0, so the number
  // alone orders them.
  EXPECT_THAT(chooser.GetLocked(), ElementsAre(103, 104, 105));
  // The key carries the user's id, so accounts on one device keep separate lists. A comma follows
  // each number, the last one too.
  EXPECT_EQ(engine::Settings::Get().GetString(FormatText("ownFamous%lld", UserDoc().GetUserId())),
            "102,31,35,33,101,34,32,");
  // The card's red point has gone with the menu's.
  EXPECT_FALSE(Find("Common_redpoint"));

  // Cells are 145 wide and 150 high, five to a row, with the first centre at 78 across and 75
  // down. Portrait 101 has index 7 among the nine owned, which is row 1, column 2: x is 78 + 2 *
  // 145 and the depth is 75 + 150 = 225.
  EXPECT_EQ(Depth(Head("ChoseFamous_Head_0")), 75);
  EXPECT_EQ(Head("ChoseFamous_Head_101").GetX(), 78 + 2 * 145);
  EXPECT_EQ(Depth(Head("ChoseFamous_Head_101")), 225);
  // The caption's centre lies 15 below the two owned rows: 2 * 150 + 15. The locked rows start
  // after a 30 high strip, so their first centre is at 300 + 30 + 75 = 405.
  EXPECT_EQ(Depth(Head("ChoseFamous_LockedTitle")), 315);
  EXPECT_EQ(Depth(Head("ChoseFamous_Lock_103")), 405);
  EXPECT_EQ(Head("ChoseFamous_Lock_105").GetX(), 78 + 2 * 145);
  // Two rows of owned heads, one of locked heads and the caption's strip of 30.
  EXPECT_EQ(Find("ChoseFamous_Content")->GetHeight(), 3 * 150 + 30);
  // A boy using a default head: the mark is on the boy.
  EXPECT_EQ(Find("Select_Img")->GetPosition(), Head("ChoseFamous_Head_0").GetPosition() + engine::Vec2(35, -50));
  Shot("head-chooser");

  // A locked head only brings up the hint. The chooser stays open and the choice stays as it was,
  // so the tap on the boy that follows selects what is already in use.
  Tap("ChoseFamous_Lock_104");
  EXPECT_TRUE(Until(Loc("KEY_GOTOUNLOCK_TXT")));
  Tap("ChoseFamous_Head_0");
  CloseChooser();
  EXPECT_FALSE(Find("Common_redpoint"));
  OpenChooser();
  EXPECT_FALSE(Find("Common_redpoint"));
  CloseChooser();
  // Neither close sent a change: the first that is sent is the only one.
  OpenChooser();
  Tap("ChoseFamous_Head_34");
  CloseChooser();
  AwaitFaceChanges(1);
}

TEST_P(HeadChoiceTest, APortraitIsSentOnCloseAndTheDefaultHeadReturnsAsKindZero) {
  OpenChooser();
  Tap("ChoseFamous_Head_34");
  EXPECT_EQ(Find("Select_Img")->GetPosition(), Head("ChoseFamous_Head_34").GetPosition() + engine::Vec2(35, -50));
  CloseChooser();
  AwaitFaceChanges(1);
  EXPECT_EQ(UserDoc().getuserInfo().face, 34);
  EXPECT_EQ(UserDoc().getuserInfo().headKind, kFamousHead);
  // UserDoc is the client's copy and Books the server's. The server's record is awaited, since the
  // client's values alone would not show that the change had arrived there.
  Await([&] { return servers_.Books(me_.id)["face"] == 34; });
  // Sex and head kind travel packed in one number. Here it is sex 0 with the famous kind; once the
  // boy is chosen again both parts are zero, which is why the last wait of this test looks for a
  // plain 0.
  EXPECT_EQ(servers_.Books(me_.id)["sexAndHead"], MPMSG::SexAndHead::Of(0, kFamousHead).bits);

  // The famous portrait in use carries the mark; choosing it again changes nothing, the boy sends kind 0.
  auto& chooser = OpenChooser();
  EXPECT_EQ(Find("Select_Img")->GetPosition(), Head("ChoseFamous_Head_34").GetPosition() + engine::Vec2(35, -50));
  Tap("ChoseFamous_Head_34");
  // A tap on the portrait already in use does not toggle it off: the chosen kind stays famous.
  EXPECT_EQ(chooser.GetChosenKind(), kFamousHead);
  Tap("ChoseFamous_Head_0");
  EXPECT_EQ(chooser.GetChosenKind(), kOwnHead);
  EXPECT_EQ(chooser.GetChosenNumber(), 0);
  CloseChooser();
  AwaitFaceChanges(2);
  EXPECT_EQ(UserDoc().getuserInfo().headKind, kOwnHead);
  EXPECT_EQ(UserDoc().getuserInfo().sex, 0);
  EXPECT_LT(UserDoc().getuserInfo().face, 25);
  Await([&] { return servers_.Books(me_.id)["sexAndHead"] == 0; });
}

TEST_P(HeadChoiceTest, AnAlbumPictureIsThePhotoUntilAPortraitReplacesIt) {
  WritePicture("album.png", {64, 64}, engine::color::kRed);
  // These settings play the part of the device's picture picker. Both the outcome and the file
  // must be in place before the tap that asks for a picture.
  Deployment::Set("device.picture", "success");
  Deployment::Set("device.picture.file", (UserFolder() / "album.png").string());
  OpenMenu();
  Tap("UPLOAD_XIANGCE");
  // The card closes the menu when the upload has ended.
  Await([] { return Modals().GetModalLayer(UpLoadHeadImg::kTag) == nullptr; });
  EXPECT_TRUE(UserDoc().getuserInfo().headAwaitsReview);
  Await([&] { return servers_.Books(me_.id)["faceAudit"] == true; });
  EXPECT_EQ(servers_.Books(me_.id)["face"], 128);
  Settle();
  // The picture is a single colour, so one pixel at the centre of the head proves that the photo
  // itself is drawn, whatever its scale.
  EXPECT_EQ(PixelAt(Find("UserInfo_Head")->GetWorldBox().Center()), engine::color::kRed);
  // A look at the own profile keeps the photo.
  struct Ear : engine::Node, Notification {
    int profiles = 0;
    void OnNotification(const std::string&, const engine::Value&) override { ++profiles; }
  };
  auto* ear = Stage().AddChild(engine::Create<Ear>());
  // The ear listens before the profile is requested, so the answer cannot slip past it. Without
  // waiting for that answer, the check below would only repeat the state from before the download.
  ear->AddObNotification("Notification_OtherInfoUpdata");
  GameData().WebDownLoadUserInfo(me_.id);
  Await([&] { return ear->profiles > 0; });
  EXPECT_TRUE(UserDoc().getuserInfo().headAwaitsReview);
  ear->RemoveFromParent();

  // While the photo is the head no portrait carries the mark; the boy takes its place.
  OpenChooser();
  EXPECT_FALSE(Find("Select_Img"));
  Tap("ChoseFamous_Head_0");
  EXPECT_TRUE(Find("Select_Img"));
  CloseChooser();
  AwaitFaceChanges(1);
  // Choosing a default head ends the review on both sides: here in the client's copy, and below in
  // the server's record.
  EXPECT_FALSE(UserDoc().getuserInfo().headAwaitsReview);
  Await([&] { return servers_.Books(me_.id)["faceAudit"] == false; });
}

TEST_P(HeadChoiceTest, ARefusedOrFailedPictureKeepsTheMenuAndATouchBesideItClosesIt) {
  const struct {
    const char* button;
    const char* outcome;
    const char* toast;
  } cases[] = {{"UPLOAD_PAIZHAO", "refuse", "KEY_PUTIMAGE_REFUSE"}, {"UPLOAD_XIANGCE", "fail", "KEY_PUTIMAGE_FAILED"}};
  for (const auto& c : cases) {
    // Set anew in each round, before the menu's button reads it. One round has the picture
    // refused, the other has it fail, each through a different button and with its own toast.
    Deployment::Set("device.picture", c.outcome);
    OpenMenu();
    Tap(c.button);
    EXPECT_TRUE(Until(Loc(c.toast))) << c.button;
    EXPECT_NE(Modals().GetModalLayer(UpLoadHeadImg::kTag), nullptr) << c.button;
    // The point lies beside the menu. As the menu outlives the failure, this tap is also what
    // clears the way for OpenMenu in the next round.
    Tap(engine::Vec2(20, 20));
    Await([] { return Modals().GetModalLayer(UpLoadHeadImg::kTag) == nullptr; });
    Settle();
  }
  AwaitFaceChanges(0);
  EXPECT_FALSE(UserDoc().getuserInfo().headAwaitsReview);
}

TEST_P(HeadChoiceTest, TheSideBarFollowsTheListAndTheListTheBar) {
  std::string all = "31_0_61,32_0_62,33_1_63,34_2_64,35_3_65";
  // Adds 101_0_1 to 120_0_20, twenty regulars that stay locked because only the five champions are
  // owned.
  for (int regular = 101; regular <= 120; ++regular) all += FormatText(",%d_0_%d", regular, regular - 100);
  SetPortraits(all.c_str(), "31,32,33,34,35");
  OpenChooser();
  auto* list = Find<engine::ListView>("ChoseFamous_List");
  auto* bar = Find<ScrollViewSideBar>("ChoseFamous_SideBar");
  ASSERT_TRUE(list && bar);
  // Five owned portraits and the two defaults fill two rows and the twenty locked ones four, so
  // the height is 6 * 150 + 30 = 930, enough for the list to scroll.
  EXPECT_EQ(Find("ChoseFamous_Content")->GetHeight(), 6 * 150 + 30);
  const float top = bar->Thumb().GetY();
  const engine::Vec2 middle = list->GetWorldBox().Center();
  // The y axis points up, so the finger moves up and pulls the lower rows into view, while the
  // thumb travels down. The list may glide on after the release, hence the wait before its
  // position is read.
  Drag(middle, middle + engine::Vec2(0, 300), 20);
  Await([&] { return !list->IsMoving(); });
  EXPECT_GT(list->GetScrolledShare(), 0.3f);
  EXPECT_LT(bar->Thumb().GetY(), top);
  Shot("head-chooser-scrolled");
  // Back to the top by the bar.
  const engine::Vec2 thumb = bar->Thumb().GetWorldBox().Center();
  // The bar works the other way round from the list: moving the thumb up leads back to the top.
  // The 600 are meant to overshoot, and the thumb must stop at its starting height.
  Drag(thumb, thumb + engine::Vec2(0, 600), 20);
  Settle();
  EXPECT_NEAR(list->GetScrolledShare(), 0, 1e-3);
  EXPECT_NEAR(bar->Thumb().GetY(), top, 1);
}

TEST_P(HeadChoiceTest, ContentThatFitsLeavesTheListAtTheTopWhateverTheBarDoes) {
  // With both lists empty the two default heads 0 and 1 remain. Nothing is locked, so the caption
  // is missing as well.
  SetPortraits("", "");
  auto& chooser = OpenChooser();
  EXPECT_THAT(chooser.GetOwned(), ElementsAre(0, 1));
  EXPECT_FALSE(Find("ChoseFamous_LockedTitle"));
  auto* list = Find<engine::ListView>("ChoseFamous_List");
  const engine::Vec2 offset = list->GetOffset();
  const engine::Vec2 thumb = Find<ScrollViewSideBar>("ChoseFamous_SideBar")->Thumb().GetWorldBox().Center();
  Drag(thumb, thumb - engine::Vec2(0, 300), 20);
  Settle();
  EXPECT_EQ(list->GetOffset(), offset);
  // When the content fits there is no distance to scroll, and a share worked out by dividing by
  // that distance could be no number at all. Such a value would pass unnoticed through the offset
  // check above.
  EXPECT_FALSE(std::isnan(Find<ScrollViewSideBar>("ChoseFamous_SideBar")->Thumb().GetY()));
  Shot("head-chooser-defaults");
}

TEST_P(HeadChoiceTest, TwentyOpeningsOfBothWindowsLeaveNodesAndTexturesAsTheyWere) {
  // One round leaves the menu in both ways, by a touch beside it and by going on to the chooser.
  ExpectTwentyRoundsLeaveNothing([&] {
    OpenMenu();
    Tap(engine::Vec2(20, 20));
    Await([] { return Modals().GetModalLayer(UpLoadHeadImg::kTag) == nullptr; });
    Settle();
    OpenChooser();
    CloseChooser();
  });
}

INSTANTIATE_TEST_SUITE_P(Screens, HeadChoiceTest, kShopScreens, ScreenName);

}  // namespace
}  // namespace test

namespace head_grid {
namespace {

TEST(HeadGrid, PortraitsSortByFrameLevelThenBySignedNumber) {
  EXPECT_TRUE(cpSortMethod({.number = 30, .frameLevel = 2}, {.number = 25, .frameLevel = 1}));
  EXPECT_TRUE(cpSortMethod({.number = 25, .frameLevel = 1}, {.number = 30, .frameLevel = 1}));
  EXPECT_TRUE(cpSortMethod({.number = 200, .frameLevel = 0}, {.number = 100, .frameLevel = 0}));  // 200 reads -56.
  // Equal entries must compare false in either order. Sorting with std::sort requires such a
  // strict order and has undefined behaviour without it.
  EXPECT_FALSE(cpSortMethod({.number = 30, .frameLevel = 1}, {.number = 30, .frameLevel = 1}));
}

// Nine heads at five to a row make two rows. Locked index 6 is the second row's second cell, so it
// lies one column to the right of 78 and 150 below 405, at 555.
TEST(HeadGrid, SevenOwnedPortraitsAndTheDefaultsMakeTwoRows) {
  EXPECT_EQ(Rows(9), 2);
  EXPECT_EQ(CaptionDepth(9), 315);
  EXPECT_EQ(LockedPlace(0, 9).y, 405);
  EXPECT_EQ(LockedPlace(6, 9), engine::Vec2(78 + 145, 555));
  // Two owned rows, two rows for the six locked heads and the caption's 30. With nothing locked,
  // as in the next line, the 30 is dropped too.
  EXPECT_EQ(ContentHeight(9, 6), 4 * 150 + 30);
  EXPECT_EQ(ContentHeight(2, 0), 150);
}

TEST(HeadGrid, TheBarAndTheOffsetAreEachOthersInverseAndSoundWhenTheContentFits) {
  // With a view of 470 and content of 1000 the offset runs from 470 - 1000 = -530 at the top to 0
  // at the end. Half way is -265.
  const struct { float percent, offset; } cases[] = {{0, -530}, {0.5f, -265}, {1, 0}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(OffsetForPercent(c.percent, 470, 1000), c.offset);
    EXPECT_FLOAT_EQ(PercentForOffset(c.offset, 470, 1000), c.percent);
  }
  EXPECT_FLOAT_EQ(PercentForOffset(-900, 470, 1000), 0);  // Past the top, as a bounce goes.
  // Content of 150 is shorter than the view, and 470 fills it exactly, which leaves a scroll range
  // of zero. In both cases the offset is pinned to the top, 320 and 0, and the percent stays 0
  // whatever the bar asks for.
  for (const float content : {150.f, 470.f}) {
    EXPECT_EQ(OffsetForPercent(0.5f, 470, content), 470 - content);
    EXPECT_EQ(PercentForOffset(470 - content, 470, content), 0);
  }
}

}  // namespace
}  // namespace head_grid
