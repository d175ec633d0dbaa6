/*
 * Checks the room servers: how rooms are listed, who may connect, what is sold at a table and how
 * a game is booked. A Player stays on the login server, and each Visit opens a further connection
 * for the same user with the key from that login, in the role of the room or of a table. What a
 * visit changes is then often checked through the Player's own connection. The last two tests ask
 * a World directly for its admission rules and cue figures, and the very last compares those with
 * what a client is told.
 */
#include "net/messages/GameMessages.h"
#include "net/messages/PlayerMessages.h"
#include "net/messages/RoomMessages.h"
#include "net/messages/SessionMessages.h"
#include "net/messages/SocialMessages.h"
#include "standin/World.h"
#include "tests/standin/servers/Lobby.h"

namespace test {
namespace {

using namespace MPMSG;

// A player's connection to a room or to its tables.
struct Visit : WireClient {
  // The room's proxy hello has to go out before the first message. The constructor waits for the
  // reply to each request, so a finished Visit is logged in, and one in the room role has also
  // been accepted by the room.
  Visit(Player& player, std::string_view room, LoginRole role) : WireClient(player.Room(room).port) {
    SendRaw(player.Room(room).proxyHello);
    Ask<MsgUIF>(MsgUPC{player.info.userId, player.info.loginKey, role, 1});
    if (role == LoginRole::Room) Ask<MsgRoomAccepted>(MsgLGN{});
  }
};

TEST(Rooms, AreListedWithTheTypesOfTheSeatingMode) {
  StandIn servers;
  // Each call logs a new player in, because the lists arrive with the login and show the settings
  // of that moment.
  const auto listedTypes = [&](std::string_view name) {
    Player player(servers, name);
    std::set<int> types;
    for (const RoomSettings& room : player.Await<MsgSVE>().records) {
      types.insert(player.Room(room.name.View()).type);
      EXPECT_THAT(room.settings.Str(), testing::HasSubstr("table="));
      EXPECT_LT(room.settings.View().size(), 99u) << "cut short";
    }
    // Bit 2 of the flags tells the client of free seating, and the web configuration must agree.
    // Flags of 3 give true and the text `zxs":1`, flags of 1 give `zxs":0`.
    const bool free = player.Await<MsgMCI>().flags & 2;
    EXPECT_THAT(servers.Web("iphoneapi/iphinterface.php?action=getconfig").body,
                testing::HasSubstr(fmt::format("zxs\":{:d}", free)));
    return types;
  };
  EXPECT_THAT(listedTypes("Annie"), testing::ElementsAre(10, 12, 13, 14, 15));
  servers.Set(R"({"freeSeating": false, "knockout": false})");
  EXPECT_THAT(listedTypes("Bobby"), testing::ElementsAre(12, 15, 17, 18));
}

TEST(Rooms, RefuseAWrongKey) {
  StandIn servers;
  Player ann(servers, "Annie");
  WireClient thief(ann.Room("pool-hongkong").port);
  EXPECT_EQ(thief.Ask<MsgERR>(MsgUPC{ann.info.userId, 1, LoginRole::Player, 1}).request, MsgId::UIF);
  // One wrong key ends the connection here, while the login server lets a client try again.
  EXPECT_EQ(thief.Next(), std::nullopt);
}

// Each room's server has its own connections: a user's new one to a room ends their older one to that room alone.
TEST(Rooms, ANewConnectionEndsTheOlderOneToTheSameRoomOnly) {
  StandIn servers;
  Player ann(servers, "Annie", R"({"coins": 100000, "experience": 20000})");
  Visit knockout(ann, "knockout-macao", LoginRole::Room);
  Visit duel(ann, "duel-london", LoginRole::Room);
  Visit table(ann, "duel-london", LoginRole::Player);
  Visit other(ann, "pool-hongkong", LoginRole::Player);
  // Inject returns how many connections it reached: the knockout and the duel for "room", the two
  // tables for "table".
  EXPECT_EQ(servers.Inject(ann.info.userId, "room", Encode(MsgPropsChanged{})), 2);
  EXPECT_EQ(servers.Inject(ann.info.userId, "table", Encode(MsgPropsChanged{})), 2);
  knockout.Ask<MsgRoomAccepted>(MsgLGN{});

  Visit again(ann, "duel-london", LoginRole::Room);
  duel.AwaitClose();
  Visit tableAgain(ann, "duel-london", LoginRole::Player);
  // The displaced table connection is told why before it closes.
  EXPECT_EQ(table.Await<MsgERR>().code, LoginError::kTableTakenOver);
  table.AwaitClose();
  // The older connections to other rooms must still answer, here and in the next line.
  knockout.Ask<MsgRoomAccepted>(MsgLGN{});
  other.Ask<MsgRPA>(MsgQII{});
}

TEST(Rooms, SellAtTheTable) {
  StandIn servers;
  Player ann(servers, "Annie");
  Visit table(ann, "pool-hongkong", LoginRole::Player);
  EXPECT_EQ(table.Ask<MsgRLA>(MsgBUY{{.propId = 610, .count = 1}}).kind, MsgRLA::Kind::CoinPurchase);
  EXPECT_EQ(table.Ask<MsgRLA>(MsgBPD{.prop = {.propId = 251, .count = 1}}).kind, MsgRLA::Kind::GemPurchase);
  // A purchase at the table that fails is answered with RER, which names the request, and not with
  // RLA.
  EXPECT_EQ(table.Ask<MsgRER>(MsgBUY{{.propId = 57, .count = 1}}).request, MsgId::BUY);
  EXPECT_EQ(table.Ask<MsgRPA>(MsgQII{}).items.size(), 4u);
}

TEST(Rooms, ANewcomersFirstGameIsFoundAgainAndBooked) {
  StandIn servers;
  // No second person joins this test, so the game can only start against a robot, which should
  // come without a wait.
  servers.Control("robot-wait 0");
  Player ann(servers, "Annie", R"({"coins": 1000})");
  Visit room(ann, "pool-hongkong", LoginRole::Room);
  ASSERT_EQ(room.Ask<MsgSeatResult>(MsgSIT{}).state, RoomSeatState::Seated);
  Visit table(ann, "pool-hongkong", LoginRole::Player);
  table.Ask<MsgGST>(MsgGLG{});
  table.Send(MsgMCT{.command = TableCommand::Choose, .argument = MsgMCT::kAnyTable});
  table.Send(MsgMCT{.command = TableCommand::Ready});
  EXPECT_TRUE(table.Await<MsgGAM>().StartsGame());
  EXPECT_EQ(ann.Ask<MsgRMG>(MsgQMG{}).games.at(0).room.View(), "pool-hongkong");
  EXPECT_EQ(ann.Ask<MsgRUM>(MsgQUM{ann.account.id}).room.View(), "pool-hongkong");

  table.Send(MsgRunAway{});
  // The reply shows that the server has dealt with the flight. Without it the question on the
  // other connection could overtake it and still find the game.
  table.Ask<MsgRPA>(MsgQII{});
  EXPECT_THAT(ann.Ask<MsgRMG>(MsgQMG{}).games, testing::IsEmpty());
  const UserGameInfoBase record = ann.Ask<MsgUGI>(MsgUGQ{}).info;
  EXPECT_EQ(record.coins, 900u);
  EXPECT_EQ(record.losses, 1u);
}

TEST(TableAccounts, AdmitByExperienceAndCoinsOrTheGemFee) {
  const TempFolder folder;
  standin::World world(folder.Path());
  standin::Account& ann = world.accounts.Create("Annie", "digest");
  const standin::RoomConfig& room = *world.catalogue.FindRoom("pool-chicago");
  // Admit finds the account by its id, so the changes made through `ann` below count at the next
  // call.
  const auto admit = [&](bool withGems) { return world.tableAccounts.Admit(ann.id, {room.name}, withGems); };
  const int gems = ann.Item(standin::kGems).count;
  // Gems make up for missing coins but not for missing experience.
  EXPECT_FALSE(admit(true));
  ann.experience = room.minExperience;
  EXPECT_TRUE(admit(true));
  ann.coins = room.stake - 1;
  EXPECT_FALSE(admit(false));
  EXPECT_TRUE(admit(true));
  // The gem fee lifts the coins from one below the stake to exactly the stake. Only one fee is
  // gone after two admissions with gems allowed, so the first, with enough coins, cost none.
  EXPECT_EQ(std::pair(ann.coins, ann.Item(standin::kGems).count),
            std::pair(std::int64_t{room.stake}, gems - room.gemFee));
}

TEST(TableAccounts, TheRefereesCuesAreTheOnesTheClientIsTold) {
  const TempFolder folder;
  const rules::CueTable table = standin::World(folder.Path()).tableAccounts.Cues();
  ASSERT_EQ(table.cueTable.size(), table.EntryCount());
  StandIn servers;
  for (const CueConfigInfo& row : Player(servers, "Annie").Ask<MsgPCI>(MsgPCIRequest{}).records) {
    double force = 0, spin = 0;
    ASSERT_EQ(std::sscanf(row.tableParameters.Str().c_str(), "%lf,%lf", &force, &spin), 2);
    // Row 0 describes the cue without a valid level, and row 1 is level 0, so the row is one ahead
    // of the level.
    const auto level = static_cast<std::uint8_t>(row.row == 0 ? rules::Equipment::kCueInvalid : row.row - 1);
    // An entry packs two numbers in units of 1/1024, rounded to the nearest, with force in the low
    // 16 bits and spin above. Force 1.5 and spin 0.25 give 1536 and 256, packed as 16778752.
    EXPECT_EQ(table.EntryOf({.cueIndex = row.cueNumber, .cueLevel = level}),
              static_cast<std::uint32_t>(force * 1024 + 0.5) | static_cast<std::uint32_t>(spin * 1024 + 0.5) << 16);
  }
}

}  // namespace
}  // namespace test
