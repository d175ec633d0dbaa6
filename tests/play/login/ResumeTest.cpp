/*
 * Logs a player in while her game is still running, and expects the way back to the table, or the
 * lobby if the room stays silent. The fixture first brings two clients into a started game and
 * then cuts Annie's connections; the program under test takes her place.
 */
#include "tests/standin/table/TableClient.h"
#include "tests/support/roads/Roads.h"

namespace {

namespace road = test::road;

// Annie's connections have dropped in the middle of a game.
class ResumeTest : public ::testing::Test {
 protected:
  ResumeTest() {
    servers_.Control("robots off");
    servers_.Control("clock 3000");
    annie_.Sit();
    bobby_.Sit();
    for (test::PoolClient* player : {&annie_, &bobby_}) player->Command(MPMSG::TableCommand::Ready);
    annie_.UntilStarted();
    servers_.Cut(annie_.account.id, "all");
  }

  test::StandIn servers_;
  test::PoolClient annie_{servers_, "Annie", "pool-hongkong"};
  test::PoolClient bobby_{servers_, "Bobby", "pool-hongkong"};
};

TEST_F(ResumeTest, ALoginLeadsBackToTheTable) {
  test::Game game(road::Against(servers_));
  ASSERT_TRUE(road::SubmitLogin(game, "Annie", test::StandIn::kPassword));
  ASSERT_TRUE(game.Until("Returning to your game…"));
  ASSERT_TRUE(game.Until("NetGameDesk"));
  EXPECT_TRUE(game.Until("Bobby"));
}

TEST_F(ResumeTest, ARoomThatDoesNotAnswerIsGivenUpForTheLobby) {
  // Set after the fixture's clients are seated, so it touches only the program's own way back.
  servers_.Set(R"({"ignore": [9475]})");
  test::Game game(road::Against(servers_));
  ASSERT_TRUE(road::SubmitLogin(game, "Annie", test::StandIn::kPassword));
  ASSERT_TRUE(game.Until("Returning to your game…"));
  EXPECT_TRUE(game.Until("ModeCard_1v1"));
}

}  // namespace
