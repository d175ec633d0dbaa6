/*
 * Plays game clients against the login server and checks its replies, from the handshake and the
 * password checks to the store, the mini games and the free coins. Each test starts its own
 * StandIn, and all but the one on reply order begin with a Player, which creates an account and
 * logs in while it is constructed. Requests go over that connection, while the StandIn object does
 * what a client can't: script payouts, shift the clock, read the books or restart. Replies are
 * read in order, so a test that reads by position first drains what the login left unread.
 */
#include <fstream>

#include "net/messages/PlayerMessages.h"
#include "net/messages/SessionMessages.h"
#include "net/messages/StoreMessages.h"
#include "tests/standin/servers/Lobby.h"

namespace test {
namespace {

using namespace MPMSG;
using enum MsgId;

MsgBPT Purchase(std::uint16_t prop, int count = 1) { return {.prop = {.propId = prop, .count = count}}; }

// Takes messages off the connection in order of arrival, whatever they are. If the connection
// closes before `count` of them came, value() throws and the test fails instead of going on with a
// short list.
std::vector<MsgId> NextIds(WireClient& client, std::size_t count) {
  std::vector<MsgId> ids;
  while (ids.size() < count) ids.push_back(IdOf(client.Next().value()));
  return ids;
}

TEST(Login, AnswersInTheOrderTheClientReliesOn) {
  StandIn servers;
  const auto ann = servers.CreateAccount("Annie");
  WireClient client(servers.LoginPort());
  const auto sendAll = [&](const auto&... messages) { (client.Send(messages), ...); };
  // All thirteen requests go out before a reply is read, so the order checked below is the
  // server's own. The account is "Annie" and the login says "annie": the case of a name must not
  // matter.
  sendAll(MsgMBI{}, MsgLLS{}, MsgGSV{}, MsgULG{.name = "annie", .passwordDigest = ann.passwordDigest});
  sendAll(MsgLOG{}, MsgUGQ{}, MsgQPA{}, MsgGSI{}, MsgQMG{}, MsgGUCG{}, MsgQDC{}, MsgPTIRequest{}, MsgPCIRequest{});
  // Thirteen requests bring seventeen replies. RDC comes twice, the second time after PCI, though
  // QDC was sent once.
  EXPECT_EQ(NextIds(client, 17),
            (std::vector{MGI, VER, MCI, TYP, SVE, LTM, UIF, UGI, GME, RPA, GSI, RMG, RUCG, RDC, PTI, PCI, RDC}));
}

TEST(Login, ChecksPasswordsAndKeys) {
  StandIn servers;
  Player ann(servers, "Annie");
  const auto locked = servers.CreateAccount("Locked", R"({"locked": true})");
  WireClient client(servers.LoginPort());
  const auto code = [&](const auto& login) { return client.Ask<MsgERR>(login).code; };
  // Code 2 is for an unknown name, 3 for a locked account, 4 for a wrong password or key. The
  // attempts share one connection, so a refusal must leave it open for the next.
  EXPECT_EQ(code(MsgULG{.name = "Nobody", .passwordDigest = ann.account.passwordDigest}), 2);
  EXPECT_EQ(code(MsgULG{.userId = locked.id, .passwordDigest = locked.passwordDigest}), 3);
  EXPECT_EQ(code(MsgULG{.name = "Annie", .passwordDigest = "wrong"}), 4);
  EXPECT_EQ(code(MsgULG{.name = "Marco"}), 4) << "a robot has no password, not an empty one";
  EXPECT_EQ(code(MsgUPC{ann.info.userId, ann.info.loginKey + 1}), 4);

  EXPECT_EQ(client.Ask<MsgUIF>(MsgUPC{ann.info.userId, ann.info.loginKey}).info.loginKey, ann.info.loginKey);
  EXPECT_EQ(ann.Await<MsgERR>().code, 6) << "the first login hears of the second";
  // The login left five more messages unread. Without this drain the check below would see the
  // first of them instead of the reply to the renewal.
  NextIds(client, 5);
  client.Send(MsgUPC{ann.info.userId, ann.info.loginKey});
  EXPECT_EQ(NextIds(client, 1), std::vector{UIF}) << "a renewal does not replace the rooms";
}

TEST(Login, AccountsSurviveARestartWithoutTheirSecretsInTheClear) {
  StandIn servers;
  Player ann(servers, "Annie", R"({"coins": 1000000})");
  ann.Ask<MsgRPT>(Purchase(44));
  const Json::Value before = servers.Books(ann.account.id);
  servers.Stop();
  // The temporary stream lives until the end of the whole declaration, so its buffer is still
  // there while the string is filled.
  const std::string file(std::istreambuf_iterator<char>(std::ifstream(servers.Folder() / "accounts.db").rdbuf()), {});
  // Finding the name shows that the file was read and holds the account; only then does the
  // missing digest below mean anything.
  EXPECT_THAT(file, testing::HasSubstr("Annie"));
  EXPECT_EQ(file.find(ann.account.passwordDigest), std::string::npos);

  servers.Start();
  WireClient client(servers.LoginPort());
  client.LogIn(ann.account);
  EXPECT_EQ(servers.Books(ann.account.id), before);
  EXPECT_EQ(client.Ask<MsgRPA>(MsgQPA{}).items.at(0), (UserItemInfo{.propId = 44, .count = 1, .durability = 50}));
}

TEST(Login, GarbageCostsOnlyItsSenderTheConnection) {
  StandIn servers;
  Player ann(servers, "Annie");
  // Each offence is the first thing a new connection sends, without a login. The run of 0xFF
  // announces a message of 4,294,967,295 bytes, and the last offence is a well-formed purchase by
  // someone who never logged in.
  const std::function<void(WireClient&)> offences[] = {
      [](WireClient& client) {
        // The length counts its own four bytes, so 3 is less than the smallest possible message.
        client.SendRaw(wire::Bytes{3, 0, 0, 0});
      },
      [](WireClient& client) { client.SendRaw(wire::Bytes(5000, 0xFF)); },
      [](WireClient& client) { client.SendMessage(wire::Bytes(7, 1)); },
      [](WireClient& client) { client.SendMessage(EncodeRaw(UPC, wire::Bytes(19))); },
      [](WireClient& client) { client.Send(Purchase(402)); },
  };
  for (const std::uint32_t port : {std::uint32_t{servers.LoginPort()}, ann.Room("pool-hongkong").port}) {
    for (const auto& offend : offences) {
      WireClient offender(port);
      offend(offender);
      EXPECT_EQ(offender.Next(), std::nullopt);
    }
  }
  // Ann's connection was open during all the offences and must still echo her number.
  EXPECT_EQ(ann.Ask<MsgLDC>(MsgLDC{9}).sequence, 9);
}

TEST(Login, SurvivesEveryRequestFilledWithExtremes) {
  StandIn servers;
  Player ann(servers, "Annie");
  // As 32-bit signed integers the fillers read as 0, a large positive number, a large negative
  // number and -1, so counts, ids and prices in the requests take each of these values.
  for (const std::uint8_t filler : {0x00, 0x7F, 0x80, 0xFF}) {
    for (std::uint32_t id = 4101; id <= 4323; ++id) {
      if (MsgId{id} != FBF) ann.SendMessage(EncodeRaw(MsgId{id}, wire::Bytes(300, filler)));
    }
  }
  EXPECT_EQ(ann.Ask<MsgLDC>(MsgLDC{9}).sequence, 9);
  // A new account serves as the yardstick: none of the requests may have added an item to Ann's
  // bag or taken one away.
  EXPECT_EQ(servers.Books(ann.account.id)["bag"], servers.Books(servers.CreateAccount("Fresh").id)["bag"]);
}

TEST(Controls, RefuseIgnoreInjectAndCut) {
  StandIn servers;
  Player ann(servers, "Annie");
  NextIds(ann, 5);
  // 4159 is the purchase, to be refused with code 5, and 4233 is MsgQPA, to be left unanswered.
  // The PCH read below shows the silence: an RPA would have come before it.
  servers.Set(R"({"refuse": {"4159": 5}, "ignore": [4233]})");
  ann.Send(MsgQPA{});
  EXPECT_EQ(ann.Refusal(Purchase(402)), 5);
  EXPECT_EQ(servers.Inject(ann.account.id, "login", Encode(MsgPCH{})), 1);
  EXPECT_EQ(NextIds(ann, 1), std::vector{PCH});
  EXPECT_EQ(servers.Cut(ann.account.id, "all"), 1);
  EXPECT_EQ(ann.Next(), std::nullopt);
  // The ignored and the refused request are journalled as well, in the order they came; 4098 is
  // from Ann's login.
  EXPECT_THAT(servers.Journal(), testing::ElementsAre("login 4098", "login 4233", "login 4159"));
  EXPECT_THROW(servers.Set(R"({"refuze": {}})"), std::runtime_error);
}

TEST(Store, AnswersCarryWhatTheClientMirrors) {
  StandIn servers;
  Player ann(servers, "Annie", R"({"coins": 1000000, "bag": {"403": {"count": 500}, "701": {"count": 10}}})");
  EXPECT_EQ(ann.Ask<MsgRPD>(MsgBPD{.prop = {.propId = 58, .count = 6}}).prop.count, 6);
  EXPECT_TRUE(ann.Ask<MsgRPT>(Purchase(42)).prop.Done());
  // Each upgrade raises the cue by one level, and the outcome is the level reached, so five
  // requests return 1 to 5.
  for (int level = 1; level <= 5; ++level) EXPECT_EQ(ann.Ask<MsgUGC>(MsgUGC{.cue = 42}).outcome, level);
  EXPECT_NE(ann.Refusal(MsgADC{.cue = 42}), 0) << "no material yet";
  const PropDiscount offer = ann.Ask<MsgRDC>(MsgQDC{}).records.at(0);
  EXPECT_EQ(ann.Ask<MsgRDC>(MsgQDC{}).records.at(1).unitsPerPurchase, 3);
  EXPECT_EQ(ann.Ask<MsgDCP>(MsgDCP{.offerId = offer.offerId, .count = 2}).count, 2);
  EXPECT_EQ(ann.Ask<MsgRDC>(MsgQDC{}).records.at(0).stock, offer.stock - 2);
  EXPECT_EQ(ann.Ask<MsgADC>(MsgADC{.cue = 42}).outcome, 101);
  EXPECT_EQ(ann.Ask<MsgCOP>(MsgCOP{.fragmentId = 701}).propId, 50);

  const std::uint64_t coins = ann.Ask<MsgUGI>(MsgUGQ{}).info.coins;
  const MsgSPC sale = ann.Ask<MsgSPC>(MsgSPC{.prop = {.propId = 50, .count = 1}});
  EXPECT_GT(sale.coins, 0u);
  EXPECT_EQ(ann.Ask<MsgUGI>(MsgUGQ{}).info.coins, coins + sale.coins);
  EXPECT_THAT(ann.Ask<MsgRUCG>(MsgGUCG{}).cues, testing::ElementsAre(42, 50, 58, 71, 101));
}

TEST(Store, MiniGamesPayWhatTheReelsCanShow) {
  StandIn servers;
  Player ann(servers, "Annie", R"({"coins": 1000000})");
  servers.Control("seed 1");
  std::int64_t coins = 1'000'000;
  std::map<MiniGameKind, std::set<std::uint32_t>> multipliers;
  // Every fourth game is a claw game, which makes 50 of them and 150 on the slots.
  for (int i = 0; i < 200; ++i) {
    const MiniGameKind kind = i % 4 ? MiniGameKind::Slots : MiniGameKind::Claw;
    const std::uint32_t payout = ann.Ask<MsgDOR>(MsgLDO{.stake = 1000, .kind = kind}).prizes.at(0).coins;
    multipliers[kind].insert(payout / 1000);
    // Widened to a signed type first: a payout of 0 less the stake is -1000, which would wrap
    // round in 32 unsigned bits.
    coins += std::int64_t{payout} - 1000;
  }
  EXPECT_THAT(multipliers[MiniGameKind::Claw], testing::ElementsAre(0, 2));
  EXPECT_THAT(multipliers[MiniGameKind::Slots], testing::IsSubsetOf({0, 2, 3, 4, 5, 6, 10, 15, 50, 100}));
  EXPECT_GT(multipliers[MiniGameKind::Slots].size(), 3u);
  EXPECT_EQ(ann.Ask<MsgERR>(MsgLDO{.stake = static_cast<std::int32_t>(coins + 1)}).request, MiniGame);
  EXPECT_EQ(servers.Books(ann.account.id)["coins"].asInt64(), coins);
}

TEST(Store, ScriptedPayoutsComeFirstInTheirOrder) {
  StandIn servers;
  Player ann(servers, "Annie", R"({"coins": 50000})");
  servers.Set(R"({"slotsPayouts": [3000, 0], "clawPayouts": [7]})");
  const auto play = [&](MiniGameKind kind) {
    return ann.Ask<MsgDOR>(MsgLDO{.stake = 1000, .kind = kind}).prizes.at(0).coins;
  };
  EXPECT_EQ(play(MiniGameKind::Claw), 7u);
  EXPECT_EQ(play(MiniGameKind::Slots), 3000u);
  EXPECT_EQ(play(MiniGameKind::Slots), 0u);
  // Three stakes of 1000 go out and 7, 3000 and 0 come back, which leaves 50007. The claw's 7 came
  // first, so each game has a script of its own.
  EXPECT_EQ(servers.Books(ann.account.id)["coins"].asInt64(), 50000 - 3000 + 7 + 3000);
}

TEST(Store, ThePoorGetFreeCoinsEveryHalfHour) {
  StandIn servers;
  Player ann(servers, "Annie", R"({"coins": 0})");
  // The shift is set, not added to, so the arguments are seconds from the same start. Ask waits
  // for the reply, which comes for a claim that pays nothing too, so the books are read after the
  // claim is settled.
  const auto claimAt = [&](int seconds) {
    servers.Set(fmt::format(R"({{"timeShift": {}}})", seconds));
    ann.Ask<MsgGSU>(MsgGSU{});
    return servers.Books(ann.account.id)["coins"].asInt();
  };
  EXPECT_EQ(claimAt(0), 500);
  EXPECT_EQ(claimAt(900), 500);
  // The vain claim at 900 seconds must not restart the wait, or nothing would be paid here.
  EXPECT_EQ(claimAt(1800), 1000);
  EXPECT_EQ(claimAt(9000), 1000) << "no longer poor";
}

}  // namespace
}  // namespace test
