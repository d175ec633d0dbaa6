#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/io/FileIo.h"
#include "tests/support/roads/Roads.h"

namespace test {
namespace {

constexpr char kStartingChips[] = R"({"experience": 100, "coins": 50000, "championDocument":
    "{\"revision\": 9, \"chips\": 300, \"stars\": {\"31_1\": 3}}"})";
constexpr int kStartChips = 300;
constexpr int kPackChips = 120;  // The first pack of standin/data/packs.json.
constexpr char kStoreFile[] = "StorePurchases.plist";

// tests/deep/paid-packs asks for many more, in several runs side by side.
int Setting(const char* name, int fallback) {
  const char* chosen = std::getenv(name);
  return chosen ? std::atoi(chosen) : fallback;
}

int Rounds() { return Setting("PELMORA_KILL_ROUNDS", 3); }

class PaidPacks : public testing::Test {
 protected:
  PaidPacks() { setup_.userFolder = device_.Path(); }

  int PaidOrders() {
    const Json::Value books = servers_.Books(annie_.id);
    int paid = 0;
    for (const Json::Value& order : books["orders"]) paid += order["paid"].asBool();
    return paid;
  }

  // The store holds nothing more once every purchase is credited and consumed.
  Game::Result UntilTheStoreIsEmpty(Game& game) {
    return road::Eventually(
        game,
        [&] {
          return engine::ReadWholeFile(device_ / kStoreFile).value_or("").find("<key>order</key>") == std::string::npos;
        },
        "every purchase is consumed");
  }

  [[nodiscard]] Game::Result OpenShop(Game& game) {
    if (auto result = game.Drag(800, 300, 300, 300, 40); !result) return result;
    for (const char* target : {"ModeCard_champion", "OpenShop"}) {
      if (auto result = game.Tap(target); !result) return result;
    }
    return game.Until("ShopChips");
  }

  std::string Chips(Game& game) {
    const auto label = game.Find("ShopChips");
    return label ? label->text : "none";
  }

  StandIn servers_;
  StandIn::Account annie_ = servers_.CreateAccount("Annie", kStartingChips);
  TempFolder device_;
  GameSetup setup_ = road::Against(servers_, {"--speed", "1"});
};

// Real time, so that the kill may fall while the order, the payment, the credit or the wait for the toast is under
// way. Half the kills fall in the first tenth of a second, where the web's answers arrive.
TEST_F(PaidPacks, NoneIsLostOrCreditedTwiceWhenTheGameIsKilledWithinFiveSecondsOfPaying) {
  std::mt19937 random(Setting("PELMORA_KILL_SEED", 2027));
  std::uniform_int_distribution<int> soon(0, 100), later(0, 5000);
  {
    Game game(setup_);
    ASSERT_TRUE(road::LogIn(game, annie_));
  }
  for (int round = 0; round <= Rounds(); ++round) {
    Game game(setup_);
    ASSERT_TRUE(game.Until("LobbyLayer"));
    ASSERT_TRUE(UntilTheStoreIsEmpty(game)) << "round " << round;
    ASSERT_TRUE(OpenShop(game));
    const int paid = PaidOrders();
    ASSERT_EQ(Chips(game), std::to_string(kStartChips + kPackChips * paid))
        << "round " << round << ", " << paid << " paid";
    if (round == Rounds()) break;
    ASSERT_TRUE(game.Tap("Pack_1_Buy"));
    const int milliseconds = random() % 2 ? soon(random) : later(random);
    game.GetProcess().WriteLine("wait 600");
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    game.GetProcess().Signal(SIGKILL);
    game.GetProcess().Wait();
  }
  const Json::Value books = servers_.Books(annie_.id);
  std::printf("%d kills: %d packs ordered, %d paid, each credited once\n", Rounds(),
              static_cast<int>(books["orders"].size()), PaidOrders());
  EXPECT_GT(PaidOrders(), 0);
}

}  // namespace
}  // namespace test
