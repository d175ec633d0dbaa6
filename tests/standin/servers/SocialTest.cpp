/*
 * Checks what players do to each other through the login server: following friends, challenging to
 * a duel and competing in the weekly ranks. Several players are logged in at once, and a request
 * by one is checked by what reaches another. Since their connections are independent, a test waits
 * for a reply on the first before it looks at the second.
 */
#include "net/messages/RankMessages.h"
#include "net/messages/SessionMessages.h"
#include "net/messages/SocialMessages.h"
#include "tests/standin/servers/Lobby.h"

namespace test {
namespace {

using namespace MPMSG;

// Whether a message of that id has been sent to the player by now.
bool HasReceived(Player& player, MsgId id) {
  // The echo of MsgLDC marks the present: what was sent to the player earlier is read before it.
  // Everything read on the way is dropped, so a later Await can't find those messages.
  player.Send(MsgLDC{});
  bool received = false;
  for (MsgId next; (next = IdOf(player.Next().value())) != MsgId::LDC;) received |= next == id;
  return received;
}

TEST(Friends, AreFoundFollowedAndDropped) {
  StandIn servers;
  Player ann(servers, "Annie"), bob(servers, "Bobby", R"({"coins": 777, "socialId": "s-1"})");
  // A search matches part of a name in any case, "OBB" in "Bobby", and also the user id written as
  // text.
  for (const std::string& text : {std::string("OBB"), std::to_string(bob.account.id)}) {
    const auto found = ann.Ask<MsgFSI>(MsgFSE{.searchText = text}).records;
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].card.coins, 777u);
  }
  EXPECT_NE(ann.Refusal(MsgFAT{.targetId = ann.account.id}), 0);
  // The sender's id in the request is not believed: 1 goes out, and Ann's own id comes back.
  EXPECT_EQ(ann.Ask<MsgFAT>(MsgFAT{.userId = 1, .targetId = bob.account.id}).userId, ann.account.id);
  EXPECT_EQ(ann.Ask<MsgFIN>(MsgFLT{}).records.at(0).online, 1);
  EXPECT_EQ(ann.Ask<MsgFDL>(MsgFDL{.targetName = "Bobby"}).name.View(), "Annie");
  EXPECT_THAT(ann.Ask<MsgFIN>(MsgFLT{}).records, testing::IsEmpty());

  bob.Send(MsgULF{});
  // Waits until the server has handled Bob's logout, or Ann could still see him online below.
  bob.Ask<MsgLDC>(MsgLDC{});
  // Only "s-1" finds someone. The empty id must match nobody, though Ann has no social id herself.
  // The match also makes Bob a friend again, as the next list shows.
  EXPECT_EQ(ann.Ask<MsgRFB>(MsgFBF{.socialIds = {"s-0", "s-1", ""}}).friends.size(), 1u);
  EXPECT_EQ(ann.Ask<MsgFIN>(MsgFLT{}).records.at(0).online, 0);
}

TEST(Challenges, AreRelayedOnlyStepByStepBetweenTheirTwoPlayers) {
  StandIn servers;
  Player ann(servers, "Annie", R"({"coins": 1000})"), bob(servers, "Bobby"), eve(servers, "Evelyn");
  const Challenge names{"Annie", "Bobby", "duel-hongkong"};
  const MsgFFS tableReady{names, 7, bob.account.id};
  EXPECT_NE(ann.Refusal(MsgFFA{{"Annie", "Marco", "duel-hongkong"}}), 0) << "not online";
  EXPECT_NE(ann.Refusal(MsgFFA{{"Annie", "Bobby", "pool-hongkong"}}), 0) << "no room for challenges";
  // The challenger must be able to enter the room: Chicago wants experience, London more coins.
  EXPECT_EQ(ann.Refusal(MsgFFA{{"Annie", "Bobby", "duel-chicago"}}), 1);
  EXPECT_EQ(ann.Refusal(MsgFFA{{"Annie", "Bobby", "duel-london"}}), 1);
  EXPECT_FALSE(HasReceived(bob, MsgId::FFA));

  // An accepted step is answered with an ERR too, of code 0.
  EXPECT_EQ(ann.Refusal(MsgFFA{names}), 0);
  EXPECT_EQ(bob.Await<MsgFFA>().challengerId, ann.account.id);
  EXPECT_EQ(bob.Refusal(MsgFFD{.challengerId = ann.account.id, .reason = 2}), 0);
  EXPECT_EQ(ann.Await<MsgFFD>().reason, 2);

  ann.Refusal(MsgFFA{names});
  // Eve accepts a challenge that isn't hers, and Ann reports a table before Bob has accepted. Each
  // call waits for its ERR, so both attempts are settled before the check.
  eve.Refusal(MsgFFM{names});
  ann.Refusal(tableReady);
  EXPECT_FALSE(HasReceived(ann, MsgId::FFM) || HasReceived(bob, MsgId::FFS));
  EXPECT_EQ(bob.Refusal(MsgFFM{names}), 0);
  EXPECT_GT(ann.Await<MsgFFM>().serverSeconds, 0u);
  ann.Send(tableReady);
  EXPECT_EQ(bob.Await<MsgFFS>().deskId, 7);
}

TEST(Ranks, GoByTheWeeksWinningsAndPayOnceTheWeekAfter) {
  StandIn servers;
  Player ann(servers, "Annie");
  const MsgRCW before = ann.Ask<MsgRCW>(MsgGCW{});
  EXPECT_EQ(before.lists.myWorld.rank, 0);
  // The list runs from the highest winnings down.
  EXPECT_TRUE(std::ranges::is_sorted(before.lists.world, std::greater(), &RankMkqCoinsWeek::coinsWon));
  EXPECT_LT(before.lists.level.size(), before.lists.world.size());

  // From here on the date is a day into the next week, whenever the test runs.
  constexpr int kDay = 86400;
  const int week = before.weekEnd / (7 * kDay);
  // The shift is the distance from the server's present time to one day after the week's end. With
  // the end at 1209600 and the time at 1000000 it is 296000.
  servers.Set(
      fmt::format(R"({{"timeShift": {}}})", before.weekEnd + kDay - std::int64_t{ann.Await<MsgLTM>().serverSeconds}));
  // The coins start at 0 so that the balance below is the prize alone. 99000000 puts Ann first in
  // the week that ended, and a single coin puts her last in the new one.
  servers.Books(ann.account.id,
                fmt::format(R"({{"coins": 0, "coinsWonByWeek": {{"{}": 99000000, "{}": 1}}}})", week, week + 1));
  EXPECT_EQ(ann.Ask<MsgRCW>(MsgGCW{}).lists.myWorld.rank, std::ssize(before.lists.world) + 1);
  EXPECT_EQ(ann.Ask<MsgRCH>(MsgGCH{}).lists.world.at(0).userId, ann.account.id);
  const MsgRCA prizes = ann.Ask<MsgRCA>(MsgGCA{});
  ann.Send(MsgGCA{});
  // The second claim gets no reply at all, and the books below show that it paid nothing more.
  EXPECT_FALSE(HasReceived(ann, MsgId::RCA));
  const Json::Value books = servers.Books(ann.account.id);
  EXPECT_EQ(books["coins"], before.levelPrizes[0].count);
  EXPECT_EQ(books["bag"][std::to_string(prizes.worldPrize.propId)]["count"], 1);
}

}  // namespace
}  // namespace test
