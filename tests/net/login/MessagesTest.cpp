/*
 * Feeds encoded messages straight into a login connection, without a server, and checks what it
 * accepts and what reaches the player's data. One list of samples serves both the test that cuts
 * messages short and the one that overwrites their bytes. The fixture first delivers a user
 * record, so messages addressed to that player find him. The result of DisPatchMessage is the
 * measure: false means that the connection is to close.
 */
#include "net/login/LoginSocket.h"
#include "tests/support/data/DataTest.h"

using namespace MPMSG;
using testing::ElementsAre;

namespace {

constexpr UserId kPlayer = 7;

// Every message that the connection handles, with one record in each list.
std::vector<wire::Bytes> Samples() {
  // Each message has its own type, so they are encoded one by one into a vector of plain bytes, in
  // the order given.
  const auto encode = [](const auto&... messages) { return std::vector{Encode(messages)...}; };
  const Challenge challenge{"Annie", "Annie", "room"};
  // Some texts are odd on purpose: the maxima "1e30,-1,nan" hold a huge, a negative and a
  // non-numeric value, which the parser has to cope with.
  return encode(MsgUIF{{kPlayer, "Annie"}}, MsgMGI{{MobileGameInfo{}}}, MsgERR{MsgId::BPT, 1},
                MsgTYP{{{"host", 1}}, {{.name = "room", .type = RoomKind::kPoolChallenge, .state = 2}}},
                MsgSVE{{{"room", 0, "table=1"}}}, MsgVER{}, MsgLTM{}, MsgLDC{}, MsgRMG{{{"room"}}},
                MsgAFF{.text = "notice"}, MsgPTI{{{.id = 42, .riseTarget = 43, .coinPrice = 9, .gemPrice = 9}}},
                MsgPCI{{{.cueNumber = 1, .maxima = "1e30,-1,nan"}}}, MsgRDC{{{.offerId = 1, .propId = 42}}},
                MsgMAI{{{.timed = 1}}}, MsgMCI{.settings = "1:2:3"}, MsgPCH{}, MsgUGI{}, MsgGME{},
                MsgRPA{kPlayer, {{42, 1}}}, MsgRUCG{{42}}, MsgUPL{}, MsgGSI{.text = "1,2,3"}, MsgGSU{.text = "1,2,3"},
                MsgMUM{1, "1,2"}, MsgRCW{.lists = {.world = {{1, 8}}}}, MsgRCH{}, MsgRCA{kPlayer, 1, {42, 1}},
                MsgRPT{{.propId = 42, .count = 1}}, MsgRPD{{.propId = 1042, .count = 1}},
                MsgSPC{.prop = {.propId = 42, .count = 1}}, MsgCOP{.fragmentId = 42}, MsgDCP{kPlayer, 1, 1},
                MsgUGC{.cue = 42}, MsgADC{.cue = 42, .outcome = 43}, MsgDOR{kPlayer, 1, {{0, 1}}},
                MsgFIN{{FriendInfo{}}}, MsgFSI{{FriendSearchInfo{}}}, MsgRFB{{{"id", 8}}}, MsgFAT{.userId = kPlayer},
                MsgFDL{"Annie", "ID:8"}, MsgFFA{challenge, 0, 8, kPlayer}, MsgFFD{kPlayer}, MsgFFM{challenge},
                MsgFFS{challenge}, MsgRUM{.userId = 8, .room = "room"});
}

class LoginMessages : public test::DataTest {
 protected:
  LoginMessages() { Receive(MsgUIF{{kPlayer, "Annie"}}); }

  void Receive(const auto& message) { EXPECT_TRUE(connection_->DisPatchMessage(Encode(message))); }

  engine::Ref<LoginSocket> connection_ = engine::Create<LoginSocket>(AccountInfo{});
};

TEST_F(LoginMessages, EveryCutOneClosesTheConnection) {
  for (const wire::Bytes& message : Samples()) {
    // Starts at the bare head and grows by one byte. A message with a 12-byte body is refused at
    // twelve sizes and accepted at the thirteenth. One without a body is accepted at once.
    for (std::size_t size = kHeadSize; size <= message.size(); ++size) {
      const wire::Bytes cut(message.begin(), message.begin() + size);
      ASSERT_EQ(connection_->DisPatchMessage(cut), size == message.size())
          << static_cast<int>(IdOf(cut)) << " " << size;
    }
  }
  // An id that is not among the samples does not close the connection.
  EXPECT_TRUE(connection_->DisPatchMessage(EncodeRaw(MsgId::SIT, {})));
}

// The sanitizers are the judges here.
TEST_F(LoginMessages, HugeCountsAndValuesDoNoHarm) {
  // Limits the work per message: the loop below stops where a four-byte word would reach past byte
  // 300.
  constexpr std::size_t kReach = 300;
  // Saving is not the subject, and thousands of flushes would take minutes.
  for (const char* key : {"key.document", "key.servers", "key.props", "key.cues"}) Deployment::Set(key, "");
  for (const wire::Bytes& message : Samples()) {
    for (std::size_t at = kHeadSize; at + 4 <= std::min(message.size(), kReach); ++at) {
      // Read as signed numbers these are -1, the lowest and the highest 32-bit value. They are
      // written at each offset, aligned or not, to hit counts and sizes wherever they stand.
      for (const std::uint32_t word : {0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu}) {
        wire::Bytes changed = message;
        std::memcpy(&changed[at], &word, sizeof word);
        // The result is left open, because a changed message may be either accepted or refused.
        connection_->DisPatchMessage(changed);
      }
    }
    EXPECT_TRUE(connection_->DisPatchMessage(message));
  }
}

TEST_F(LoginMessages, RecordsThatAreTooSmallAreIgnored) {
  // Gives the player something to lose, so that a record taken from these bodies by mistake would
  // show in the coins or the prop.
  UserDoc().LocAddUserCoin(5);
  UserDoc().LocAddUserProp(402, 1);
  const auto receive = [&](MsgId id, const auto&... fields) {
    return connection_->DisPatchMessage(EncodeRaw(id, wire::Write(fields...)));
  };
  EXPECT_TRUE(receive(MsgId::UGI, 103u, Pad<103>));
  EXPECT_TRUE(receive(MsgId::UIF, 90u, Pad<90>));
  EXPECT_TRUE(receive(MsgId::RPA, kPlayer, 1000u, 0u));
  EXPECT_EQ(Player().coins, 5);
  EXPECT_EQ(UserDoc().GetUserPropCount(402), 1);
}

TEST_F(LoginMessages, PrizesAndSuppliesReachThePlayer) {
  // Called once before the messages arrive, so that the notification is being listened for when it
  // comes.
  Heard("Notification_MiniResult");
  Receive(MsgDOR{kPlayer, 200, {{0, 300}, {1, 500}}});
  Receive(MsgRCA{kPlayer, 1, {426, 0}, 2, {0, 1000}});
  EXPECT_EQ(json::Parse(Heard("Notification_MiniResult").at(0))["coin"], 300);
  // The first message takes a stake of 200 and pays 300 coins, and the second adds 1000: -200 +
  // 300 + 1000 = 1100. The 500 belong to item 1 and leave the coins alone.
  EXPECT_EQ(Player().coins, 1100);
  // A prize with a count of 0 does not put the prop into the bag.
  EXPECT_FALSE(UserDoc().GetUserHaveProp(426));

  int low = 0;
  Receive(MsgMUM{1, "100,500"});
  // Fetching the reward also takes it, so the second call comes back empty. The limit, 100, is
  // reported through the argument.
  EXPECT_THAT(GameData().LmGetLowReward(low), ElementsAre(ItemInfo{0, 500}));
  EXPECT_THAT(GameData().LmGetLowReward(low), testing::IsEmpty());
  EXPECT_EQ(low, 100);
}

}  // namespace
