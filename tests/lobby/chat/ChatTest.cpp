/*
 * Plays table chat between the signed-in player and a second client, Bobby, who sits at the same
 * table. The fixture itself serves as the chat port, handing out the real panel and bubbles, and
 * as the recharge port, where it only notes what was asked for. What a tap sends is checked at
 * Bobby's end; how bubbles look and sound is checked by calling the desk's ShowEmoticonAndChat
 * directly. ChatLooks runs the same fixture on three devices, each with its own language.
 */
#include "desk/ports/OnlinePorts.h"
#include "engine/services/SilentAudioDevice.h"
#include "framework/base/TickCount.h"
#include "framework/config/Shortcuts.h"
#include "framework/ports/RechargePort.h"
#include "lobby/chat/ChatBubbles.h"
#include "lobby/chat/NetChatLayer.h"
#include "net/table/ChatCodes.h"
#include "tests/desk/online/OnlineDeskTest.h"

namespace test {
namespace {

using engine::Vec2;

class ChatTest : public OnlineDeskTest, public ChatPort, public RechargePort {
 protected:
  explicit ChatTest(const DeskDevice& device = kWideDevice, const char* language = "en")
      : OnlineDeskTest(device, language) {
    Port<ChatPort>::Wire(this);
    Port<RechargePort>::Wire(this);
    // The tick source stands still at zero, so running frames does not move this clock. A test
    // that depends on the spacing of emoticons moves it with NcAdvanceTickCount.
    NCLIB::NcSetTickSource([] { return 0u; });
  }

  void StartGame(std::string_view preset = PoolClient::kRich) {
    LogIn(preset);
    Sit("pool-hongkong");
    Admit(rival_);
  }

  void OpenPanel() {
    Tap("DeskTalk");
    RunSeconds(0.3f);
  }

  // Numbers here count from one as the list does, while the keys count from zero: Phrase(43) looks
  // up index 42, which Bobby then receives as 1042.
  static std::string Phrase(int number) { return Loc(chat::PhraseKey(number - 1)); }

  // Drags, resting before each release so that the list does not coast.
  void ScrollTo(std::string_view target) {
    // Drags upwards until the target exists and its lower edge is at least 15 above the bottom of
    // the screen, so that a tap on it lands. Twenty drags are the limit, so a target that never
    // appears fails the test and does not hang it.
    for (int drag = 0; drag < 20 && (!Find(target) || Find(target)->GetWorldBox().MinY() < 15); ++drag) {
      Press({240, 100});
      for (const int y : {150, 250, 350, 350, 350, 350, 350, 350, 350, 350}) Move({240, y});
      Release();
      RunSeconds(1);
    }
  }

  // The file name takes the number padded to three digits, so 6 counts plays of
  // emoticon_sound_006.mp3.
  int Sounds(int number) { return Speaker().TimesPlayed(fmt::format("Sound.bundle/emoticon_sound_{:03}.mp3", number)); }

  void addChatLayer() override { NetChatLayer::addChatLayer(); }
  engine::Ref<engine::Node> create(ChatBubbleType type, bool left, int index, Vec2 position, const std::string& text1,
                                   const std::string& text2) override {
    return ChatBubbles::create(type, left, index, position, text1, text2);
  }
  void ShowRechargeLayer(RechargeType type, bool /*tip*/) override { recharges_.push_back(type); }

  PoolClient rival_{servers_, "Bobby", "pool-hongkong"};
  std::vector<RechargeType> recharges_;
};

TEST_F(ChatTest, ThePhrasePackUnlocksTheRestOfTheList) {
  StartGame();
  OpenPanel();
  Tap(Vec2(240, 12));  // Where the eighth row goes on, clipped.
  RunSeconds(0.5f);
  ScrollTo(Phrase(10));
  Tap(Phrase(10));
  RunSeconds(0.5f);
  ASSERT_TRUE(Sees(NetChatLayer::kName));

  // The balance is read before the purchase and compared only after the dialog has gone; an
  // earlier look could still find the old amount.
  const std::int64_t coins = UserDoc().getuserInfo().coins;
  Tap("Tag_Dialog");
  Await([&] { return !Find("Tag_Dialog"); });
  EXPECT_EQ(UserDoc().getuserInfo().coins, coins - 1000);
  RunSeconds(1);
  ScrollTo(Phrase(43));
  Tap(Phrase(43));
  ASSERT_TRUE(Until("chat_ttf_left"));
  EXPECT_EQ(rival_.Next<MsgCHT>().line.phrase, 1042);
  RunSeconds(4.6f);
  EXPECT_FALSE(Find("chat_ttf_left") || Find(NetChatLayer::kName));
}

TEST_F(ChatTest, ReopensOnItsTabAndSendsThePoorToTheShop) {
  StartGame(R"({"coins": 1500, "experience": 5000})");
  OpenPanel();
  Tap("Btn_Expression");
  // A tap beside the panel closes it. After reopening, the emoticons are tapped without choosing
  // their tab again, so the test fails if the tab was forgotten.
  Tap(Vec2(800, 300));
  RunSeconds(0.3f);
  EXPECT_FALSE(Find(NetChatLayer::kName));

  OpenPanel();
  Tap("EmoticonList016.png");
  Tap("Tag_BiaoQin");
  // With 1500 coins, buying from emoticon 16 ends in one request for coins. Emoticon 8 can still
  // be sent afterwards, and arrives as 108.
  EXPECT_THAT(recharges_, testing::ElementsAre(RechargeType::Coins));
  Tap("EmoticonList008.png");
  ASSERT_TRUE(Until("chat_expression_left"));
  EXPECT_EQ(rival_.Next<MsgCHT>().line.phrase, 108);
}

TEST_F(ChatTest, EveryEmoticonPlaysAndLeavesButAFloodSoundsOnce) {
  StartGame();
  for (int number = 1; number <= 27; ++number) {
    if (!chat::IsEmoticon(chat::kEmoticonBase + number)) continue;
    // The tick count moves on by 2000 before each emoticon, so that none is silenced as part of a
    // flood. Each must still show after 1 second and be gone after 2.1.
    NCLIB::NcAdvanceTickCount(2000);
    desk_->ShowEmoticonAndChat(ChatBubbleType::Emoticon, false, number, {}, {});
    RunSeconds(1);
    EXPECT_TRUE(Sees("chat_expression_right")) << number;
    RunSeconds(1.1f);
    EXPECT_FALSE(Find("chat_expression_right")) << number;
  }
  EXPECT_EQ(Sounds(6), 2);  // 13 borrows it.

  for (int i = 0; i < 4; ++i) {
    NCLIB::NcAdvanceTickCount(i == 0 ? 2000 : 1500);
    desk_->ShowEmoticonAndChat(ChatBubbleType::Emoticon, true, 2, {}, {});
  }
  // One of the two plays comes from the loop above, the other from the first of these four. The
  // later three follow at 1500 each and stay silent, even though the third comes 3000 after the
  // one that sounded: each new emoticon prolongs the silence.
  EXPECT_EQ(Sounds(2), 2);
}

using Setting = std::pair<DeskDevice, const char*>;

class ChatLooks : public ChatTest, public testing::WithParamInterface<Setting> {
 protected:
  ChatLooks() : ChatTest(GetParam().first, GetParam().second) {}
  // Each setting has a language of its own, so the language is enough to keep the pictures apart.
  void Shoot(const char* what) { Screenshot(fmt::format("chat-{}-{}", what, GetParam().second)); }
};

TEST_P(ChatLooks, EveryPhraseStaysInItsBubbleAndOnTheScreen) {
  StartGame();
  for (int index = 0; index < 43; ++index) {
    desk_->ShowEmoticonAndChat(ChatBubbleType::Phrase, index % 2 == 1, index, {}, {});
    // Odd indexes go to the left and even ones to the right, so the name is picked by the opposite
    // test: index 37 is on the left and takes kTextNames[0]. In the bubble the first child is the
    // frame and the last the text.
    const engine::Node* bubble = Find(kTextNames[index % 2 == 0]);
    const engine::Rect frame = bubble->GetChildren().front()->GetWorldBox();
    const engine::Rect text = bubble->GetChildren().back()->GetWorldBox();
    EXPECT_TRUE(frame.MinX() < text.MinX() && text.MaxX() < frame.MaxX()) << index;
    EXPECT_TRUE(frame.MinX() > 0 && frame.MaxX() < engine::DesignSize().width) << index;
    if (index == 37) Shoot("bubbles");
  }
  desk_->ShowEmoticonAndChat(ChatBubbleType::WatcherArrived, true, 0, "Clara", {});
  desk_->ShowEmoticonAndChat(ChatBubbleType::Emoticon, false, 6, {}, {});
  // Short enough to catch the emoticon, which the test above still sees after a full second.
  RunSeconds(0.8f);
  Shoot("watcher");
  OpenPanel();
  ScrollTo("Tag_Dialog");
  Shoot("phrases");
  Tap("Btn_Expression");
  Shoot("emoticons");
}

INSTANTIATE_TEST_SUITE_P(Chat, ChatLooks,
                         testing::Values(Setting{kWideDevice, "en"}, Setting{kStandardDevice, "pt"},
                                         Setting{kTallDevice, "zh-CN"}));

}  // namespace
}  // namespace test
