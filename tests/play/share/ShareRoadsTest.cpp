// The share cards of won games in the real program, against the stand-in's robots: from the result panel to the
// card, and from the card's share button to one picture on the device, which must decode and show no button.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <tinyxml2.h>

#include <ctime>
#include <set>
#include <sstream>

#include "engine/io/FileIo.h"
#include "engine/render/Image.h"
#include "framework/base/LevelTable.h"
#include "framework/stage/StageFiles.h"
#include "physics/CPoolBase.h"
#include "physics/TableSizes.h"
#include "tests/support/Paths.h"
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

// Ball layouts in stage units from the table's centre, y up, as the puzzle editor and the stage tool save them.
std::string LayoutOf(const std::vector<std::pair<int, MapItemPos>>& balls) {
  constexpr int kPoolType = 3;
  const PoolTablePtr table(GetPoolBaseObject2());
  const TableSize size = PoolViewSize(kPoolType);
  table->InitPoolEx(size.length, size.width, size.ballRadius, kPoolType);
  for (const auto& [number, pos] : balls) {
    table->SetBallPos(number, pos.x * kViewUnitsPerStageUnit, pos.y * kViewUnitsPerStageUnit);
    if (!table->IsBallPosValid(number)) throw std::runtime_error(fmt::format("ball {} has no place", number));
    table->SetBallStatus(number, 0);
  }
  std::string layout(table->SaveBalls(nullptr, 0), '\0');
  table->SaveBalls(layout.data(), static_cast<unsigned>(layout.size()));
  return layout;
}

// Puts a stage 33_1 into the device's own stage folder, which the game prefers to the shipped one, the way the editor
// makes its trial stage: the shipped list of card 33 with that stage replaced, and its layout. The stage has the cue
// ball below the top middle pocket, one target ball on the pocket's lip, and three stars on the line between them.
void PlaceStraightPuzzle(const std::filesystem::path& device) {
  const auto shipped = engine::ReadWholeFile(ResourcePath() / "mapData/33.xml");
  if (!shipped) throw std::runtime_error("no stage list of card 33");
  const std::string text = StageFiles::DecodeMapData(*shipped);
  tinyxml2::XMLDocument list;
  if (list.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) throw std::runtime_error("stage list unread");
  tinyxml2::XMLElement* old = list.FirstChildElement("stage");
  while (old && stage_xml::Text(old, "name") != "33_1") old = old->NextSiblingElement("stage");
  if (!old) throw std::runtime_error("no stage 33_1");
  MapData stage;
  StageFiles::ReadXMLNode(old, stage);
  stage.mode = MapMode::NewPuzzle;
  stage.total_cue = 3;
  stage.target_ball = 1;
  stage.friend_ball = stage.nontarget_ball = stage.enemy_ball = 0;
  stage.events.clear();
  for (int star = 0; star < 3; ++star) {
    stage.stars[star] = {.name = star + 1, .radius = 14, .pos = {0, 92.0F + 14.0F * static_cast<float>(star)}};
  }
  tinyxml2::XMLDocument made;
  StageFiles::SaveMap(stage, made);
  list.InsertAfterChild(old, made.FirstChildElement("stage")->DeepClone(&list));
  list.DeleteNode(old);
  tinyxml2::XMLPrinter printer;
  list.Print(&printer);

  const std::filesystem::path folder = device / "res" / StageFiles::kFolder;
  std::filesystem::create_directories(folder);
  const std::string layout = LayoutOf({{kCueBall, {0, 80}}, {1, {0, 141}}});
  if (!engine::WriteFileAtomically(folder / "33.xml", StageFiles::EncodeMapData(printer.CStr())) ||
      !engine::WriteFileAtomically(folder / stage.path, layout))
    throw std::runtime_error("stage files unwritten");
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

  // The shares that the log has told of since `from`: "title | text | link | picture".
  std::vector<std::string> Shares(std::size_t from) const {
    constexpr std::string_view kShared = "share done: ";
    std::vector<std::string> shares;
    std::istringstream log(game_->Log().substr(from));
    for (std::string line; std::getline(log, line);) {
      const auto at = line.find(kShared);
      if (at != std::string::npos) shares.push_back(line.substr(at + kShared.size()));
    }
    return shares;
  }

  // A button of a card, and what its face looks like.
  struct Button {
    std::string_view name;
    bool (*looksLike)(engine::Color);
  };

  // Shares the open card's picture by its `share` button and checks it: one picture, of the screen's size, in the
  // device's own folder, that shows none of `buttons` where they stand on the screen. Each is looked for at the side
  // of its face, clear of its caption. The share's line is kept in `shared_`.
  void ShareAndCheck(std::string_view card, std::string_view file, const std::vector<Button>& buttons,
                     std::string_view share = "MenuName_ShareGame", std::string_view cancel = "MenuName_Cancel") {
    Must(game_->Until(card));
    Must(game_->Wait(60));
    game_->Screenshot(Shot(std::string(file).substr(0, file.size() - 4)));
    EXPECT_THAT(game_->CrampedCaptions(), testing::IsEmpty()) << card;
    std::vector<Game::Node> boxes;
    for (const Button& button : buttons) {
      const auto box = game_->Find(button.name);
      ASSERT_TRUE(box) << button.name;
      boxes.push_back(*box);
    }
    const std::size_t logged = game_->Log().size();
    Must(game_->Tap(share));
    Must(game_->Wait(30));
    const std::vector<std::string> lines = Shares(logged);
    ASSERT_EQ(lines.size(), 1U) << game_->Log().substr(logged);
    shared_ = lines.front();
    const std::string path = shared_.substr(shared_.rfind(" | ") + 3);
    EXPECT_TRUE(path.starts_with(game_->UserFolder().string())) << path;
    EXPECT_TRUE(path.ends_with(file)) << path;
    const auto bytes = engine::ReadWholeFile(path);
    ASSERT_TRUE(bytes);
    const auto picture = engine::Image::Decode(*bytes);
    ASSERT_TRUE(picture);
    picture_ = picture;
    EXPECT_EQ(picture->GetWidth(), std::stoi(GetParam().size));
    EXPECT_EQ(picture->GetHeight(), 640);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const Game::Node& box = boxes[i];
      const int x = static_cast<int>(box.x + box.width * 0.15F), y = static_cast<int>(box.y + box.height / 2);
      const engine::Color seen = picture->At(x, picture->GetHeight() - 1 - y);
      EXPECT_FALSE(buttons[i].looksLike(seen))
          << buttons[i].name << ": " << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
    }
    EXPECT_TRUE(game_->Sees(share));
    Must(game_->Tap(cancel));
    Must(game_->UntilGone(card));
  }

  // The faces of the card's cancel and share buttons, and the plate behind them if it has one, lie inside `card`; the
  // faces stand apart.
  void ExpectButtonsApartOn(std::string_view card, std::string_view plate = {}) {
    const auto board = game_->Find(card);
    const auto cancel = game_->Find("Common_Bt_Red1_Normal.png"), share = game_->Find("Common_Bt_Green1_Normal.png");
    ASSERT_TRUE(board && cancel && share) << card;
    std::vector<Game::Node> inside{*cancel, *share};
    if (!plate.empty()) {
      const auto behind = game_->Find(plate);
      ASSERT_TRUE(behind) << plate;
      inside.push_back(*behind);
    }
    for (const Game::Node& face : inside) {
      EXPECT_TRUE(face.x >= board->x && face.y >= board->y && face.x + face.width <= board->x + board->width &&
                  face.y + face.height <= board->y + board->height)
          << face.picture << face.name << " at " << face.x << "," << face.y << " leaves " << card;
    }
    EXPECT_TRUE(cancel->x + cancel->width <= share->x || share->x + share->width <= cancel->x)
        << "the faces overlap by " << cancel->x + cancel->width - share->x;
  }

  // The ground of the card covers the screen exactly, so that its rims show at either width.
  void ExpectGroundFits(std::string_view ground) {
    const auto box = game_->Find(ground);
    ASSERT_TRUE(box) << ground;
    EXPECT_NEAR(box->x, 0, 0.5) << ground;
    EXPECT_NEAR(box->width, std::stoi(GetParam().size), 0.5) << ground;
    EXPECT_NEAR(box->height, 640, 0.5) << ground;
  }

  StandIn servers_;
  StandIn::Account annie_;
  std::optional<Game> game_;
  std::string shared_;
  std::optional<engine::Image> picture_;
};

bool IsGreen(engine::Color c) { return c.g > c.r + 40 && c.g > c.b + 20; }
bool IsRed(engine::Color c) { return c.r > c.g + 60 && c.r > c.b + 60; }
// The puzzle card's buttons, over a dark green cloth.
bool IsBrightGreen(engine::Color c) { return c.g > 140 && c.g > c.r + 60 && c.g > c.b + 60; }
bool IsOrange(engine::Color c) { return c.r > 200 && c.r > c.g + 30 && c.g > c.b + 60; }

TEST_P(ShareRoads, AWonPoolGame) {
  servers_.Control(kPoolEnding);
  Start();
  EnterFirstRoom("ModeCard_1v1");
  PotTheBlack(200, 42, "MODE_TAG_NETBALANCE");
  TakeLevelReward();
  Must(game_->Tap("Balance_ShareBt_Bg"));
  Must(game_->Until("MODE_TAG_SHARENETGAME"));
  Must(game_->Wait(60));
  ExpectButtonsApartOn("ShareGame_Card", "ShareBg_Image_btnBg");
  ShareAndCheck("MODE_TAG_SHARENETGAME", "share_NetGame.jpg", {{"MenuName_ShareGame", IsGreen}});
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
  Must(game_->Wait(60));
  ExpectButtonsApartOn("ShareGame_Card", "ShareBg_Image_btnBg");
  ShareAndCheck("MODE_TAG_SHARENETGAME", "share_NetGame.jpg", {{"MenuName_ShareGame", IsGreen}});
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
  Must(game_->Until("MODE_TAG_TOURNAMENTSHARE"));
  Must(game_->Wait(60));
  ExpectGroundFits("ShareTournament_Ground");
  ExpectButtonsApartOn("ShareTournament_Ground");
  const auto ring = game_->Find("ShareTournament_RingHead");
  ASSERT_TRUE(ring);
  // The table's cloth is green behind the buttons, so the red one tells.
  ShareAndCheck("MODE_TAG_TOURNAMENTSHARE", "share_Tournament.jpg", {{"MenuName_Cancel", IsRed}});
  // The small head is round in its ring: the corners of its square show the dark card, not a head's frame.
  ASSERT_TRUE(picture_);
  for (const auto& [dx, dy] : {std::pair{4.0F, 4.0F},
                               {ring->width - 4, 4.0F},
                               {4.0F, ring->height - 4},
                               {ring->width - 4, ring->height - 4}}) {
    const engine::Color seen =
        picture_->At(static_cast<int>(ring->x + dx), picture_->GetHeight() - 1 - static_cast<int>(ring->y + dy));
    EXPECT_LT(seen.r + seen.g + seen.b, 300)
        << dx << "," << dy << ": " << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
  }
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
  Must(game_->Until("MenuName_ShareGame"));
  Must(game_->Wait(60));
  // The buttons stand inside the card, clear of its edge.
  const auto card = game_->Find("Image_1");
  ASSERT_TRUE(card);
  for (const char* button : {"MenuName_ShareGame", "MenuName_Cancel"}) {
    const auto box = game_->Find(button);
    ASSERT_TRUE(box) << button;
    EXPECT_GE(box->y, card->y + 10) << button;
  }
  ExpectButtonsApartOn("Image_1");
  ShareAndCheck("MODE_TAG_SHARERANKLAYER", "share_rankreward.jpg", {{"MenuName_ShareGame", IsGreen}});
  EXPECT_TRUE(game_->Sees("WeeklyResults_Share"));
}

TEST_P(ShareRoads, ASolvedPuzzle) {
  Start(road::ThroughCard32());
  // A launch empties the folder of the version before it, so the stage comes once the game is up.
  PlaceStraightPuzzle(game_->UserFolder());
  const float middle = static_cast<float>(std::stoi(GetParam().size)) / 2;
  Must(game_->Wait(70));
  Must(game_->Drag(middle + 320, 300, middle - 180, 300, 40));
  for (const auto& [target, opened] :
       {std::pair{"ModeCard_champion", "Card_33"}, {"Card_33", "Stage_33_1"}, {"Stage_33_1", "NamePuzzleGuideLayer"}}) {
    Must(game_->Tap(target));
    Must(game_->Until(opened));
  }
  // The guide tells of the target and the stars, a touch each.
  for (int touch = 0; touch < 10 && game_->Find("NamePuzzleGuideLayer"); ++touch) {
    Must(game_->Tap(middle, 320));
    Must(game_->Wait(20));
  }
  Must(game_->UntilGone("NamePuzzleGuideLayer"));
  Must(game_->Until(road::kPowerBar));
  Must(game_->Wait(40));
  // Straight up the table, over the stars, into the pocket; the cue ball stops where it meets the target.
  Must(road::AimBy(*game_, 0, 200));
  Must(road::PullPower(*game_, 0.3F));
  Must(game_->Until("CpBalance"));
  Must(game_->Until("Share"));
  Must(game_->Wait(60));
  game_->Screenshot(Shot("puzzle-won"));
  std::set<std::string> shown;
  for (const Game::Node& node : game_->Tree()) shown.insert(node.text);

  Must(game_->Tap("Share"));
  Must(game_->Until("DecodeShare_Ground"));
  Must(game_->Wait(60));
  ExpectGroundFits("DecodeShare_Ground");
  ShareAndCheck("DecodeShare", "screenShotFinal.jpg",
                {{"DecodeShare_Share", IsBrightGreen}, {"DecodeShare_Cancel", IsOrange}}, "DecodeShare_Share",
                "DecodeShare_Cancel");
  // The stage's name as the panel shows it is the title, the text tells of it, and there is no link.
  std::vector<std::string> fields;
  for (std::size_t from = 0, to = 0; to != std::string::npos; from = to + 3) {
    to = shared_.find(" | ", from);
    fields.push_back(shared_.substr(from, to == std::string::npos ? to : to - from));
  }
  ASSERT_EQ(fields.size(), 4U) << shared_;
  EXPECT_FALSE(fields[0].empty());
  EXPECT_TRUE(shown.contains(fields[0])) << shared_;
  EXPECT_THAT(fields[1], testing::HasSubstr(fields[0]));
  EXPECT_EQ(fields[2], "");
  EXPECT_TRUE(game_->Sees("CpBalance"));
}

INSTANTIATE_TEST_SUITE_P(Devices, ShareRoads, testing::Values(Device{"1136x640", "en"}, Device{"960x640", "zh-CN"}),
                         [](const testing::TestParamInfo<Device>& info) {
                           return info.param.size.substr(0, info.param.size.find('x')) + "_" +
                                  info.param.language.substr(0, 2);
                         });

}  // namespace
}  // namespace test
