// The share cards of won games in the real program, against the stand-in's robots: from the result panel to the
// card, and from the card's share button to one picture on the device, which must decode and show no button.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ctime>
#include <sstream>

#include "engine/io/FileIo.h"
#include "engine/render/Image.h"
#include "framework/base/LevelTable.h"
#include "tests/support/roads/Roads.h"
#include "tests/support/roads/Table.h"

namespace test {
namespace {

constexpr char kTurnRing[] = "BallDeskLayer_TimeBg.png";
constexpr char kLevelUp[] = "MODE_TAG_UPGRADELAYER";
constexpr char kUnlockedCues[] = "MODE_TAG_UNLOCKCUELAYER";
// The black over a pocket, and the balls of the other group out of the way: one shot wins.
constexpr char kPoolEnding[] = "layout 0 10 8  8 26 12  9 -20 0";
constexpr char kSnookerEnding[] = "layout 0 300 150  21 430 200";

struct Device {
  std::string size, language;
};

void Must(const Game::Result& result) {
  if (!result) throw std::runtime_error(result.message());
}

class ShareRoads : public testing::TestWithParam<Device> {
 protected:
  ShareRoads() {
    for (const char* control : {"seed 1", "robot-wait 0", "robot-skill 1000", "clock 3000", "breaker 0"})
      servers_.Control(control);
  }

  void Start(std::string_view preset = road::kRegular) {
    annie_ = servers_.CreateAccount("Annie", preset);
    game_.emplace(road::Against(
        servers_, {"--size", GetParam().size, "--set", fmt::format("device.language={}", GetParam().language)}));
    Must(road::LogIn(*game_, annie_));
  }
  std::string Shot(std::string_view name) const {
    return fmt::format("{}-{}-{}", name, GetParam().size, GetParam().language);
  }
  void Await(std::string_view target) { Must(game_->UntilAlongside(target, {})); }
  void EnterFirstRoom(std::string_view card) {
    for (const std::string_view target : {card, std::string_view("btncard")}) {
      Must(game_->Until(target));
      Must(game_->Wait(70));
      Must(game_->Tap(target));
    }
  }
  void PotTheBlack(float right, float up, std::string_view result) {
    Await(kTurnRing);
    Await(road::kPowerBar);
    Must(game_->Wait(40));
    Must(road::AimBy(*game_, right, up));
    Must(road::PullPower(*game_, 0.3F));
    Await(result);
  }
  void TakeLevelReward() {
    Must(game_->Until(kLevelUp));
    Must(game_->Wait(60));
    Must(game_->Tap("BTN_TAG_OK"));
    Must(game_->UntilGone(kLevelUp));
    Must(game_->Until(kUnlockedCues));
    Must(game_->Wait(40));
    Must(game_->Tap("TAG_BT_CLOSE"));
    Must(game_->UntilGone(kUnlockedCues));
  }

  // The shares that the log has told of since `from`, as the paths of their pictures.
  std::vector<std::string> SharedPictures(std::size_t from) const {
    std::vector<std::string> pictures;
    std::istringstream log(game_->Log().substr(from));
    for (std::string line; std::getline(log, line);) {
      const auto at = line.find("share done: ");
      if (at == std::string::npos) continue;
      pictures.push_back(line.substr(line.rfind(" | ") + 3));
    }
    return pictures;
  }

  // Shares the open card's picture and checks it: one picture, of the screen's size, in the device's own folder,
  // with the card's own colour where `button` stands on the screen.
  void ShareAndCheck(std::string_view card, std::string_view file, std::string_view button,
                     const std::function<bool(engine::Color)>& isButton) {
    Must(game_->Until(card));
    Must(game_->Wait(60));
    game_->Screenshot(Shot(std::string(file).substr(0, file.size() - 4)));
    const auto box = game_->Find(button);
    ASSERT_TRUE(box);
    const std::size_t logged = game_->Log().size();
    Must(game_->Tap("MenuName_ShareGame"));
    Must(game_->Wait(30));
    const std::vector<std::string> pictures = SharedPictures(logged);
    ASSERT_EQ(pictures.size(), 1U) << game_->Log().substr(logged);
    EXPECT_TRUE(pictures.front().starts_with(game_->UserFolder().string())) << pictures.front();
    EXPECT_TRUE(pictures.front().ends_with(file)) << pictures.front();
    const auto bytes = engine::ReadWholeFile(pictures.front());
    ASSERT_TRUE(bytes);
    const auto picture = engine::Image::Decode(*bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetWidth(), std::stoi(GetParam().size));
    EXPECT_EQ(picture->GetHeight(), 640);
    const int x = static_cast<int>(box->x + box->width / 2), y = static_cast<int>(box->y + box->height / 2);
    const engine::Color seen = picture->At(x, picture->GetHeight() - 1 - y);
    EXPECT_FALSE(isButton(seen)) << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
    EXPECT_TRUE(game_->Sees("MenuName_ShareGame"));
    Must(game_->Tap("MenuName_Cancel"));
    Must(game_->UntilGone(card));
  }

  StandIn servers_;
  StandIn::Account annie_;
  std::optional<Game> game_;
};

bool IsGreen(engine::Color c) { return c.g > c.r + 40 && c.g > c.b + 20; }
bool IsRed(engine::Color c) { return c.r > c.g + 60 && c.r > c.b + 60; }

TEST_P(ShareRoads, AWonPoolGame) {
  servers_.Control(kPoolEnding);
  Start();
  EnterFirstRoom("ModeCard_1v1");
  PotTheBlack(200, 42, "MODE_TAG_NETBALANCE");
  TakeLevelReward();
  Must(game_->Tap("Balance_ShareBt_Bg"));
  ShareAndCheck("MODE_TAG_SHARENETGAME", "share_NetGame.jpg", "MenuName_ShareGame", IsGreen);
  EXPECT_TRUE(game_->Sees("MODE_TAG_NETBALANCE"));
}

TEST_P(ShareRoads, AWonFrameOfSnookerAtAFreeSeatingTable) {
  servers_.Control(kSnookerEnding);
  Start();
  EnterFirstRoom("ModeCard_snook");
  PotTheBlack(116, 36, "MODE_TAG_NETBALANCE");
  TakeLevelReward();
  Must(game_->Tap("Balance_ShareBt_Bg"));
  EXPECT_TRUE(game_->Until("sng_snook_bg.png"));
  ShareAndCheck("MODE_TAG_SHARENETGAME", "share_NetGame.jpg", "MenuName_ShareGame", IsGreen);
}

TEST_P(ShareRoads, AWonKnockoutGame) {
  servers_.Control(kPoolEnding);
  for (const char* control : {"pace 0", "knockout-pace 0", "knockout-arrival 600"}) servers_.Control(control);
  // Three wins take this player no level higher.
  Start(R"({"experience": 1100, "coins": 50000})");
  for (const char* target : {"ModeCard_8p", "btncard"}) {
    Must(game_->Until(target));
    Must(game_->Wait(70));
    Must(game_->Tap(target));
  }
  Must(game_->Until("Modal_Tag_EightGame"));
  // Only the champion's panel offers a share: three games to the cup.
  for (int round = 0; round < 3; ++round) {
    Await("NetGameDesk");
    PotTheBlack(200, 42, "MODE_TAG_EIGHTBALANCE");
    servers_.Control(kPoolEnding);
    if (round < 2) Must(game_->UntilGone("MODE_TAG_EIGHTBALANCE"));
  }
  Await("EightBalance_Share_Bt");
  Must(game_->Tap("EightBalance_Share_Bt"));
  // The table's cloth is green behind the buttons, so the red one tells.
  ShareAndCheck("MODE_TAG_TOURNAMENTSHARE", "share_Tournament.jpg", "MenuName_Cancel", IsRed);
}

TEST_P(ShareRoads, LastWeeksResults) {
  // A week on, the player's 500 coins of the week before rank sixth in the band of level 40.
  constexpr std::int64_t kWeek = 7 * 86400;
  const std::int64_t week = (std::time(nullptr) + 3 * 86400) / kWeek;
  servers_.Set(fmt::format(R"({{"timeShift": {}}})", kWeek));
  servers_.Control("ranked 5 40 0 1000");
  Start(fmt::format(R"({{"experience": {}, "coins": 50000, "coinsWonByWeek": {{"{}": 500}}}})",
                    MPLOGIC_JKQ::GetExpByLevel(39) + 1, week));
  Must(game_->Wait(70));
  Must(game_->Tap("lb_rank"));
  // Last week's window shows what has come when it opens: this week's rows (1 to 4 coins) follow last week's.
  Must(game_->Until("#4"));
  Must(game_->Tap("RankList_LastWeek"));
  Must(game_->Until("#6"));
  Must(game_->Tap("WeeklyResults_Share"));
  ShareAndCheck("MODE_TAG_SHARERANKLAYER", "share_rankreward.jpg", "MenuName_ShareGame", IsGreen);
  EXPECT_TRUE(game_->Sees("WeeklyResults_Share"));
}

INSTANTIATE_TEST_SUITE_P(Devices, ShareRoads, testing::Values(Device{"1136x640", "en"}, Device{"960x640", "zh-CN"}),
                         [](const testing::TestParamInfo<Device>& info) {
                           return info.param.size.substr(0, info.param.size.find('x')) + "_" +
                                  info.param.language.substr(0, 2);
                         });

}  // namespace
}  // namespace test
